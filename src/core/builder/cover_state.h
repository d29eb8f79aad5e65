#pragma once
// The bookkeeping every cover search walks on. Numbers are indices 0..v-1; a row is a bit mask
// of k of them. The rows give "t wenn m" when every m-set of the indices meets a row in at
// least t numbers. The state keeps, for every t-set, how many rows hold it and, for every
// m-set, how many of its t-subsets some row holds; an m-set with none is a hole, and the holes
// are listed so that one can be drawn at random. Every change of a row updates the counts at
// once, so that the number of holes after a change is known exactly.
#include <array>
#include <cstdint>
#include <vector>

#include "core/base/combinatorics.h"

namespace core {

using RowBits = std::uint64_t;  // bit i: index i

struct CoverProblem {
  int v = 0;  // numbers
  int k = 0;  // numbers per row
  int t = 0;  // hits guaranteed ...
  int m = 0;  // ... when m of the numbers are drawn
};

constexpr int kMostIndices = kMostSetIndices;

using IndexSet = std::array<int, kMostSetSize>;

RowBits maskOf(const IndexSet& a, int size);
// The set bits of `mask` (at most kMostSetSize), ascending; returns their count.
int elementsOf(RowBits mask, IndexSet& out);
RowBits allIndices(int v);

// The m-sets through every t-set, by colex rank, built once and shared by the searches; for
// problems too large to list them, computed when needed.
class CoverTables {
 public:
  explicit CoverTables(const CoverProblem& p);

  const CoverProblem& problem() const { return p_; }
  std::uint32_t tSets() const { return tSets_; }
  std::uint32_t mSets() const { return mSets_; }

  template <class F>
  void forEachSuperset(std::uint32_t tRank, F&& f) const {
    if (supersets_.empty()) {
      computeSupersets(tRank, f);
      return;
    }
    const std::uint32_t* at = supersets_.data() + static_cast<std::size_t>(tRank) * per_;
    for (std::uint32_t i = 0; i < per_; ++i) f(at[i]);
  }

 private:
  template <class F>
  void computeSupersets(std::uint32_t tRank, F&& f) const;

  CoverProblem p_;
  std::uint32_t tSets_, mSets_, per_;
  std::vector<std::uint32_t> supersets_;
};

// Rows and their counts.
class CoverState {
 public:
  explicit CoverState(const CoverTables& tables);

  std::size_t rowCount() const { return rows_.size(); }
  RowBits row(std::size_t i) const { return rows_[i]; }
  const std::vector<RowBits>& rows() const { return rows_; }
  std::uint64_t holeCount() const { return holes_.size(); }
  std::uint32_t hole(std::size_t i) const { return holes_[i]; }
  // The hole's numbers as a mask.
  RowBits holeMask(std::size_t i) const;

  void addRow(RowBits row);
  // All rows out, then these in.
  void replaceRows(const std::vector<RowBits>& rows);
  // Takes row i out; the last row takes its place.
  void removeRow(std::size_t i);
  // Row i without `out` and with `in`.
  void swapNumber(std::size_t i, int out, int in);
  // Row i replaced by `row`.
  void replaceRow(std::size_t i, RowBits row);
  // The holes that taking row i out would open.
  std::uint64_t removalCost(std::size_t i);
  // The holes that taking rows [from, from + count) out together would open.
  std::uint64_t removalCost(std::size_t from, std::size_t count);

 private:
  template <class F>
  void forEachTSet(RowBits row, int through, F&& f) const;
  void tUp(std::uint32_t q);
  void tDown(std::uint32_t q);
  void openHole(std::uint32_t m);
  void closeHole(std::uint32_t m);

  const CoverTables& tables_;
  CoverProblem p_;
  std::vector<RowBits> rows_;
  std::vector<std::uint16_t> tCount_;
  std::vector<std::uint8_t> mCount_;
  std::vector<std::uint32_t> place_;
  std::vector<std::uint32_t> holes_;
};

}  // namespace core
