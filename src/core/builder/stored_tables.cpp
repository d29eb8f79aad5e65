/*
 * Turns the texts of stored tables into checked StoredTable values, line by line, and throws at
 * the first thing that does not fit. A header line has to come before the rows, because it sets
 * the v that their indices are checked against. One bad table makes storedTables throw as a whole.
 */
#include "core/builder/stored_tables.h"

#include <sstream>

namespace core {

namespace {

constexpr int kRowSize = 6;
constexpr std::string_view kSearchLine = "# cover_search ";
constexpr std::string_view kProgramLine = "# orbit_ilp ";
constexpr std::string_view kFromBefore = "--from - ";  // the search began from the line before

[[noreturn]] void refuse(const std::string& what) { throw std::invalid_argument("stored table: " + what); }

}  // namespace

StoredTable readStoredTable(std::string_view text) {
  StoredTable table;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with(kSearchLine) || line.starts_with(kProgramLine)) {
      std::string found = line.substr(2), args = line.substr(line.find(' ', 2) + 1);
      if (args.starts_with(kFromBefore)) {
        // foundBy still holds the header before this one, so it has to be checked and saved before
        // it is overwritten.
        if (!table.foundBy.starts_with(kProgramLine.substr(2))) refuse("no program before \"" + line + "\"");
        table.startedFrom = table.foundBy;
        args.erase(0, kFromBefore.size());
      }
      table.foundBy = found;
      std::istringstream words(args);
      if (!(words >> table.v >> table.t >> table.m) || table.v < kRowSize || table.v > kMostIndices)
        refuse("no case in \"" + line + "\"");
      continue;
    }
    // Headers start with # as well, so they have to be handled before comments are skipped.
    if (line.empty() || line.starts_with('#')) continue;
    if (table.foundBy.empty()) refuse("a row before the search line");
    std::istringstream numbers(line);
    RowBits row = 0;
    int index = 0, count = 0;
    while (numbers >> index) {
      // The range is tested first, so the shift stays within the mask; the last test catches a
      // number given twice.
      if (index < 0 || index >= table.v || (row >> index & 1)) refuse("row \"" + line + "\"");
      row |= RowBits{1} << index;
      ++count;
    }
    // Reading also stops at a word that is no number; eof tells that from the end of the line, so
    // six indices followed by "x" are refused.
    if (count != kRowSize || !numbers.eof()) refuse("row \"" + line + "\"");
    table.rows.push_back(row);
  }
  if (table.foundBy.empty() || table.rows.empty()) refuse("no search line or no rows");
  return table;
}

std::vector<StoredTable> storedTables() {
  std::vector<StoredTable> tables;
  for (std::string_view text : storedTableTexts()) tables.push_back(readStoredTable(text));
  return tables;
}

}  // namespace core
