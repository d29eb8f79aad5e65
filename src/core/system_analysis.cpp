#include "core/system_analysis.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// binomials[n][k] for n = 0-49, k = 0-6.
struct Binomials {
  std::array<std::array<Count, kHitLevels + 1>, kLottoNumbers + 1> table{};
  Binomials() {
    for (int n = 0; n <= kLottoNumbers; ++n) {
      table[n][0] = 1;
      for (int k = 1; k <= kHitLevels && k <= n; ++k) table[n][k] = table[n - 1][k - 1] + (k <= n - 1 ? table[n - 1][k] : 0);
    }
  }
};
const Binomials kBinomials;

constexpr int kLongestPrefix = kDrawSize - 1;  // the covered sets are at most five numbers

// Pool numbers as bits 1-v of a word, by their index in the pool.
using Bits = std::uint64_t;

constexpr unsigned kRowSubsets = 1u << kDrawSize;

// Size and largest element of each subset of a row's six places, looked up rather than counted
// (a popcount is a loop on baseline x86-64).
struct SubsetShape {
  std::array<int, kRowSubsets> size{}, largest{};
  constexpr SubsetShape() {
    for (unsigned subset = 1; subset < kRowSubsets; ++subset) {
      size[subset] = std::popcount(subset);
      largest[subset] = std::bit_width(subset) - 1;
    }
  }
};
constexpr SubsetShape kSubsetShape;

// The colex rank of every subset (bit k: element k) of six ascending elements 0-48: a subset's
// rank is that of the subset without its largest element plus C(largest, size).
std::array<Count, kRowSubsets> subsetRanks(const std::array<int, kDrawSize>& ascending) {
  std::array<Count, kRowSubsets> ranks{};
  for (unsigned subset = 1; subset < kRowSubsets; ++subset) {
    const int largest = kSubsetShape.largest[subset];
    ranks[subset] = ranks[subset ^ (1u << largest)] +
                    kBinomials.table[ascending[static_cast<std::size_t>(largest)]][kSubsetShape.size[subset]];
  }
  return ranks;
}

// The best row of every m-set of the pool, counted through nested loops over the m-set's
// numbers. For a prefix P it keeps M, the most numbers of P in one row, and Y, the union of
// the rows that hold M of them; a row holding M + 1 of P + {x} holds an M-subset of P and x,
// so Y of the longer prefix is the union of the rows through those (M + 1)-sets, looked up
// in a table per set size indexed by the set's colex rank. At the last number only a popcount
// of Y remains: the m-sets ending in Y have a best row of M + 1, the others of M.
class BestHitSearch {
 public:
  BestHitSearch(const std::vector<LottoRow>& rows, const std::vector<int>& pool)
      : v_(static_cast<int>(pool.size())), pool_(pool) {
    std::array<int, kLottoNumbers + 1> indexOf{};
    for (int i = 0; i < v_; ++i) indexOf[static_cast<std::size_t>(pool[static_cast<std::size_t>(i)])] = i + 1;
    for (int t = 0; t <= kLongestPrefix; ++t) covered_[t].assign(binomial(v_, t), 0);
    for (const LottoRow& row : rows) {
      std::array<int, kDrawSize> index{};
      for (std::size_t k = 0; k < index.size(); ++k) index[k] = indexOf[static_cast<std::size_t>(row[k])] - 1;
      std::sort(index.begin(), index.end());
      Bits mask = 0;
      for (int i : index) mask |= Bits{1} << (i + 1);
      // Every subset of the row up to five numbers, by its colex rank.
      const auto ranks = subsetRanks(index);
      for (unsigned subset = 0; subset + 1 < kRowSubsets; ++subset)
        covered_[static_cast<std::size_t>(kSubsetShape.size[subset])][ranks[subset]] |= mask;
    }
    for (int k = 0; k < kLongestPrefix; ++k)
      for (unsigned mask = 0; mask < (1u << k); ++mask) subsetsOfSize_[k][std::popcount(mask)].push_back(mask);
    all_ = v_ == 0 ? 0 : ((Bits{2} << v_) - 2);
  }

