// The analysis of a system beside a brute force of every draw against every row, each pair on
// the same system so that the counts can be compared in the same run: the distribution of the
// 176 rows over all draws of 6 of 49, the guarantee matrix of 15 numbers, and the backtest of
// the 176 rows over every draw of the public record.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/systems/reduced_rows.h"
#include "core/systems/row_source.h"
#include "core/systems/rows176_system.h"
#include "core/systems/system_analysis.h"
#include "support/full_system_rows.h"

using namespace core;

namespace {

using Bits = std::uint64_t;

std::vector<LottoRow> rows176() {
  const Rows176Table rows = listed176Rows(1);
  return {rows.begin(), rows.end()};
}

Bits bitsOf(const LottoRow& row) {
  Bits b = 0;
  for (int x : row) b |= Bits{1} << x;
  return b;
}

std::vector<Bits> rowBits(const std::vector<LottoRow>& rows) {
  std::vector<Bits> out;
  for (const LottoRow& r : rows) out.push_back(bitsOf(r));
  return out;
}

// Every draw of 6 of the pool against every row: the best row per draw. For a pool of v
// numbers and m drawn.
HitCounts bruteBestHits(const std::vector<Bits>& rows, const std::vector<int>& pool, int m) {
  HitCounts counts{};
  const int v = static_cast<int>(pool.size());
  std::array<int, 6> at{};
  std::array<Bits, 7> drawn{};
  // Nested loops over positions, written as one loop over the index tuple.
  int k = 0;
  at[0] = -1;
  while (k >= 0) {
    if (++at[static_cast<std::size_t>(k)] > v - (m - k)) {
      --k;
      continue;
    }
    drawn[static_cast<std::size_t>(k) + 1] =
        drawn[static_cast<std::size_t>(k)] | Bits{1} << pool[static_cast<std::size_t>(at[static_cast<std::size_t>(k)])];
    if (k + 1 < m) {
      at[static_cast<std::size_t>(k) + 1] = at[static_cast<std::size_t>(k)];
      ++k;
      continue;
    }
    const Bits d = drawn[static_cast<std::size_t>(m)];
    int best = 0;
    for (Bits r : rows) best = std::max(best, std::popcount(r & d));
    ++counts[static_cast<std::size_t>(best)];
  }
  return counts;
}

std::vector<int> all49() {
  std::vector<int> v(49);
  for (int i = 0; i < 49; ++i) v[static_cast<std::size_t>(i)] = i + 1;
  return v;
}

void BM_Distribution176(benchmark::State& state) {
  const auto rows = rows176();
  Distribution d;
  for (auto _ : state) {
    d = distributionOf(rows);
    benchmark::DoNotOptimize(d);
  }
  state.counters["Sechser"] = static_cast<double>(d.bestRow[6]);
  state.counters["unter3"] = static_cast<double>(d.bestRow[0] + d.bestRow[1] + d.bestRow[2]);
}
BENCHMARK(BM_Distribution176)->Unit(benchmark::kMillisecond);

void BM_Distribution176BruteForce(benchmark::State& state) {
  const auto rows = rows176();
  const auto bits = rowBits(rows);
  const HitCounts fast = distributionOf(rows).bestRow;
  HitCounts brute{};
  for (auto _ : state) {
    brute = bruteBestHits(bits, all49(), 6);
    benchmark::DoNotOptimize(brute);
  }
  if (brute != fast) state.SkipWithError("brute force and fast path differ");
  state.counters["Sechser"] = static_cast<double>(brute[6]);
  state.counters["unter3"] = static_cast<double>(brute[0] + brute[1] + brute[2]);
}
BENCHMARK(BM_Distribution176BruteForce)->Unit(benchmark::kMillisecond)->Iterations(2);

// The full system of 15 numbers: 5005 rows, the largest system the program builds.
std::vector<LottoRow> fullSystem15() { return fullSystemOf({1, 2, 5, 9, 10, 13, 21, 22, 28, 30, 33, 38, 41, 46, 49}); }

// Every eighth row of it, as version 1 of the reduced system keeps them: holes to find.
std::vector<LottoRow> reduced15() {
  std::vector<LottoRow> kept;
  const auto full = fullSystem15();
  for (std::size_t i = 0; i + 8 <= full.size(); i += 8) kept.push_back(full[i]);
  return kept;
}

Count coveredSum(const GuaranteeMatrix& g) {
  Count sum = 0;
  for (int m = 3; m <= 6; ++m)
    for (int t = 2; t <= m; ++t) sum += g.covered[m][t];
  return sum;
}

void matrixFast(benchmark::State& state, const std::vector<LottoRow>& rows) {
  GuaranteeMatrix g;
  for (auto _ : state) {
    g = guaranteeMatrix(rows);
    benchmark::DoNotOptimize(g);
  }
  state.counters["abgedeckt"] = static_cast<double>(coveredSum(g));
}

void matrixBrute(benchmark::State& state, const std::vector<LottoRow>& rows) {
  const auto bits = rowBits(rows);
  const auto pool = poolOf(rows);
  Count sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (int m = 3; m <= 6; ++m) {
      const HitCounts best = bruteBestHits(bits, pool, m);
      for (int t = 2; t <= m; ++t)
        for (int h = t; h <= m; ++h) sum += best[static_cast<std::size_t>(h)];
    }
    benchmark::DoNotOptimize(sum);
  }
  if (sum != coveredSum(guaranteeMatrix(rows))) state.SkipWithError("brute force and fast path differ");
  state.counters["abgedeckt"] = static_cast<double>(sum);
}

