#include "core/builder/cover_state.h"

#include <algorithm>
#include <bit>

namespace core {

namespace {

// For n items and r = 0-7, the r-subsets of the positions 0..n-1 as bit masks.
struct PositionPicks {
  std::array<std::array<std::vector<std::uint8_t>, kMostSetSize + 1>, kMostSetSize + 1> picks;
  PositionPicks() {
    for (int n = 0; n <= kMostSetSize; ++n)
      for (unsigned pick = 0; pick < (1u << n); ++pick)
        picks[static_cast<std::size_t>(n)][static_cast<std::size_t>(bitCount(pick))].push_back(
            static_cast<std::uint8_t>(pick));
  }
  const std::vector<std::uint8_t>& of(int n, int r) const {
    return picks[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
  }
};
const PositionPicks kPicks;

constexpr std::uint64_t kMostSupersetEntries = 48'000'000;  // the table of m-sets through each t-set

// Calls f with each `size`-subset of the ascending `items` (n of them), ascending.
template <class F>
void forEachCombination(const int* items, int n, int size, F&& f) {
  if (size > n) return;
  std::array<int, kMostSetSize> at{};
  for (int i = 0; i < size; ++i) at[static_cast<std::size_t>(i)] = i;
  IndexSet chosen{};
  while (true) {
    for (int i = 0; i < size; ++i) chosen[static_cast<std::size_t>(i)] = items[at[static_cast<std::size_t>(i)]];
    f(chosen);
    int i = size - 1;
    while (i >= 0 && at[static_cast<std::size_t>(i)] == n - size + i) --i;
    if (i < 0) return;
    ++at[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < size; ++j) at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
  }
}

}  // namespace

RowBits maskOf(const IndexSet& a, int size) {
  RowBits mask = 0;
  for (int i = 0; i < size; ++i) mask |= RowBits{1} << a[static_cast<std::size_t>(i)];
  return mask;
}

int elementsOf(RowBits mask, IndexSet& out) {
  int n = 0;
  for (; mask != 0 && n < kMostSetSize; mask &= mask - 1) out[static_cast<std::size_t>(n++)] = std::countr_zero(mask);
  return n;
}

RowBits allIndices(int v) { return v >= kMostIndices ? ~RowBits{0} : (RowBits{1} << v) - 1; }

CoverTables::CoverTables(const CoverProblem& p)
    : p_(p),
      tSets_(static_cast<std::uint32_t>(binomial(p.v, p.t))),
      mSets_(static_cast<std::uint32_t>(binomial(p.v, p.m))),
      per_(static_cast<std::uint32_t>(binomial(p.v - p.t, p.m - p.t))) {
  if (std::uint64_t{tSets_} * per_ > kMostSupersetEntries) return;
  supersets_.reserve(static_cast<std::size_t>(std::uint64_t{tSets_} * per_));
  for (std::uint32_t q = 0; q < tSets_; ++q) computeSupersets(q, [&](std::uint32_t m) { supersets_.push_back(m); });
}

template <class F>
void CoverTables::computeSupersets(std::uint32_t tRank, F&& f) const {
  IndexSet q{};
  colexIndices(tRank, p_.t, p_.v, q);
  const RowBits qMask = maskOf(q, p_.t);
  std::array<int, kMostIndices> rest{};
  int n = 0;
  for (int i = 0; i < p_.v; ++i)
    if (!(qMask >> i & 1)) rest[static_cast<std::size_t>(n++)] = i;
  forEachCombination(rest.data(), n, p_.m - p_.t, [&](const IndexSet& extra) {
    IndexSet merged{};
    std::merge(q.begin(), q.begin() + p_.t, extra.begin(), extra.begin() + (p_.m - p_.t), merged.begin());
    f(static_cast<std::uint32_t>(colexRank(merged, p_.m)));
  });
}

CoverState::CoverState(const CoverTables& tables)
    : tables_(tables),
      p_(tables.problem()),
      tCount_(tables.tSets(), 0),
      mCount_(tables.mSets(), 0),
      place_(tables.mSets()),
      holes_(tables.mSets()) {
  for (std::uint32_t i = 0; i < tables.mSets(); ++i) place_[i] = holes_[i] = i;
}

RowBits CoverState::holeMask(std::size_t i) const { return colexSet(holes_[i], p_.m, p_.v); }

void CoverState::addRow(RowBits row) {
  rows_.push_back(row);
  forEachTSet(row, -1, [&](std::uint32_t q) { tUp(q); });
}

void CoverState::replaceRows(const std::vector<RowBits>& rows) {
  while (!rows_.empty()) removeRow(rows_.size() - 1);
  for (RowBits row : rows) addRow(row);
}

void CoverState::removeRow(std::size_t i) {
  forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tDown(q); });
  rows_[i] = rows_.back();
  rows_.pop_back();
}

void CoverState::swapNumber(std::size_t i, int out, int in) {
  forEachTSet(rows_[i], out, [&](std::uint32_t q) { tDown(q); });
  rows_[i] = (rows_[i] & ~(RowBits{1} << out)) | RowBits{1} << in;
  forEachTSet(rows_[i], in, [&](std::uint32_t q) { tUp(q); });
}

void CoverState::replaceRow(std::size_t i, RowBits row) {
  // New t-sets first, so that none of those the two rows share is counted down to nothing.
  forEachTSet(row, -1, [&](std::uint32_t q) { tUp(q); });
  forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tDown(q); });
  rows_[i] = row;
}

std::uint64_t CoverState::removalCost(std::size_t i) {
  const std::uint64_t before = holes_.size();
  forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tDown(q); });
  const std::uint64_t cost = holes_.size() - before;
  forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tUp(q); });
  return cost;
}

std::uint64_t CoverState::removalCost(std::size_t from, std::size_t count) {
  const std::uint64_t before = holes_.size();
  for (std::size_t i = from; i < from + count; ++i) forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tDown(q); });
  const std::uint64_t cost = holes_.size() - before;
  for (std::size_t i = from; i < from + count; ++i) forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tUp(q); });
  return cost;
}

// The t-subsets of a row (those holding `through` when it is not -1), by rank.
template <class F>
void CoverState::forEachTSet(RowBits row, int through, F&& f) const {
  RowBits rest = row, base = 0;
  int size = p_.t;
  if (through >= 0) {
    base = RowBits{1} << through;
    rest &= ~base;
    --size;
  }
  IndexSet items{};
  const int n = elementsOf(rest, items);
  for (const std::uint8_t pick : kPicks.of(n, size)) {
    RowBits set = base;
    for (unsigned b = pick; b != 0; b &= b - 1)
      set |= RowBits{1} << items[static_cast<std::size_t>(std::countr_zero(b))];
    f(static_cast<std::uint32_t>(colexRank(set)));
  }
}

void CoverState::tUp(std::uint32_t q) {
  if (tCount_[q]++ != 0) return;
  tables_.forEachSuperset(q, [&](std::uint32_t m) {
    if (mCount_[m]++ == 0) closeHole(m);
  });
}

void CoverState::tDown(std::uint32_t q) {
  if (--tCount_[q] != 0) return;
  tables_.forEachSuperset(q, [&](std::uint32_t m) {
    if (--mCount_[m] == 0) openHole(m);
  });
}

void CoverState::openHole(std::uint32_t m) {
  place_[m] = static_cast<std::uint32_t>(holes_.size());
  holes_.push_back(m);
}

void CoverState::closeHole(std::uint32_t m) {
  const std::uint32_t at = place_[m], last = holes_.back();
  holes_[at] = last;
  place_[last] = at;
  holes_.pop_back();
}

}  // namespace core