  HitCounts run(int m, int holeBelow = 0, const HoleSink* hole = nullptr) {
    m_ = m;
    holeBelow_ = holeBelow;
    hole_ = hole != nullptr && *hole ? hole : nullptr;
    holesWanted_ = true;
    counts_ = {};
    if (m_ < 1 || m_ > v_) return counts_;
    ranks_[0][0] = 0;
    const Bits rowsUnion = covered_[0].empty() ? 0 : covered_[0][0];
    if (m_ == 1)
      finish(0, 0, 0, rowsUnion);
    else
      descend(0, 0, 0, rowsUnion);
    return counts_;
  }

 private:
  // Prefix of k numbers ending at index `last`, with its M and Y.
  void descend(int k, int last, int most, Bits unionAtMost) {
    const int highest = v_ - (m_ - 1 - k);
    for (int x = last + 1; x <= highest; ++x) {
      const int x0 = x - 1;
      int nextMost = most;
      Bits next = unionAtMost;
      int size = most - 1;
      if (unionAtMost >> x & 1) {
        nextMost = most + 1;
        next = 0;
        size = most;
      }
      if (size >= 0) {
        const auto& table = covered_[size + 1];
        const Count tail = kBinomials.table[x0][size + 1];
        for (unsigned mask : subsetsOfSize_[k][size]) next |= table[ranks_[k][mask] + tail];
      }
      prefix_[k] = x;
      if (k + 1 == m_ - 1) {
        finish(k + 1, x, nextMost, next);
        continue;
      }
      for (unsigned mask = 0; mask < (1u << k); ++mask) {
        ranks_[k + 1][mask] = ranks_[k][mask];
        ranks_[k + 1][mask | (1u << k)] = ranks_[k][mask] + kBinomials.table[x0][kSubsetShape.size[mask] + 1];
      }
      descend(k + 1, x, nextMost, next);
    }
  }

  // The last number of the m-set: every index after `last`.
  void finish(int k, int last, int most, Bits unionAtMost) {
    const Bits after = all_ & ~((Bits{2} << last) - 1);
    const Count better = static_cast<Count>(std::popcount(unionAtMost & after));
    counts_[static_cast<std::size_t>(most + 1)] += better;
    counts_[static_cast<std::size_t>(most)] += static_cast<Count>(std::popcount(after)) - better;
    if (hole_ && holesWanted_ && most < holeBelow_) listHoles(k, after & (most + 1 < holeBelow_ ? ~Bits{0} : ~unionAtMost));
  }

  void listHoles(int k, Bits lasts) {
    std::vector<int> set(static_cast<std::size_t>(k) + 1);
    for (int i = 0; i < k; ++i) set[static_cast<std::size_t>(i)] = pool_[static_cast<std::size_t>(prefix_[i] - 1)];
    for (; lasts != 0 && holesWanted_; lasts &= lasts - 1) {
      set[static_cast<std::size_t>(k)] = pool_[static_cast<std::size_t>(std::countr_zero(lasts) - 1)];
      holesWanted_ = (*hole_)(set);
    }
  }

  int v_, m_ = 0, holeBelow_ = 0;
  const HoleSink* hole_ = nullptr;
  const std::vector<int>& pool_;
  bool holesWanted_ = true;
  Bits all_ = 0;
  std::array<std::vector<Bits>, kLongestPrefix + 1> covered_;
  std::array<std::array<std::vector<unsigned>, kLongestPrefix + 1>, kLongestPrefix> subsetsOfSize_;
  std::array<std::array<Count, 1u << kLongestPrefix>, kLongestPrefix> ranks_{};
  std::array<int, kDrawSize> prefix_{};
  HitCounts counts_{};
};

Bits numberBits(const LottoRow& row) {
  Bits bits = 0;
  for (int x : row) bits |= Bits{1} << x;
  return bits;
}

// A draw's probability of h hits on one row, as draws of 6 of 49: C(6,h) C(43,6-h).
Count drawsWithHits(int hits) {
  return kBinomials.table[kDrawSize][hits] * kBinomials.table[kLottoNumbers - kDrawSize][kDrawSize - hits];
}

constexpr double kSuperzahlShare = 0.1;

}  // namespace

Count binomial(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  if (n <= kLottoNumbers && k <= kHitLevels) return kBinomials.table[n][k];
  Count c = 1;
  for (int i = 1; i <= k; ++i) c = c * static_cast<Count>(n - k + i) / static_cast<Count>(i);
  return c;
}

