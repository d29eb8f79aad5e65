#include "app/error_handler.h"

#include "frame/screen_kit.h"

ErrorOutcome handleProgramError(Program& p, const ProgramError& e) {
  beep(p);
  switch (e.number) {
    case errors::kFileNotFound:
    case errors::kPathNotFound:
      endProgram(p);
    case errors::kDivisionByZero:
      p.screen.clear();
      drawScreenBorder(p);
      return ErrorOutcome::BackToDirectory;
    default:
      // The save dialogs restart themselves on 64 and 71; anything that reaches this point is
      // passed over: the option is left and its menu drawn again.
      return ErrorOutcome::PassedOver;
  }
}
