#pragma once
// The companion's commands: each declares its options on its own subcommand and sets the
// callback that does the work. A new command is one file and one line in the table.
#include <span>

#include <CLI/CLI.hpp>

#include "companion/tool.h"

namespace companion {

struct ToolCommand {
  const char* name;
  const char* summary;
  void (*declare)(CLI::App& command, ToolRun& run);
};

std::span<const ToolCommand> toolCommands();

// The commands' declarations, one file each.
void declarePruefen(CLI::App& command, ToolRun& run);
void declareImport(CLI::App& command, ToolRun& run);
void declareExport(CLI::App& command, ToolRun& run);
void declareBericht(CLI::App& command, ToolRun& run);
void declareGarantie(CLI::App& command, ToolRun& run);
void declareVerteilung(CLI::App& command, ToolRun& run);
void declareRueckblick(CLI::App& command, ToolRun& run);
void declareStatistik(CLI::App& command, ToolRun& run);
void declareVerkuerzen(CLI::App& command, ToolRun& run);
void declareGewinn(CLI::App& command, ToolRun& run);
void declareKontrolle(CLI::App& command, ToolRun& run);
void declareSchein(CLI::App& command, ToolRun& run);

}  // namespace companion
