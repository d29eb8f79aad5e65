#pragma once
// The system a command analyses: a report of the report directory, or the 176-row system of a
// version. Declared on each analysing command alike.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/lotto_row.h"

struct SystemChoice {
  std::string reportName;
  std::optional<int> reportNumber;  // unset: the last report of the file
  std::optional<int> version176;
};

struct ChosenSystem {
  std::string description;  // one German line naming the system
  std::vector<LottoRow> rows;
};

// NAME, --bericht and --reihen176 on the command; the returned choice is filled by the parse.
std::shared_ptr<SystemChoice> declareSystemChoice(CLI::App& command);

// The rows of the chosen system. Wrong use or a bad report is a ToolError.
ChosenSystem loadSystem(const SystemChoice& choice, const std::filesystem::path& driveC);

// The help text on the ways of naming a system.
extern const char* const kSystemChoiceHelp;
