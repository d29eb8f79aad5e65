#pragma once
// Systems our own searches found beyond what the builder reaches in its time, kept as tables in
// src/core/builder/tables/. Each file names the search that found it in a line
//   # cover_search V T M -STEPS 1 SEED KIND   or   # cover_search V T M -STEPS -N SEED KIND
// (tools/cover_search.cpp: one thread and a step budget give the same rows on every run, also
// with N searches taking turns on it), or the integer program over orbits that solved it
//   # orbit_ilp V T M P D [C [NODES]]   (tools/orbit-ilp: the maps x -> ax + b modulo P, a of
//   index D, on C parts of P numbers at once; NODES: the solver's budget)
// which also gives its case "T wenn M" over V numbers, then holds one row a line, the indices
// 0..V-1 of its six numbers separated by blanks. Lines starting with # are comments. A search
// that began from the program's rows follows its line:
//   # orbit_ilp ...
//   # cover_search --from - V T M -STEPS 1 SEED KIND
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/builder/cover_state.h"

namespace core {

struct StoredTable {
  int v = 0, t = 0, m = 0;
  std::string foundBy;      // the cover_search or orbit_ilp line, without the "# "
  std::string startedFrom;  // the orbit_ilp line a search began from, or empty
  std::vector<RowBits> rows;
};

// Reads one table's text; throws std::invalid_argument naming what is wrong (no search line,
// a row that is not six distinct indices below V).
StoredTable readStoredTable(std::string_view text);

// The texts of the tables the build found (written by the build).
std::span<const std::string_view> storedTableTexts();

// Every stored table, read.
std::vector<StoredTable> storedTables();

}  // namespace core
