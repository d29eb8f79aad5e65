#pragma once
// Binomials and colex ranks of small sets of indices. The set {d0 < d1 < ... < d(m-1)} has the
// colex rank C(d0, 1) + C(d1, 2) + ... + C(d(m-1), m): the m-sets of the indices 0 ... v-1
// take the ranks 0 ... C(v, m) - 1, and the sets inside the first v' indices come first.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace core {

using Rank = std::uint64_t;

// Sets of up to kMostSetIndices indices (a row's bit mask), of up to kMostSetSize of them.
constexpr int kMostSetIndices = 64;
constexpr int kMostSetSize = 7;

// C(n, k) for n = 0-64, k = 0-7, zero for k > n. The hot loops of the sweeps read it unchecked:
// n and k must lie in the table; binomial() below takes any arguments.
struct BinomialTable {
  std::array<std::array<Rank, kMostSetSize + 1>, kMostSetIndices + 1> c{};
  constexpr BinomialTable() {
    for (int n = 0; n <= kMostSetIndices; ++n) {
      c[static_cast<std::size_t>(n)][0] = 1;
      for (int k = 1; k <= kMostSetSize && k <= n; ++k)
        c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
            c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
            (k <= n - 1 ? c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
    }
  }
  constexpr Rank operator()(int n, int k) const { return c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]; }
};
inline constexpr BinomialTable kChoose;

// C(n, k) for any n and k; zero unless 0 <= k <= n.
constexpr std::uint64_t binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  if (n <= kMostSetIndices && k <= kMostSetSize) return kChoose(n, k);
  std::uint64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return c;
}

// The bits set in x, without the library call that std::popcount is on baseline x86-64.
inline int bitCount(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// The colex rank of the set of indices in `bits` (bit i: index i).
inline Rank colexRank(std::uint64_t bits) {
  Rank rank = 0;
  for (int k = 1; bits != 0; bits &= bits - 1, ++k) rank += kChoose(std::countr_zero(bits), k);
  return rank;
}

// The colex rank of the ascending indices at[0] < ... < at[size - 1].
template <class Indices>
Rank colexRank(const Indices& at, int size) {
  Rank rank = 0;
  for (int i = 0; i < size; ++i) rank += kChoose(at[static_cast<std::size_t>(i)], i + 1);
  return rank;
}

// The m-set of indices below v with the given rank, ascending into out[0] ... out[m - 1].
template <class Indices>
void colexIndices(Rank rank, int m, int v, Indices& out) {
  int below = v;
  for (int k = m; k >= 1; --k) {
    int d = below - 1;
    while (kChoose(d, k) > rank) --d;
    rank -= kChoose(d, k);
    out[static_cast<std::size_t>(k - 1)] = d;
    below = d;
  }
}

// The m-set of indices below v with the given rank, as bits.
inline std::uint64_t colexSet(Rank rank, int m, int v) {
  std::uint64_t bits = 0;
  int below = v;
  for (int k = m; k >= 1; --k) {
    int d = below - 1;
    while (kChoose(d, k) > rank) --d;
    rank -= kChoose(d, k);
    bits |= std::uint64_t{1} << d;
    below = d;
  }
  return bits;
}

}  // namespace core
