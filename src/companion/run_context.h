#pragma once
// The context of one run of the companion program: where results and messages go, drive C:,
// the status so far and what the run may take for granted (the terminals, today).
#include <chrono>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "companion/exit_status.h"
#include "core/history/draw_calendar.h"
#include "host/error_text.h"

namespace companion {

constexpr const char* kToolName = "quintob2-werkzeug";
constexpr const char* kToolVersion = QUINTOB2_VERSION;
// How long a command that writes year files waits for the drive's lock.
constexpr std::chrono::milliseconds kToolLockPatience{10000};

// The time of day by the local clock.
std::chrono::minutes localTimeOfDay();

struct ToolRun {
  std::ostream& out;  // results
  std::ostream& err;  // notes, refusals, progress
  std::filesystem::path driveC;
  int status = kDone;
  std::chrono::milliseconds lockPatience = kToolLockPatience;
  bool outOnTerminal = false;                         // standard output is a terminal (charts are drawn for it)
  bool errIsTerminal = false;                         // progress lines go to `err` only then
  core::DrawDay today = ::core::today();              // the last day a draw may have been held
  std::chrono::minutes timeOfDay = localTimeOfDay();  // now, local time: today's draw is due from its evening
};

// The program directory on the run's drive C:; refused when it is not there.
std::filesystem::path installedProgramDirectory(const ToolRun& run);

}  // namespace companion
