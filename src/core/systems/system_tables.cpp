// The tables of a system over the subsets of its pool, built from its rows as a stream.
//
// Level t (t = 1-5) counts the rows through each t-set of the pool; level 6 marks the rows
// themselves (a row twice is counted aside). The rows only mark level 6; every lower level
// follows from the one above in one sweep, as each row through a t-set passes through 6 - t of
// its (t+1)-supersets. From the marked t-sets ("covered": inside some row) the m-sets holding a
// covered t-set follow level by level upwards, as bits: an m-set holds one exactly when one of
// its m subsets of m - 1 numbers does. Their counts are the guarantee matrix and the best rows.
// The pool's indices run backwards (its last number is index 0), so that descending ranks
// list the sets in lexicographic order of their numbers.
#include <stdexcept>
#include <unordered_map>

#include "core/systems/subset_levels.h"
#include "core/systems/system_analysis.h"

namespace core {

using namespace subset_levels;

struct SystemTables::Tables {
  std::array<std::vector<Count>, kDrawSize> through;  // t = 1-5: rows through each t-set
  BitLevel rows;                                      // level 6: every row at least once
  std::unordered_map<Rank, Count> repeats;            // rows more than once: how many times more
};

namespace {

// Level m (at most 5) into level m - 1: every row through an (m-1)-set passes through 7 - m
// of its m-supersets.
void sweepDown(const std::vector<Count>& upper, std::vector<Count>& lower, int v, int m) {
  forEachGroup(v, m, [&](const Group& g) {
    Count sum = 0;
    const Count* at = upper.data() + g.first;
    for (int d0 = 0; d0 < g.run; ++d0) {
      const Count n = at[d0];
      if (n == 0) continue;
      sum += n;
      for (int k = 1; k < m; ++k)
        lower[static_cast<std::size_t>(g.without[static_cast<std::size_t>(k)]) + static_cast<std::size_t>(d0)] += n;
    }
    lower[static_cast<std::size_t>(g.rest)] += sum;
  });
  for (Count& n : lower) n /= static_cast<Count>(kHitLevels - m);
}

// Per threshold t: the m-sets holding a covered t-set, as a level of bits, and how many.
struct Raised {
  std::array<BitLevel, kHitLevels> level;
  std::array<Rank, kHitLevels> ones{};
};

// Level m from a sparse level m - 1: every superset of each set of the lower level, one more
// index at a time, its rank kept up as the index passes the set's own.
BitLevel raisedSparse(const BitLevel& lower, int v, int m) {
  BitLevel upper(kChoose(v, m));
  lower.forEachSetDown([&](Rank rank) {
    const std::uint64_t set = colexSet(rank, m - 1, v);
    std::array<int, kDrawSize> s{};
    int size = 0;
    for (std::uint64_t left = set; left != 0; left &= left - 1)
      s[static_cast<std::size_t>(size++)] = std::countr_zero(left);
    // x at place p: the set's indices below x keep their places, those above move up one.
    Rank low = 0, high = 0;
    for (int i = 0; i < size; ++i) high += kChoose(s[static_cast<std::size_t>(i)], i + 2);
    int p = 0;
    for (int x = 0; x < v; ++x) {
      if (p < size && x == s[static_cast<std::size_t>(p)]) {
        low += kChoose(x, p + 1);
        high -= kChoose(x, p + 2);
        ++p;
        continue;
      }
      upper.set(low + kChoose(x, p + 1) + high);
    }
    return true;
  });
  return upper;
}

// Level m of the thresholds lo ... hi (each below m) from their level m - 1, in one sweep: an
// m-set holds a covered t-set when one of its (m-1)-subsets does. A level that is full or
// empty stays so without a sweep. Unless `keep`, only the counts are made.
void raise(Raised& r, int lo, int hi, int v, int m, bool keep) {
  const Rank size = kChoose(v, m);
  std::array<BitLevel, kHitLevels> next;
  std::array<int, kHitLevels> active{};
  int n = 0;
  for (int t = lo; t <= hi; ++t) {
    const auto i = static_cast<std::size_t>(t);
    next[i] = BitLevel(keep ? size : 0);
    if (r.ones[i] == r.level[i].size()) {
      if (keep) next[i].fill();
      r.ones[i] = size;
    } else if (r.ones[i] != 0 &&
               r.ones[i] * static_cast<Rank>(v - m + 1) < kChoose(v - 1, m - 1) * static_cast<Rank>(m)) {
      // Few sets below: their supersets are marked one by one.
      next[i] = raisedSparse(r.level[i], v, m);
      r.ones[i] = next[i].ones();
      if (!keep) next[i] = BitLevel(0);
    } else if (r.ones[i] != 0) {
      active[static_cast<std::size_t>(n++)] = t;
      r.ones[i] = 0;
    }
  }
  // Local pointers and counts, so that the writes of the bits leave them in registers.
  std::array<const BitLevel*, kHitLevels> lower{};
  std::array<BitLevel*, kHitLevels> upper{};
  for (int a = 0; a < n; ++a) {
    const auto i = static_cast<std::size_t>(active[static_cast<std::size_t>(a)]);
    lower[static_cast<std::size_t>(a)] = &r.level[i];
    upper[static_cast<std::size_t>(a)] = &next[i];
  }
  std::array<Rank, kHitLevels> ones{};
  if (n > 0)
    forEachGroup(
        v, m, [&](const Group& g) __attribute__((always_inline)) {
          const std::uint64_t all = (std::uint64_t{1} << g.run) - 1;
          for (std::size_t a = 0; a < static_cast<std::size_t>(n); ++a) {
            const BitLevel& from = *lower[a];
            std::uint64_t x = from.test(g.rest) ? all : 0;
            for (int k = 1; k < m && x != all; ++k) x |= from.run(g.without[static_cast<std::size_t>(k)], g.run);
            ones[a] += static_cast<Rank>(bitCount(x));
            if (keep) upper[a]->orRun(g.first, x);
          }
        });
  for (int a = 0; a < n; ++a)
    r.ones[static_cast<std::size_t>(active[static_cast<std::size_t>(a)])] = ones[static_cast<std::size_t>(a)];
  for (int t = lo; t <= hi; ++t) r.level[static_cast<std::size_t>(t)] = std::move(next[static_cast<std::size_t>(t)]);
}

}  // namespace

std::vector<int> poolOf(const RowStream& rows) {
  std::uint64_t used = 0;
  rows([&](RowBatch batch) {
    for (const LottoRow& row : batch)
      for (int x : row)
        if (x >= 1 && x <= kHighestNumber) used |= std::uint64_t{1} << x;
  });
  std::vector<int> pool;
  for (int n = 1; n <= kHighestNumber; ++n)
    if ((used >> n) & 1) pool.push_back(n);
  return pool;
}

std::vector<int> poolOf(const std::vector<LottoRow>& rows) { return poolOf(streamOf(rows)); }

namespace {

std::array<int, kHighestNumber + 1> indicesOf(const std::vector<int>& pool) {
  std::array<int, kHighestNumber + 1> index;
  index.fill(-1);
  const int v = static_cast<int>(pool.size());
  int before = 0;
  for (int i = 0; i < v; ++i) {
    const int x = pool[static_cast<std::size_t>(i)];
    if (x <= before || x > kHighestNumber)
      throw std::invalid_argument("pool numbers must be ascending, distinct and within 1-49");
    before = x;
    index[static_cast<std::size_t>(x)] = v - 1 - i;
  }
  return index;
}

}  // namespace

// Each row marks its place in level 6; the numbers the rows use come back as bits.
std::uint64_t SystemTables::markRows(const RowStream& rows, Tables& tables) {
  const int v = static_cast<int>(pool_.size());
  tables.rows = BitLevel(kChoose(v, kDrawSize));
  tables.repeats.clear();
  rows_ = 0;
  std::uint64_t poolBits = 0;
  for (int x : pool_) poolBits |= std::uint64_t{1} << x;
  // place[k][x]: what number x adds to the rank of a row of ascending numbers at place k (its
  // index runs down with the places).
  std::array<std::array<Rank, kHighestNumber + 1>, kDrawSize> place{};
  for (int x : pool_)
    for (int k = 0; k < kDrawSize; ++k)
      place[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)] =
          kChoose(indexOf_[static_cast<std::size_t>(x)], kDrawSize - k);
  std::uint64_t used = 0;
  rows([&](RowBatch batch) {
    BitLevel& marked = tables.rows;
    Count read = 0;
    for (const LottoRow& row : batch) {
      Rank rank = 0;
      std::uint64_t bits = 0;
      if (row[0] >= 1 && row[0] < row[1] && row[1] < row[2] && row[2] < row[3] && row[3] < row[4] && row[4] < row[5] &&
          row[5] <= kHighestNumber) {
        for (std::size_t k = 0; k < row.size(); ++k) {
          bits |= std::uint64_t{1} << row[k];
          rank += place[k][static_cast<std::size_t>(row[k])];
        }
        if ((bits & ~poolBits) != 0) throw std::invalid_argument("a row's number lies outside the pool");
      } else {
        std::uint64_t at = 0;
        for (int x : row) {
          if (x < 1 || x > kHighestNumber || ((poolBits >> x) & 1) == 0)
            throw std::invalid_argument("a row's number lies outside the pool");
          if ((bits >> x) & 1) throw std::invalid_argument("a row holds a number twice");
          bits |= std::uint64_t{1} << x;
          at |= std::uint64_t{1} << indexOf_[static_cast<std::size_t>(x)];
        }
        rank = colexRank(at);
      }
      used |= bits;
      if (marked.test(rank))
        ++tables.repeats[rank];
      else
        marked.set(rank);
      ++read;
    }
    rows_ += read;
  });
  return used;
}

