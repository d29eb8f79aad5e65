#pragma once
// The sets of a pool of v <= 49 indices by size, each size a level, each set at its colex rank
// (core/base/combinatorics.h).
// A level is swept in rank order grouped by the set without its smallest index, so that the
// sets one index smaller or larger than a group's sets lie in runs of consecutive ranks: a
// sweep reads and writes whole runs of bits or counts instead of scattered places.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/base/combinatorics.h"
#include "core/base/lotto_row.h"

namespace core {

namespace subset_levels {

constexpr int kLargestSet = kRowNumbers;
static_assert(kLargestSet + 1 <= kMostSetSize && kHighestNumber <= kMostSetIndices);

// One group of a sweep over the m-sets: the (m-1)-set P = {p1 < ... < p(m-1)} above the
// smallest index d0, which runs over 0 ... run - 1.
struct Group {
  int run = 0;                              // p1 (v for m = 1)
  Rank rest = 0;                            // rank of P in level m - 1
  Rank first = 0;                           // rank of P + {0} in level m: P + {d0} is at first + d0
  std::array<Rank, kLargestSet> without{};  // k = 1 ... m-1: rank of P + {d0} - {pk} in level m - 1, less d0
};

namespace detail {
// Places k ... 1 of the group below the index `below`; g holds the sums of the places above.
template <class Visit>
void chooseFrom(int k, int below, int m, const Group& g, Visit& visit) {
  for (int x = k; x < below; ++x) {
    Group h = g;
    const Rank hi = kChoose(x, k + 1), lo = kChoose(x, k);  // x at place k of the m-set, at k - 1 of a smaller set
    for (int k2 = k + 1; k2 < m; ++k2) h.without[static_cast<std::size_t>(k2)] += hi;
    h.without[static_cast<std::size_t>(k)] = g.rest;
    h.first += hi;
    h.rest += lo;
    if (k == 1) {
      h.run = x;
      visit(static_cast<const Group&>(h));
    } else {
      chooseFrom(k - 1, x, m, h, visit);
    }
  }
}
}  // namespace detail

// Every group of the m-sets of v indices, in rank order.
template <class Visit>
void forEachGroup(int v, int m, Visit&& visit) {
  if (m < 1 || m > v) return;
  Group g;
  if (m == 1) {
    g.run = v;
    visit(static_cast<const Group&>(g));
    return;
  }
  detail::chooseFrom(m - 1, v, m, g, visit);
}

// A level of bits.
class BitLevel {
 public:
  explicit BitLevel(Rank size = 0) : size_(size), words_(static_cast<std::size_t>(size / 64 + 2), 0) {}
  Rank size() const { return size_; }
  bool test(Rank i) const { return (words_[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1; }
  void set(Rank i) { words_[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
  // Bits at..at + length - 1 (length <= 63) as the low bits of a word.
  std::uint64_t run(Rank at, int length) const {
    const auto w = static_cast<std::size_t>(at >> 6);
    const unsigned o = at & 63;
    std::uint64_t x = words_[w] >> o;
    if (o != 0) x |= words_[w + 1] << (64 - o);
    return x & ((std::uint64_t{1} << length) - 1);
  }
  // ORs the low bits of x in from `at` on.
  void orRun(Rank at, std::uint64_t x) {
    const auto w = static_cast<std::size_t>(at >> 6);
    const unsigned o = at & 63;
    words_[w] |= x << o;
    if (o != 0) words_[w + 1] |= x >> (64 - o);
  }
  Rank ones() const {
    Rank n = 0;
    for (std::uint64_t w : words_) n += static_cast<Rank>(bitCount(w));
    return n;
  }
  void fill() {
    for (Rank i = 0; i < size_; i += 63) orRun(i, (std::uint64_t{1} << std::min<Rank>(63, size_ - i)) - 1);
  }
  // The ranks with their bit, from the highest down, to f(rank) until it returns false.
  template <class F>
  void forEachSetDown(F&& f) const {
    for (std::size_t w = words_.size(); w-- > 0;)
      for (std::uint64_t set = words_[w]; set != 0;) {
        const int top = 63 - std::countl_zero(set);
        set &= ~(std::uint64_t{1} << top);
        if (!f(static_cast<Rank>(w) * 64 + static_cast<Rank>(top))) return;
      }
  }
  // The ranks without their bit, from the highest down, to f(rank) until it returns false.
  template <class F>
  void forEachClearDown(F&& f) const {
    for (std::size_t w = words_.size(); w-- > 0;) {
      const Rank base = static_cast<Rank>(w) * 64;
      if (base >= size_) continue;
      std::uint64_t clear = ~words_[w];
      if (size_ - base < 64) clear &= (std::uint64_t{1} << (size_ - base)) - 1;
      for (; clear != 0; clear &= ~(std::uint64_t{1} << (63 - std::countl_zero(clear))))
        if (!f(base + static_cast<Rank>(63 - std::countl_zero(clear)))) return;
    }
  }

 private:
  Rank size_;
  std::vector<std::uint64_t> words_;
};

}  // namespace subset_levels

}  // namespace core
