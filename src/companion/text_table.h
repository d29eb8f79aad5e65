#pragma once
// The companion's tables: aligned German text for reading, or CSV (";", one header line) for
// further work. Each cell carries both forms of its value.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/systems/system_analysis.h"

namespace companion {

struct Cell {
  std::string text;
  std::string csv;
};

struct TextTable {
  std::vector<std::string> header;  // text headings
  std::vector<std::string> csvHeader;
  std::vector<std::vector<Cell>> rows;
  std::vector<bool> leftAligned;  // per column; the others stand right-aligned
};

void printTable(std::ostream& out, const TextTable& table, bool csv);
// The --csv flag of every command that prints tables.
void addCsvFlag(CLI::App& command, bool& csv);

Cell textCell(const std::string& text);
Cell textCell(const std::string& text, const std::string& csv);
// 13983816 as "13.983.816".
Cell countCell(core::Count n);
// A number with a decimal comma: "0,03" (text) and "0.03" (CSV).
Cell decimalCell(double x, int decimals);
// "1 : 139.838.160", "1 : 75,5"; "nie" when it never happens. CSV: x alone.
Cell oddsCell(const core::Odds& odds);
// A share of covered cases in percent, rounded to two decimals ("92,73 %"), below 0.01 % to
// four; "100 %" only when every case is covered (99.999 % shows as 99,99 %), and a share that
// is not nothing never as none.
Cell shareCell(core::Count covered, core::Count total);

std::string groupedCount(core::Count n);

// Columns a UTF-8 text takes: one a character.
std::size_t textColumns(std::string_view text);
// Each line of `text` broken between words to fit `width` columns; the continuation of a broken
// line keeps its indentation, and a word wider than the line stays whole.
std::string wrappedText(const std::string& text, std::size_t width);

}  // namespace companion