SystemTables::SystemTables(const RowStream& rows, std::vector<int> pool, Pool given,
                           const std::function<void(double)>& progress) {
  auto told = [&](double share) {
    if (progress) progress(share);
  };
  told(0);
  pool_ = pool.empty() ? poolOf(rows) : std::move(pool);
  indexOf_ = indicesOf(pool_);
  told(0.2);
  auto tables = std::make_shared<Tables>();
  const std::uint64_t used = markRows(rows, *tables);
  std::uint64_t poolBits = 0;
  for (int x : pool_) poolBits |= std::uint64_t{1} << x;
  if (given == Pool::AtMost && used != poolBits) {
    pool_.clear();
    for (int x = 1; x <= kHighestNumber; ++x)
      if ((used >> x) & 1) pool_.push_back(x);
    indexOf_ = indicesOf(pool_);
    markRows(rows, *tables);
  }
  const int v = static_cast<int>(pool_.size());
  told(0.5);
  for (int t = 1; t < kDrawSize; ++t) tables->through[static_cast<std::size_t>(t)].assign(kChoose(v, t), 0);
  if (v >= kDrawSize) {
    auto& five = tables->through[kDrawSize - 1];
    forEachGroup(v, kDrawSize, [&](const Group& g) {
      std::uint64_t run = tables->rows.run(g.first, g.run);
      if (run == 0) return;
      five[static_cast<std::size_t>(g.rest)] += static_cast<Count>(bitCount(run));
      for (; run != 0; run &= run - 1) {
        const auto d0 = static_cast<std::size_t>(std::countr_zero(run));
        for (int k = 1; k < kDrawSize; ++k)
          ++five[static_cast<std::size_t>(g.without[static_cast<std::size_t>(k)]) + d0];
      }
    });
    for (const auto& [rank, times] : tables->repeats) {
      const std::uint64_t bits = colexSet(rank, kDrawSize, v);
      for (std::uint64_t left = bits; left != 0; left &= left - 1)
        five[static_cast<std::size_t>(colexRank(bits & ~(left & -left)))] += times;
    }
  }
  for (int m = kDrawSize - 1; m >= 2; --m)
    sweepDown(tables->through[static_cast<std::size_t>(m)], tables->through[static_cast<std::size_t>(m - 1)], v, m);
  told(0.7);
  tables_ = std::move(tables);
  countLevels();
  told(1);
}