std::vector<int> poolOf(const std::vector<LottoRow>& rows) {
  std::array<bool, kLottoNumbers + 1> used{};
  for (const LottoRow& row : rows)
    for (int x : row) used[static_cast<std::size_t>(x)] = true;
  std::vector<int> pool;
  for (int n = 1; n <= kLottoNumbers; ++n)
    if (used[static_cast<std::size_t>(n)]) pool.push_back(n);
  return pool;
}

HitCounts bestHitCounts(const std::vector<LottoRow>& rows, const std::vector<int>& pool, int m, int holeBelow,
                        const HoleSink& hole) {
  return BestHitSearch(rows, pool).run(m, holeBelow, &hole);
}

int GuaranteeMatrix::guaranteed(int m) const {
  int best = 0;
  for (int t = kLowestHits; t <= m; ++t)
    if (total[m] != 0 && covered[m][t] == total[m]) best = t;
  return best;
}

GuaranteeMatrix guaranteeMatrix(const std::vector<LottoRow>& rows) {
  const std::vector<int> pool = poolOf(rows);
  GuaranteeMatrix g;
  g.poolSize = static_cast<int>(pool.size());
  BestHitSearch search(rows, pool);
  for (int m = kLowestDrawn; m <= kDrawSize && m <= g.poolSize; ++m) {
    const HitCounts best = search.run(m);
    g.total[m] = binomial(g.poolSize, m);
    Count atLeast = 0;
    for (int t = m; t >= 0; --t) g.covered[m][t] = atLeast += best[static_cast<std::size_t>(t)];
  }
  return g;
}

Holes holesOf(const std::vector<LottoRow>& rows, int m, int t, std::size_t first) {
  Holes holes;
  const std::vector<int> pool = poolOf(rows);
  const HitCounts best = bestHitCounts(rows, pool, m, t, [&](const std::vector<int>& set) {
    holes.first.push_back(set);
    return holes.first.size() < first;
  });
  if (first == 0) holes.first.clear();
  for (int h = 0; h < t && h <= m; ++h) holes.count += best[static_cast<std::size_t>(h)];
  return holes;
}

Distribution distributionOf(const std::vector<LottoRow>& rows) {
  std::vector<int> all(kLottoNumbers);
  for (int n = 1; n <= kLottoNumbers; ++n) all[static_cast<std::size_t>(n - 1)] = n;
  Distribution d;
  d.draws = binomial(kLottoNumbers, kDrawSize);
  d.bestRow = bestHitCounts(rows, all, kDrawSize);
  for (int h = 0; h <= kDrawSize; ++h) d.winningRows[static_cast<std::size_t>(h)] = rows.size() * drawsWithHits(h);
  return d;
}

Odds oddsOfAtLeast(const Distribution& d, int hits) {
  Count draws = 0;
  for (int h = hits; h <= kDrawSize; ++h) draws += d.bestRow[static_cast<std::size_t>(h)];
  return {static_cast<double>(d.draws), static_cast<double>(draws)};
}

const std::array<PrizeClass, kPrizeClasses> prizeClasses = {{
    {1, 6, true}, {2, 6, false}, {3, 5, true}, {4, 5, false}, {5, 4, true},
    {6, 4, false}, {7, 3, true}, {8, 3, false}, {9, 2, true},
}};

// The shares as tenths: a class with the Superzahl has one tenth of its draws, without it nine.
Odds oddsOfPrizeClass(const Distribution& d, int prizeClass) {
  const PrizeClass& c = prizeClasses[static_cast<std::size_t>(prizeClass - 1)];
  const double tenths = c.superzahl ? 1 : 9;
  return {static_cast<double>(d.draws) * 10, static_cast<double>(d.bestRow[static_cast<std::size_t>(c.hits)]) * tenths};
}

Odds oddsOfAnyPrize(const Distribution& d) {
  Count tenths = d.bestRow[2];
  for (int h = 3; h <= kDrawSize; ++h) tenths += 10 * d.bestRow[static_cast<std::size_t>(h)];
  return {static_cast<double>(d.draws) * 10, static_cast<double>(tenths)};
}

