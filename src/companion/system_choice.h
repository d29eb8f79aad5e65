#pragma once
// The system an analysing command reads, declared on each such command alike: NAME,
// --bericht, --zahlen with its limits and --version, --reihen176 and --reihen. What the
// options name is loaded by the service in services/system_source.h.
#include <memory>

#include <CLI/CLI.hpp>

#include "companion/run_context.h"
#include "companion/services/system_source.h"
#include "companion/tool_errors.h"

namespace companion {

// The options on the command; the returned choice is filled by the parse.
std::shared_ptr<SystemChoice> declareSystemChoice(CLI::App& command);

// The system's tables, with the progress of a long build on the run's terminal.
core::SystemTables tablesOf(const ChosenSystem& system, ToolRun& run);

// The help text on the ways of naming a system.
extern const char* const kSystemChoiceHelp;

}  // namespace companion
