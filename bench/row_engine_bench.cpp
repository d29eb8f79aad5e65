// The row source against the limit: a bare nested-loop enumeration of every row, the core's
// filtered row source and a naive check of every whole row, over 15 and all 49 numbers with
// permissive, restrictive and typical limits. Every case hands each row to the same sink
// (count it, keep the row observable). The accepted counts are checked against the naive
// check in the same run. The program's own counting run ("Rechnen") is measured as well,
// headless on the scripted console.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menus.h"
#include "console/scripted_console.h"
#include "core/systems/row_source.h"
#include "filters/system_numbers.h"
#include "full_system/full_system_run.h"
#include "run/row_engine.h"
#include "state/program.h"

using namespace console;
using namespace core;
using namespace state;
using namespace run;
using namespace filters;
using namespace full_system;
using namespace app;

namespace {

const std::vector<int> k15{1, 2, 5, 9, 10, 13, 21, 22, 28, 30, 33, 38, 41, 46, 49};

std::vector<int> all49() {
  std::vector<int> v(49);
  for (int i = 0; i < 49; ++i) v[static_cast<std::size_t>(i)] = i + 1;
  return v;
}

RowLimits permissive() { return RowLimits{}; }

// At most `perHalf` of each parity and half, `perDecade` per decade, `perEndDigit` per end digit.
RowLimits capped(int perHalf, int perDecade, int perEndDigit) {
  RowLimits l;
  l.even = l.odd = l.low = l.high = perHalf;
  l.decade.fill(perDecade);
  l.endDigit.fill(perEndDigit);
  return l;
}
RowLimits restrictive() { return capped(3, 2, 1); }
RowLimits typical() { return capped(4, 2, 2); }

// What every case does with a row: count it and let the compiler see it used.
struct CountingSink {
  std::int64_t rows = 0;
  void operator()(const LottoRow& row) {
    ++rows;
    benchmark::DoNotOptimize(row);
  }
};

// Every row of the pool in lexicographic order; `check` decides which reach the sink.
template <class Check>
void nestedLoops(const std::vector<int>& pool, CountingSink& sink, Check check) {
  const int n = static_cast<int>(pool.size());
  LottoRow row{};
  auto at = [&](int i) { return pool[static_cast<std::size_t>(i)]; };
  for (int a = 0; a < n - 5; ++a) {
    row[0] = at(a);
    for (int b = a + 1; b < n - 4; ++b) {
      row[1] = at(b);
      for (int c = b + 1; c < n - 3; ++c) {
        row[2] = at(c);
        for (int d = c + 1; d < n - 2; ++d) {
          row[3] = at(d);
          for (int e = d + 1; e < n - 1; ++e) {
            row[4] = at(e);
            for (int f = e + 1; f < n; ++f) {
              row[5] = at(f);
              if (check(row)) sink(row);
            }
          }
        }
      }
    }
  }
}

// The naive count of a pool and limits, computed once per process.
std::int64_t naiveCount(const std::vector<int>& pool, const RowLimits& limits) {
  static std::map<std::pair<std::vector<int>, std::string>, std::int64_t> known;
  std::string key;
  for (int c = 0; c < row_classes::kCount; ++c) key += std::to_string(row_classes::limitOf(limits, c)) + " ";
  auto [it, fresh] = known.try_emplace({pool, key}, 0);
  if (fresh) {
    CountingSink sink;
    nestedLoops(pool, sink, [&](const LottoRow& row) { return rowWithinLimits(row, limits); });
    it->second = sink.rows;
  }
  return it->second;
}

// Rows handed on per run, exact, and whether they agree with the naive check.
void report(benchmark::State& state, std::int64_t rows, std::int64_t expected) {
  if (rows != expected)
    state.SkipWithError(("rows " + std::to_string(rows) + " != naive " + std::to_string(expected)).c_str());
  state.SetLabel("rows=" + std::to_string(rows));
}

void bare(benchmark::State& state, const std::vector<int>& pool) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    CountingSink sink;
    nestedLoops(pool, sink, [](const LottoRow&) { return true; });
    rows = sink.rows;
  }
  report(state, rows, naiveCount(pool, permissive()));
}