namespace {

// Up to this many rows a draw is compared with every row; beyond, the rows are counted
// through the subsets of the draw.
constexpr std::size_t kRowsComparedOneByOne = 2048;

// The subset ranks of six numbers 1-49.
std::array<Count, kRowSubsets> numberSubsetRanks(std::array<int, kDrawSize> numbers) {
  std::sort(numbers.begin(), numbers.end());
  for (int& x : numbers) --x;
  return subsetRanks(numbers);
}

// The rows of a large system per number of hits, without looking at every row: for each
// t-set the number of rows through it, so that a draw's S_t = sum over its t-subsets T of
// rows(T) = sum over the rows of C(hits, t); the counts per number of hits follow from the
// S_t by binomial inversion, n_h = sum over t >= h of (-1)^(t-h) C(t, h) S_t.
class SubsetCounts {
 public:
  explicit SubsetCounts(const std::vector<LottoRow>& rows) : rows_(rows.size()) {
    for (int t = 1; t < kDrawSize; ++t) counts_[static_cast<std::size_t>(t)].assign(binomial(kLottoNumbers, t), 0);
    for (const LottoRow& row : rows) {
      const auto ranks = numberSubsetRanks(row);
      for (unsigned subset = 1; subset + 1 < kRowSubsets; ++subset) ++counts_[kSubsetShape.size[subset]][ranks[subset]];
      whole_.push_back(ranks[kRowSubsets - 1]);
    }
    std::sort(whole_.begin(), whole_.end());
  }

  HitCounts hitsOf(const std::array<int, kDrawSize>& drawn) const {
    const auto ranks = numberSubsetRanks(drawn);
    std::array<std::int64_t, kHitLevels> moments{};
    moments[0] = static_cast<std::int64_t>(rows_);
    for (unsigned subset = 1; subset + 1 < kRowSubsets; ++subset)
      moments[static_cast<std::size_t>(kSubsetShape.size[subset])] += counts_[kSubsetShape.size[subset]][ranks[subset]];
    const auto same = std::equal_range(whole_.begin(), whole_.end(), ranks[kRowSubsets - 1]);
    moments[kDrawSize] = same.second - same.first;
    HitCounts hits{};
    for (int h = 0; h <= kDrawSize; ++h) {
      std::int64_t n = 0;
      for (int t = h; t <= kDrawSize; ++t)
        n += ((t - h) % 2 == 0 ? 1 : -1) * static_cast<std::int64_t>(binomial(t, h)) * moments[static_cast<std::size_t>(t)];
      hits[static_cast<std::size_t>(h)] = static_cast<Count>(n);
    }
    return hits;
  }

 private:
  std::size_t rows_;
  std::array<std::vector<std::uint32_t>, kDrawSize> counts_;
  std::vector<Count> whole_;
};

}  // namespace

Backtest backtestOf(const std::vector<LottoRow>& rows, const std::vector<HistoryDraw>& history) {
  std::vector<Bits> rowBits;
  std::optional<SubsetCounts> subsets;
  if (rows.size() > kRowsComparedOneByOne) {
    subsets.emplace(rows);
  } else {
    rowBits.reserve(rows.size());
    for (const LottoRow& row : rows) rowBits.push_back(numberBits(row));
  }
  Backtest b;
  b.draws.reserve(history.size());
  for (const HistoryDraw& draw : history) {
    DrawResult r;
    if (subsets) {
      r.rows = subsets->hitsOf(draw.numbers);
    } else {
      const Bits drawn = numberBits(draw.numbers);
      for (Bits row : rowBits) ++r.rows[static_cast<std::size_t>(std::popcount(row & drawn))];
    }
    for (int h = kDrawSize; h >= 0; --h)
      if (r.rows[static_cast<std::size_t>(h)] != 0) {
        r.best = h;
        break;
      }
    if (!rows.empty()) ++b.bestRow[static_cast<std::size_t>(r.best)];
    for (int h = 0; h <= kDrawSize; ++h) b.winningRows[static_cast<std::size_t>(h)] += r.rows[static_cast<std::size_t>(h)];
    b.draws.push_back(r);
  }
  return b;
}

double expectedWinningRows(std::size_t rows, int hits, std::size_t draws) {
  return static_cast<double>(rows) * static_cast<double>(draws) * static_cast<double>(drawsWithHits(hits)) /
         static_cast<double>(binomial(kLottoNumbers, kDrawSize));
}
