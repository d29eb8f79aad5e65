#pragma once
// The tabu search of the builder: each step draws a hole at random and makes the best change
// that covers it, one number of a row swapped or a whole row replaced, scored exactly by the
// holes left after it. Rows changed in the last few steps stay barred unless the change leaves
// fewer holes than any system of this size so far. Whenever no hole is left the system is
// offered and the cheapest row goes; the search goes on with one row fewer.
#include <cstdint>

#include "core/builder/search_shared.h"

namespace core {

// Runs tabu search number `walker`, seeded with `seed`, until `shared` says it is over.
void runTabuSearch(SharedSearch& shared, int walker, std::uint64_t seed);

}  // namespace core