void BM_MatrixFull15(benchmark::State& state) { matrixFast(state, fullSystem15()); }
void BM_MatrixFull15BruteForce(benchmark::State& state) { matrixBrute(state, fullSystem15()); }
void BM_MatrixReduced15(benchmark::State& state) { matrixFast(state, reduced15()); }
void BM_MatrixReduced15BruteForce(benchmark::State& state) { matrixBrute(state, reduced15()); }
BENCHMARK(BM_MatrixFull15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixFull15BruteForce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixReduced15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixReduced15BruteForce)->Unit(benchmark::kMillisecond);

// Every draw of the public record (datum;ziehung;z1..z6;superzahl), dist/history/ziehungen-6aus49.csv
// or the file QUINTOB2_ZIEHUNGEN names.
std::vector<HistoryDraw> recordedDraws() {
  const char* named = std::getenv("QUINTOB2_ZIEHUNGEN");
  std::ifstream in(named != nullptr && *named != '\0' ? named : QUINTOB2_DATA_FILE);
  std::vector<HistoryDraw> draws;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string field;
    HistoryDraw d{std::stoi(line.substr(0, 4)), static_cast<int>(draws.size()) + 1, {}};
    std::getline(fields, field, ';');
    std::getline(fields, field, ';');
    for (int& x : d.numbers) {
      std::getline(fields, field, ';');
      x = std::stoi(field);
    }
    draws.push_back(d);
  }
  return draws;
}

void BM_Backtest176(benchmark::State& state) {
  const auto rows = rows176();
  const auto draws = recordedDraws();
  if (draws.empty()) state.SkipWithError("no draw record (QUINTOB2_ZIEHUNGEN)");
  Backtest b;
  for (auto _ : state) {
    b = backtestOf(rows, draws);
    benchmark::DoNotOptimize(b);
  }
  state.counters["Ziehungen"] = static_cast<double>(draws.size());
  state.counters["Dreier"] = static_cast<double>(b.winningRows[3]);
}
BENCHMARK(BM_Backtest176)->Unit(benchmark::kMillisecond);

// Each row's numbers looked up one by one in each draw's numbers.
void BM_Backtest176BruteForce(benchmark::State& state) {
  const auto rows = rows176();
  const auto draws = recordedDraws();
  if (draws.empty()) state.SkipWithError("no draw record (QUINTOB2_ZIEHUNGEN)");
  HitCounts winning{};
  for (auto _ : state) {
    winning = {};
    for (const HistoryDraw& d : draws)
      for (const LottoRow& r : rows) {
        int hits = 0;
        for (int x : r) hits += static_cast<int>(std::count(d.numbers.begin(), d.numbers.end(), x));
        ++winning[static_cast<std::size_t>(hits)];
      }
    benchmark::DoNotOptimize(winning);
  }
  if (winning != backtestOf(rows, draws).winningRows) state.SkipWithError("brute force and fast path differ");
  state.counters["Ziehungen"] = static_cast<double>(draws.size());
  state.counters["Dreier"] = static_cast<double>(winning[3]);
}
BENCHMARK(BM_Backtest176BruteForce)->Unit(benchmark::kMillisecond);

// Systems of every size as the companion analyses them: the rows streamed from the row source
// into the tables, then the guarantee matrix, the distribution and the backtest over the
// public record, all three from the one build. Beside each full system its direct count, and
// beside the systems of 8 and 15 numbers a brute force of their guarantee matrix; each pair
// must give the same figures. peak_MiB is the process's peak resident memory during the case
// (the peak is reset before it, /proc/self/clear_refs).
struct SizeCase {
  int numbers;
  bool filtered;  // at most two numbers of each decade per row
  int version;    // of the reduced system, 0 for the full one
};

