#pragma once
// quintob2-werkzeug: the companion program. One run takes the arguments (without the program
// name), writes data to `out` and messages to `err`, and answers the exit status.
#include <chrono>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/history/draw_calendar.h"
#include "host/error_text.h"

namespace companion {

constexpr const char* kToolName = "quintob2-werkzeug";
constexpr const char* kToolVersion = QUINTOB2_VERSION;
// The hidden first argument that lists commands and options for the shell's completion.
constexpr const char* kCompletionListing = "--vervollstaendigung";

// Exit statuses of the companion program.
enum ToolStatus : int {
  kDone = 0,        // everything done
  kDoneInPart = 1,  // done, but something was refused (and named)
  kWrongUse = 2,    // wrong use or bad input; nothing written
};

// How long a command that writes year files waits for the drive's lock.
constexpr std::chrono::milliseconds kToolLockPatience{10000};

struct ToolRun {
  std::ostream& out;
  std::ostream& err;
  std::filesystem::path driveC;
  int status = kDone;
  std::chrono::milliseconds lockPatience = kToolLockPatience;
  bool outOnTerminal = false;             // standard output is a terminal (charts are drawn for it)
  bool errIsTerminal = false;             // progress lines go to `err` only then
  core::DrawDay today = ::core::today();  // the last day a draw may have been held
};

// Wrong use or bad input: one German line naming what is wrong; the run ends with kWrongUse.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file of the drive that cannot be read or written, or the drive's lock held too long: one
// German line naming it; the run ends with kDoneInPart.
class ToolFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program directory on the run's drive C:; refused when it is not there.
std::filesystem::path installedProgramDirectory(const ToolRun& run);

int runTool(const std::vector<std::string>& args, ToolRun& run);

}  // namespace companion