SystemTables SystemTables::fullSystem(std::vector<int> pool) {
  SystemTables s;
  s.pool_ = std::move(pool);
  s.indexOf_ = indicesOf(s.pool_);
  const int v = static_cast<int>(s.pool_.size());
  s.full_ = true;
  s.rows_ = binomial(v, kDrawSize);
  for (int m = 0; m <= kDrawSize && m <= v; ++m)
    for (int t = 0; t <= m; ++t) s.atLeast_[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)] = binomial(v, m);
  return s;
}

namespace {

// The t-sets inside some row.
BitLevel coveredSets(const SystemTables::Tables& tables, int v, int t) {
  if (t == kDrawSize) return tables.rows;
  BitLevel covered(kChoose(v, t));
  const auto& through = tables.through[static_cast<std::size_t>(t)];
  for (std::size_t r = 0; r < through.size(); ++r)
    if (through[r] != 0) covered.set(r);
  return covered;
}

}  // namespace

void SystemTables::countLevels() {
  const int v = static_cast<int>(pool_.size());
  const int top = std::min(kDrawSize, v);
  for (int m = 0; m <= top; ++m) atLeast_[static_cast<std::size_t>(m)][0] = binomial(v, m);
  Raised r;
  for (int m = 1; m <= top; ++m) {
    const auto i = static_cast<std::size_t>(m);
    raise(r, 1, m - 1, v, m, m < top);
    for (int t = 1; t < m; ++t) atLeast_[i][static_cast<std::size_t>(t)] = r.ones[static_cast<std::size_t>(t)];
    if (m < top) r.level[i] = coveredSets(*tables_, v, m);
    r.ones[i] = m < top          ? r.level[i].ones()
                : m == kDrawSize ? tables_->rows.ones()
                                 : coveredSets(*tables_, v, m).ones();
    atLeast_[i][i] = r.ones[i];
  }
}