RowLimits limitsOf(const SizeCase& c) {
  RowLimits limits;
  if (c.filtered) limits.decade = {2, 2, 2, 2, 2};
  return limits;
}

// The 15 numbers of the benchmarks above, else 1 ... n.
std::vector<int> numbersOf(const SizeCase& c) {
  if (c.numbers == 15) return {1, 2, 5, 9, 10, 13, 21, 22, 28, 30, 33, 38, 41, 46, 49};
  std::vector<int> pool(static_cast<std::size_t>(c.numbers));
  for (int i = 0; i < c.numbers; ++i) pool[static_cast<std::size_t>(i)] = i + 1;
  return pool;
}

RowStream engineRows(const SizeCase& c) {
  const std::vector<int> pool = numbersOf(c);
  return [c, pool](const RowSink& sink) {
    RowBatcher batch(sink);
    const RowPool rowPool(pool);
    if (c.version != 0)
      runReducedRows(rowPool, limitsOf(c), c.version, batch);
    else
      runRows(rowPool, limitsOf(c), batch);
    batch.flush();
  };
}

// Large blocks straight from and back to the system, so that a case starts from what the
// process holds and not from what the one before left in the heap.
void resetPeakMemory() {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// What a case reports, to compare one way with the other.
struct Figures {
  GuaranteeMatrix matrix;
  Distribution distribution;
  HitCounts winning{};
  bool operator==(const Figures& o) const {
    return matrix.covered == o.matrix.covered && distribution.bestRow == o.distribution.bestRow &&
           distribution.winningRows == o.distribution.winningRows && winning == o.winning;
  }
};

Figures figuresOf(const SystemTables& t, const std::vector<HistoryDraw>& draws) {
  return {t.guarantees(), t.distribution(), t.backtest(draws).winningRows};
}

void BM_Tables(benchmark::State& state, SizeCase c) {
  const auto draws = recordedDraws();
  const RowStream rows = engineRows(c);
  resetPeakMemory();
  Count count = 0;
  for (auto _ : state) {
    const SystemTables t(rows);
    const Figures f = figuresOf(t, draws);
    benchmark::DoNotOptimize(f);
    count = t.rows();
  }
  state.counters["rows"] = static_cast<double>(count);
  state.counters["peak_MiB"] = peakMiB();
}

void BM_Counted(benchmark::State& state, SizeCase c) {
  const auto draws = recordedDraws();
  const std::vector<int> pool = numbersOf(c);
  resetPeakMemory();
  Figures f;
  for (auto _ : state) {
    f = figuresOf(SystemTables::fullSystem(pool), draws);
    benchmark::DoNotOptimize(f);
  }
  state.counters["rows"] = static_cast<double>(binomial(c.numbers, 6));
  state.counters["peak_MiB"] = peakMiB();
  if (!(f == figuresOf(SystemTables(engineRows(c)), draws))) state.SkipWithError("direct count and tables differ");
}

void BM_MatrixBruteForce(benchmark::State& state, SizeCase c) {
  std::vector<LottoRow> rows;
  engineRows(c)([&](RowBatch batch) { rows.insert(rows.end(), batch.begin(), batch.end()); });
  resetPeakMemory();
  matrixBrute(state, rows);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["peak_MiB"] = peakMiB();
}

constexpr SizeCase kFull8{8, false, 0}, kFull15{15, false, 0}, kFull20{20, false, 0}, kFull30{30, false, 0},
    kFull40{40, false, 0}, kFull49{49, false, 0};
constexpr SizeCase kFiltered15{15, true, 0}, kFiltered30{30, true, 0}, kFiltered49{49, true, 0};
constexpr SizeCase kReduced15{15, false, 1}, kReduced30{30, false, 1}, kReduced49{49, false, 1};

BENCHMARK_CAPTURE(BM_Tables, full8, kFull8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Counted, full8, kFull8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatrixBruteForce, full8, kFull8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, full15, kFull15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Counted, full15, kFull15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatrixBruteForce, full15, kFull15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, full20, kFull20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Counted, full20, kFull20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, full30, kFull30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Counted, full30, kFull30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, full40, kFull40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Counted, full40, kFull40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, full49, kFull49)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Counted, full49, kFull49)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, filtered15, kFiltered15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatrixBruteForce, filtered15, kFiltered15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, filtered30, kFiltered30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, filtered49, kFiltered49)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, reduced15, kReduced15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatrixBruteForce, reduced15, kReduced15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, reduced30, kReduced30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tables, reduced49, kReduced49)->Unit(benchmark::kMillisecond);

}  // namespace
