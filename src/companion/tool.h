#pragma once
// quintob2-werkzeug: the companion program. One run takes the arguments (without the program
// name), writes results to `out` and notes and refusals to `err`, and answers the exit status.
// The run's context, the exit statuses and the errors that end a run come with this header,
// as every command needs them.
#include <string>
#include <vector>

#include "companion/exit_status.h"
#include "companion/run_context.h"
#include "companion/tool_errors.h"

namespace companion {

// The hidden first argument that lists commands and options for the shell's completion.
constexpr const char* kCompletionListing = "--vervollstaendigung";

int runTool(const std::vector<std::string>& args, ToolRun& run);

}  // namespace companion
