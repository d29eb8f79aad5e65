// The analysis of a system beside a brute force of every draw against every row, each pair on
// the same system so that the counts can be compared in the same run: the distribution of the
// 176 rows over all draws of 6 of 49, the guarantee matrix of 15 numbers, and the backtest of
// the 176 rows over every draw of the public record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/rows176_system.h"
#include "core/system_analysis.h"
#include "support/full_system_rows.h"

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
    drawn[static_cast<std::size_t>(k) + 1] = drawn[static_cast<std::size_t>(k)] | Bits{1} << pool[static_cast<std::size_t>(at[static_cast<std::size_t>(k)])];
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

}  // namespace