void core(benchmark::State& state, const std::vector<int>& numbers, RowLimits (*limits)()) {
  const RowPool pool(numbers);
  const RowLimits l = limits();
  std::int64_t rows = 0, candidates = 0;
  for (auto _ : state) {
    CountingSink sink;
    candidates = runRows(pool, l, sink).candidates;
    rows = sink.rows;
  }
  report(state, rows, naiveCount(numbers, l));
  state.SetLabel("rows=" + std::to_string(rows) + " candidates=" + std::to_string(candidates));
}

void naive(benchmark::State& state, const std::vector<int>& pool, RowLimits (*limits)()) {
  const RowLimits l = limits();
  std::int64_t rows = 0;
  for (auto _ : state) {
    CountingSink sink;
    nestedLoops(pool, sink, [&](const LottoRow& row) { return rowWithinLimits(row, l); });
    rows = sink.rows;
  }
  report(state, rows, naiveCount(pool, l));
}

// The program's counting run: run box, grid, frequencies, counters and keyboard polls.
struct Bench {
  ScriptedConsole console;
  Program p{console, std::filesystem::temp_directory_path()};
};

void program(benchmark::State& state, const std::vector<int>& numbers, RowLimits (*limits)()) {
  auto b = std::make_unique<Bench>();
  b->console.pollEvery = 2048;  // as often as the terminal polls
  Program& p = b->p;
  initialiseTables(p);
  for (int x = 1; x <= 49; ++x) p.parityFlags[x % 2 == 0 ? kEvenRow : kOddRow][static_cast<std::size_t>(x)] = 1;
  for (int x : numbers) p.ui.numberMarks[static_cast<std::size_t>(x)] = 1;
  const int m = static_cast<int>(numbers.size());
  p.set.fullRowCount = fullRowCountOf(m);
  storeSystemNumbers(p, m);
  const RowLimits l = limits();
  ProbabilityValues& v = p.values;
  v.evenValue = std::min(v.evenValue, l.even);
  v.oddValue = std::min(v.oddValue, l.odd);
  v.lowValue = std::min(v.lowValue, l.low);
  v.highValue = std::min(v.highValue, l.high);
  for (std::size_t d = 0; d < 5; ++d) v.decadeValue[d] = std::min(v.decadeValue[d], l.decade[d]);
  for (std::size_t e = 0; e < 10; ++e) v.endDigitValue[e] = std::min(v.endDigitValue[e], l.endDigit[e]);
  for (auto _ : state) runFullSystem(p);
  report(state, p.run.acceptedCount, naiveCount(numbers, l));
}

void BM_Bare15(benchmark::State& s) { bare(s, k15); }
void BM_Core15Permissive(benchmark::State& s) { core(s, k15, permissive); }
void BM_Core15Restrictive(benchmark::State& s) { core(s, k15, restrictive); }
void BM_Core15Typical(benchmark::State& s) { core(s, k15, typical); }
void BM_Naive15Permissive(benchmark::State& s) { naive(s, k15, permissive); }
void BM_Naive15Restrictive(benchmark::State& s) { naive(s, k15, restrictive); }
void BM_Naive15Typical(benchmark::State& s) { naive(s, k15, typical); }
void BM_Bare49(benchmark::State& s) { bare(s, all49()); }
void BM_Core49Permissive(benchmark::State& s) { core(s, all49(), permissive); }
void BM_Core49Restrictive(benchmark::State& s) { core(s, all49(), restrictive); }
void BM_Core49Typical(benchmark::State& s) { core(s, all49(), typical); }
void BM_Naive49Permissive(benchmark::State& s) { naive(s, all49(), permissive); }
void BM_Naive49Restrictive(benchmark::State& s) { naive(s, all49(), restrictive); }
void BM_Naive49Typical(benchmark::State& s) { naive(s, all49(), typical); }
void BM_Program15Permissive(benchmark::State& s) { program(s, k15, permissive); }
void BM_Program49Permissive(benchmark::State& s) { program(s, all49(), permissive); }
void BM_Program49Typical(benchmark::State& s) { program(s, all49(), typical); }

}  // namespace

BENCHMARK(BM_Bare15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Core15Permissive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Core15Restrictive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Core15Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Naive15Permissive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Naive15Restrictive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Naive15Typical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare49)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Core49Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Core49Restrictive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Core49Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Naive49Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Naive49Restrictive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Naive49Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Program15Permissive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Program49Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Program49Typical)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