HitCounts SystemTables::bestHits(int m) const {
  HitCounts best{};
  if (m < 1 || m > kDrawSize || m > static_cast<int>(pool_.size())) return best;
  const auto& at = atLeast_[static_cast<std::size_t>(m)];
  for (int h = 0; h <= m; ++h)
    best[static_cast<std::size_t>(h)] = at[static_cast<std::size_t>(h)] - at[static_cast<std::size_t>(h + 1)];
  return best;
}

GuaranteeMatrix SystemTables::guarantees() const {
  GuaranteeMatrix g;
  g.poolSize = static_cast<int>(pool_.size());
  for (int m = kLowestDrawn; m <= kDrawSize && m <= g.poolSize; ++m) {
    g.total[static_cast<std::size_t>(m)] = binomial(g.poolSize, m);
    for (int t = 0; t <= m; ++t)
      g.covered[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)] =
          atLeast_[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)];
  }
  return g;
}

Count SystemTables::listHoles(int m, int t, const HoleSink& hole) const {
  const int v = static_cast<int>(pool_.size());
  if (m < 1 || m > kDrawSize || m > v || t <= 0) return 0;
  const Count all = binomial(v, m);
  const Count count = t > m ? all : all - atLeast_[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)];
  if (!hole || count == 0) return count;
  // Without a row of t hits: the m-sets outside the level of those holding a covered t-set.
  Raised r;
  const auto i = static_cast<std::size_t>(std::min(t, m));
  r.level[i] = BitLevel(all);
  if (t <= m) {
    r.level[i] = coveredSets(*tables_, v, t);
    r.ones[i] = r.level[i].ones();
    for (int k = t + 1; k <= m; ++k) raise(r, t, t, v, k, true);
  }
  const BitLevel& level = r.level[i];
  std::vector<int> set(static_cast<std::size_t>(m));
  level.forEachClearDown([&](Rank rank) {
    std::uint64_t bits = colexSet(rank, m, v);
    // Indices run backwards: the highest index is the lowest number.
    for (std::size_t k = 0; bits != 0; ++k, bits &= ~(std::uint64_t{1} << (63 - std::countl_zero(bits))))
      set[k] = pool_[static_cast<std::size_t>(v - 1 - (63 - std::countl_zero(bits)))];
    return hole(set);
  });
  return count;
}

Holes SystemTables::holes(int m, int t, std::size_t first) const {
  Holes holes;
  holes.count = listHoles(m, t, [&](const std::vector<int>& set) {
    if (holes.first.size() >= first) return false;
    holes.first.push_back(set);
    return holes.first.size() < first;
  });
  return holes;
}

// A draw meets the pool in j numbers J; its best row is the best row of J, and C(49-v, 6-j)
// draws meet the pool in J.
Distribution SystemTables::distribution() const {
  const int v = static_cast<int>(pool_.size());
  Distribution d;
  d.draws = binomial(kHighestNumber, kDrawSize);
  d.bestRow[0] = binomial(kHighestNumber - v, kDrawSize);
  for (int j = 1; j <= kDrawSize && j <= v; ++j) {
    const HitCounts best = bestHits(j);
    const Count draws = binomial(kHighestNumber - v, kDrawSize - j);
    for (int h = 0; h <= j; ++h) d.bestRow[static_cast<std::size_t>(h)] += best[static_cast<std::size_t>(h)] * draws;
  }
  for (int h = 0; h <= kDrawSize; ++h) d.winningRows[static_cast<std::size_t>(h)] = rows_ * drawsWithHits(h);
  return d;
}

