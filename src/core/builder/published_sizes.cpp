/*
 * Looks up a size by exact match on the four parameters in two constant tables. Queries for
 * six-number rows go through the large table first, whose entries share one source text; what is
 * not found there, and other row lengths, goes to a second table whose entries carry their own row
 * length and source. A case in neither table gives an empty optional, which means that no size is
 * known here, not that no system exists.
 */
#include "core/builder/published_sizes.h"

namespace core {

namespace {

// The best published sizes of systems of six-number rows "t wenn m" over 7 to 25 numbers, as
// the covering-design repository's tables give them (a public copy of those tables of 24 April
// 2026); where m = t they are the covering numbers C(v,6,t). Each entry: v, m, t, rows.
struct TableEntry {
  // Here m stands before t, unlike in KnownCase and in the parameters of publishedSize. All are
  // plain ints, so an exchanged pair would compile and just give wrong answers.
  int v, m, t, rows;
};
// {7, 4, 3, 1} reads: over 7 numbers one row of six is enough for 3 of any 4, since it leaves out
// a single number. The row length is not stored, so the lookup has to check it. Some cases are
// absent, such as v = 17 with m = t = 5, and yield no size.
constexpr TableEntry kCoveringTables[] = {
    {7, 3, 3, 4},    {7, 4, 3, 1},    {7, 4, 4, 5},    {7, 5, 3, 1},    {7, 5, 4, 1},    {7, 5, 5, 6},
    {7, 6, 3, 1},    {7, 6, 4, 1},    {7, 6, 5, 1},    {8, 3, 3, 4},    {8, 4, 3, 3},    {8, 4, 4, 7},
    {8, 5, 3, 1},    {8, 5, 4, 3},    {8, 5, 5, 12},   {8, 6, 3, 1},    {8, 6, 4, 1},    {8, 6, 5, 4},
    {9, 3, 3, 7},    {9, 4, 3, 3},    {9, 4, 4, 12},   {9, 5, 3, 2},    {9, 5, 4, 3},    {9, 5, 5, 30},
    {9, 6, 3, 1},    {9, 6, 4, 3},    {9, 6, 5, 7},    {10, 3, 3, 10},  {10, 4, 3, 4},   {10, 4, 4, 20},
    {10, 5, 3, 2},   {10, 5, 4, 7},   {10, 5, 5, 50},  {10, 6, 3, 2},   {10, 6, 4, 3},   {10, 6, 5, 14},
    {11, 3, 3, 11},  {11, 4, 3, 5},   {11, 4, 4, 32},  {11, 5, 3, 2},   {11, 5, 4, 10},  {11, 5, 5, 100},
    {11, 6, 3, 2},   {11, 6, 4, 5},   {11, 6, 5, 22},  {12, 3, 3, 15},  {12, 4, 3, 6},   {12, 4, 4, 41},
    {12, 5, 3, 2},   {12, 5, 4, 14},  {12, 5, 5, 132}, {12, 6, 3, 2},   {12, 6, 4, 6},   {12, 6, 5, 38},
    {13, 3, 3, 21},  {13, 4, 3, 9},   {13, 4, 4, 66},  {13, 5, 3, 5},   {13, 5, 4, 21},  {13, 5, 5, 245},
    {13, 6, 3, 2},   {13, 6, 4, 10},  {13, 6, 5, 61},  {14, 3, 3, 25},  {14, 4, 3, 11},  {14, 4, 4, 80},
    {14, 5, 3, 5},   {14, 5, 4, 29},  {14, 5, 5, 371}, {14, 6, 3, 4},   {14, 6, 4, 14},  {14, 6, 5, 98},
    {15, 3, 3, 31},  {15, 4, 3, 14},  {15, 4, 4, 117}, {15, 5, 3, 7},   {15, 5, 4, 40},  {15, 5, 5, 578},
    {15, 6, 3, 4},   {15, 6, 4, 19},  {15, 6, 5, 142}, {16, 3, 3, 38},  {16, 4, 3, 16},  {16, 4, 4, 152},
    {16, 5, 3, 8},   {16, 5, 4, 52},  {16, 5, 5, 808}, {16, 6, 3, 5},   {16, 6, 4, 25},  {16, 6, 5, 223},
    {17, 3, 3, 44},  {17, 4, 3, 20},  {17, 4, 4, 188}, {17, 5, 3, 11},  {17, 5, 4, 66},  {17, 6, 3, 6},
    {17, 6, 4, 33},  {17, 6, 5, 332}, {18, 3, 3, 48},  {18, 4, 3, 24},  {18, 4, 4, 236}, {18, 5, 3, 12},
    {18, 5, 4, 81},  {18, 6, 3, 7},   {18, 6, 4, 42},  {18, 6, 5, 471}, {19, 3, 3, 60},  {19, 4, 3, 30},
    {19, 4, 4, 325}, {19, 5, 3, 15},  {19, 5, 4, 111}, {19, 6, 3, 9},   {19, 6, 4, 53},  {19, 6, 5, 646},
    {20, 3, 3, 71},  {20, 4, 3, 35},  {20, 4, 4, 382}, {20, 5, 3, 18},  {20, 5, 4, 139}, {20, 6, 3, 10},
    {20, 6, 4, 66},  {20, 6, 5, 844}, {21, 3, 3, 77},  {21, 4, 3, 40},  {21, 4, 4, 484}, {21, 5, 3, 21},
    {21, 5, 4, 169}, {21, 6, 3, 13},  {21, 6, 4, 80},  {22, 3, 3, 77},  {22, 4, 3, 46},  {22, 4, 4, 580},
    {22, 5, 3, 22},  {22, 5, 4, 189}, {22, 6, 3, 15},  {22, 6, 4, 101}, {23, 3, 3, 104}, {23, 4, 3, 54},
    {23, 4, 4, 716}, {23, 5, 3, 26},  {23, 5, 4, 229}, {23, 6, 3, 17},  {23, 6, 4, 121}, {24, 3, 3, 116},
    {24, 4, 3, 61},  {24, 4, 4, 784}, {24, 5, 3, 30},  {24, 5, 4, 267}, {24, 6, 3, 20},  {24, 6, 4, 143},
    {25, 3, 3, 130}, {25, 4, 3, 68},  {25, 4, 4, 992}, {25, 5, 3, 34},  {25, 5, 4, 334}, {25, 6, 3, 22},
    {25, 6, 4, 166},
};
// PublishedSize keeps only the pointer, so a source has to be text that lives as long as the
// program, as a literal does.
constexpr const char* kCoveringSource = "Tabellen des Covering-Design-Repositoriums, Stand 24.04.2026";

// Beyond the tables, and with fewer than six numbers per row (Bankzahlen).
struct KnownCase {
  int v, k, t, m;
  PublishedSize size;
};
// Fits the entries below with t = m = k - 1.
constexpr const char* kExactCovering = "OEIS A066010 (C(v,k,k-1), exakt)";
// The entry of 163 rows is 77 + 86: of six numbers drawn from 49, either at least 3 lie among the
// 22, or at most 2 do and at least 4 lie among the 27. Either way one part's system has a row with
// 3 of them.
constexpr KnownCase kFurtherCases[] = {
    {26, 6, 3, 3, {130, "Steiner-System S(3,6,26), die Kreise der inversiven Ebene der Ordnung 5"}},
    {27, 6, 3, 4, {86, "L(27,6,4,3) = 86, als Tabelle in diesem Programm bewiesen"}},
    {49, 6, 3, 6, {163, "Zerlegung 22 + 27 Zahlen aus C(22,6,3) = 77 und L(27,6,4,3) = 86"}},
    {8, 5, 4, 4, {20, kExactCovering}},
    {9, 5, 4, 4, {30, kExactCovering}},
    {10, 5, 4, 4, {51, kExactCovering}},
    {11, 5, 4, 4, {66, kExactCovering}},
    {12, 5, 4, 4, {113, kExactCovering}},
    {8, 4, 3, 3, {14, kExactCovering}},
    {9, 4, 3, 3, {25, kExactCovering}},
    {10, 4, 3, 3, {30, kExactCovering}},
    {11, 4, 3, 3, {47, kExactCovering}},
    {12, 4, 3, 3, {57, kExactCovering}},
    {13, 4, 3, 3, {78, kExactCovering}},
    {8, 3, 2, 2, {11, kExactCovering}},
    {9, 3, 2, 2, {12, kExactCovering}},
    {10, 3, 2, 2, {17, kExactCovering}},
    {11, 3, 2, 2, {19, kExactCovering}},
    {12, 3, 2, 2, {24, kExactCovering}},
    {13, 3, 2, 2, {26, kExactCovering}},
};

}  // namespace

std::optional<PublishedSize> publishedSize(int v, int k, int t, int m) {
  // Without this check a query for shorter rows would match on v, t and m alone: (8, 5, 4, 4)
  // would get the 7 rows of the six-number case instead of its 20.
  if (k == kCoveringRowSize)
    for (const TableEntry& e : kCoveringTables)
      if (e.v == v && e.t == t && e.m == m) return PublishedSize{e.rows, kCoveringSource};
  // Six-number rows come here too when the first table has no match, which is how (26, 6, 3, 3)
  // finds its 130.
  for (const KnownCase& c : kFurtherCases)
    if (c.v == v && c.k == k && c.t == t && c.m == m) return c.size;
  return std::nullopt;
}

}  // namespace core
