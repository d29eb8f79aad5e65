#include "app/error_handler.h"

#include <filesystem>
#include <system_error>

#include "frame/screen_kit.h"

namespace fs = std::filesystem;

namespace {

// What was missing, as a full path. The first part of the path that is not a directory is the
// one named: a missing draw directory is named as such even when a file in it was asked for.
std::string missingPathLine(const ProgramError& e) {
  const char* fileMissing = "Datei nicht gefunden";
  const char* directoryMissing = "Verzeichnis nicht gefunden";
  const char* kind = e.number == errors::kFileNotFound ? fileMissing : directoryMissing;
  if (e.subject.empty()) return kind;
  std::error_code ec;
  fs::path full = fs::absolute(fs::path(e.subject), ec);
  if (ec) full = e.subject;
  full = full.lexically_normal();
  if (!full.has_filename()) full = full.parent_path();
  fs::path prefix;
  for (const fs::path& part : full) {
    prefix /= part;
    if (prefix != full && !fs::is_directory(prefix, ec)) return std::string(directoryMissing) + ": " + prefix.string();
  }
  return std::string(kind) + ": " + full.string();
}

}  // namespace

ErrorOutcome handleProgramError(Program& p, const ProgramError& e) {
  beep(p);
  switch (e.number) {
    case errors::kFileNotFound:
    case errors::kPathNotFound:
      p.endReason = missingPathLine(e);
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