// The rows per number of hits of a draw meeting the pool in the indices `drawn`: from the rows
// through each t-subset T of the draw, S_t = sum over T of rows(T) = sum over the rows of
// C(hits, t), by binomial inversion n_h = sum over t >= h of (-1)^(t-h) C(t, h) S_t.
HitCounts SystemTables::hitsOfDraw(std::uint64_t drawn) const {
  const int j = bitCount(drawn);
  HitCounts hits{};
  if (full_) {
    const int v = static_cast<int>(pool_.size());
    for (int h = 0; h <= j; ++h) hits[static_cast<std::size_t>(h)] = binomial(j, h) * binomial(v - j, kDrawSize - h);
    return hits;
  }
  std::array<std::int64_t, kHitLevels> moments{};
  moments[0] = static_cast<std::int64_t>(rows_);
  for (std::uint64_t sub = drawn; sub != 0; sub = (sub - 1) & drawn) {
    const int t = bitCount(sub);
    const Rank rank = colexRank(sub);
    Count through = 0;
    if (t < kDrawSize) {
      through = tables_->through[static_cast<std::size_t>(t)][static_cast<std::size_t>(rank)];
    } else if (tables_->rows.test(rank)) {
      const auto more = tables_->repeats.find(rank);
      through = 1 + (more == tables_->repeats.end() ? 0 : more->second);
    }
    moments[static_cast<std::size_t>(t)] += static_cast<std::int64_t>(through);
  }
  for (int h = 0; h <= j; ++h) {
    std::int64_t n = 0;
    for (int t = h; t <= j; ++t)
      n += ((t - h) % 2 == 0 ? 1 : -1) * static_cast<std::int64_t>(binomial(t, h)) *
           moments[static_cast<std::size_t>(t)];
    hits[static_cast<std::size_t>(h)] = static_cast<Count>(n);
  }
  return hits;
}

namespace {

// One draw's rows per number of hits into the replay.
void addDraw(Backtest& b, DrawResult r, bool anyRow) {
  for (int h = kDrawSize; h >= 0; --h)
    if (r.rows[static_cast<std::size_t>(h)] != 0) {
      r.best = h;
      break;
    }
  if (anyRow) ++b.bestRow[static_cast<std::size_t>(r.best)];
  for (int h = 0; h <= kDrawSize; ++h)
    b.winningRows[static_cast<std::size_t>(h)] += r.rows[static_cast<std::size_t>(h)];
  b.draws.push_back(r);
}

std::uint64_t numberBits(const std::array<int, kDrawSize>& numbers) {
  std::uint64_t bits = 0;
  for (int x : numbers)
    if (x >= 1 && x <= kHighestNumber) bits |= std::uint64_t{1} << x;
  return bits;
}

// Up to this many stored rows a draw is compared with every row.
constexpr std::size_t kRowsComparedOneByOne = 2048;

}  // namespace

Backtest SystemTables::backtest(const std::vector<HistoryDraw>& history) const {
  Backtest b;
  b.draws.reserve(history.size());
  for (const HistoryDraw& draw : history) {
    std::uint64_t drawn = 0;
    for (int x : draw.numbers)
      if (x >= 1 && x <= kHighestNumber && indexOf_[static_cast<std::size_t>(x)] >= 0)
        drawn |= std::uint64_t{1} << indexOf_[static_cast<std::size_t>(x)];
    DrawResult r;
    r.rows = hitsOfDraw(drawn);
    addDraw(b, r, rows_ != 0);
  }
  return b;
}

HitCounts bestHitCounts(const std::vector<LottoRow>& rows, const std::vector<int>& pool, int m, int holeBelow,
                        const HoleSink& hole) {
  const SystemTables tables(streamOf(rows), pool);
  if (hole && holeBelow > 0) tables.listHoles(m, holeBelow, hole);
  return tables.bestHits(m);
}

GuaranteeMatrix guaranteeMatrix(const std::vector<LottoRow>& rows) { return SystemTables(streamOf(rows)).guarantees(); }

Holes holesOf(const std::vector<LottoRow>& rows, int m, int t, std::size_t first) {
  return SystemTables(streamOf(rows)).holes(m, t, first);
}

Distribution distributionOf(const std::vector<LottoRow>& rows) { return SystemTables(streamOf(rows)).distribution(); }

Backtest backtestOf(const std::vector<LottoRow>& rows, const std::vector<HistoryDraw>& history) {
  if (rows.size() > kRowsComparedOneByOne) return SystemTables(streamOf(rows)).backtest(history);
  std::vector<std::uint64_t> rowBits;
  rowBits.reserve(rows.size());
  for (const LottoRow& row : rows) rowBits.push_back(numberBits(row));
  Backtest b;
  b.draws.reserve(history.size());
  for (const HistoryDraw& draw : history) {
    const std::uint64_t drawn = numberBits(draw.numbers);
    DrawResult r;
    for (std::uint64_t row : rowBits) ++r.rows[static_cast<std::size_t>(bitCount(row & drawn))];
    addDraw(b, r, !rows.empty());
  }
  return b;
}

}  // namespace core
