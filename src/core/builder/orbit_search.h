#pragma once
// The search over systems fixed by a group: the shift of one or a few cycles of numbers side by
// side (in each cycle x to x + 1, the last back to the first), the other numbers fixed. A unit of the search is
// an orbit, a row with all its shifts, so the search walks a space `cycle` times smaller than
// that of single rows, where many of the published systems lie. Each step draws a hole and
// makes the best change of one orbit that covers it (one number of its rows swapped, or the
// orbit replaced), scored exactly by the holes left; orbits changed in the last few steps stay
// barred unless the change beats every system of this size. Each system without holes is
// offered to the searches beside it (which go on from it row by row), then the cheapest orbit
// goes.
#include <cstdint>

#include "core/builder/search_shared.h"

namespace core {

// Whether the group fits the problem: its cycles within the numbers and holding at least the
// numbers of a row, and more numbers than a row holds.
bool orbitSearchFits(const CoverProblem& problem, const CyclicGroup& group);

// Runs orbit search number `walker`, seeded with `seed`, until `shared` says it is over or no
// orbit of the group fits below the best system found. The fixed rows stay as they are.
void runOrbitSearch(SharedSearch& shared, const CyclicGroup& group, int walker, std::uint64_t seed);

}  // namespace core
