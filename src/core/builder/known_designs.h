#pragma once
// Designs that mathematics gives, where the local search alone does not reach them: the
// Steiner systems S(5,6,12) (132 rows: every 5 of 12 numbers in exactly one row), S(3,6,22)
// (77 rows: every 3 of 22 numbers in exactly one row) and S(3,6,26) (130 rows), and a lotto
// design over 27 numbers (every 4 of them meet a row in 3), as rows of indices.
#include <string>
#include <vector>

#include "core/builder/guarantee_search.h"

namespace core {

// The supports of the weight-6 words of the extended ternary Golay code.
std::vector<RowBits> steinerSystem5612();

// The octads of the extended binary Golay code (the Witt design S(5,8,24)) through two fixed
// points, without them.
std::vector<RowBits> steinerSystem3622();

// The circles of the inversive plane of order 5: GF(25) and a point at infinity, the images
// of GF(5) and infinity under the maps z -> (az + b) / (cz + d) of PGL(2,25).
std::vector<RowBits> steinerSystem3626();

// 3 wenn 4 over 27 numbers in 86 rows, a table found by search.
std::vector<RowBits> lottoDesign27643();

// A design the builder takes as it is: "t wenn m" over v indices, k of them per row.
struct KnownDesign {
  int v, k, t, m;
  std::vector<RowBits> rows;
  std::string name;  // in German, as the builder names its way
};

// Every design above, and the tables of core/builder/stored_tables.h; built once.
const std::vector<KnownDesign>& knownDesigns();

}  // namespace core
