// The row engine headless on the scripted console: counting runs ("Rechnen") over 15 and over
// all 49 numbers, with permissive and with restrictive values, against a naive engine that
// checks every row from scratch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "console/scripted_console.h"
#include "filters/system_numbers.h"
#include "app/menus.h"
#include "full_system/row_engine.h"
#include "state/program.h"

namespace {

struct Bench {
  ScriptedConsole console;
  Program p{console, std::filesystem::temp_directory_path()};
};

// A saved set with the values a save gives it (the largest the set allows).
std::unique_ptr<Bench> makeBench(const std::vector<int>& numbers) {
  auto b = std::make_unique<Bench>();
  Program& p = b->p;
  initialiseTables(p);
  for (int x = 1; x <= 49; ++x) p.parityFlags[x % 2 == 0 ? kEvenRow : kOddRow][static_cast<std::size_t>(x)] = 1;
  for (int x : numbers) p.ui.numberMarks[static_cast<std::size_t>(x)] = 1;
  const int m = static_cast<int>(numbers.size());
  p.set.fullRowCount = fullRowCountOf(m);
  storeSystemNumbers(p, m);
  return b;
}

const std::vector<int> k15{1, 2, 5, 9, 10, 13, 21, 22, 28, 30, 33, 38, 41, 46, 49};

std::vector<int> all49() {
  std::vector<int> v(49);
  for (int i = 0; i < 49; ++i) v[static_cast<std::size_t>(i)] = i + 1;
  return v;
}

// Restrictive for 15 numbers: at most two per decade and one per end digit, three of each
// parity and half.
void restrictive(Program& p) {
  ProbabilityValues& v = p.values;
  v.evenValue = v.oddValue = v.lowValue = v.highValue = 3;
  for (int d = 0; d < 5; ++d) v.decadeValue[static_cast<std::size_t>(d)] = std::min(v.decadeValue[static_cast<std::size_t>(d)], 2);
  for (int e = 0; e < 10; ++e) v.endDigitValue[static_cast<std::size_t>(e)] = std::min(v.endDigitValue[static_cast<std::size_t>(e)], 1);
}

// A typical filter over all numbers: two per decade, two per end digit, four of each parity
// and half.
void typical(Program& p) {
  ProbabilityValues& v = p.values;
  v.evenValue = v.oddValue = v.lowValue = v.highValue = 4;
  for (int d = 0; d < 5; ++d) v.decadeValue[static_cast<std::size_t>(d)] = 2;
  for (int e = 0; e < 10; ++e) v.endDigitValue[static_cast<std::size_t>(e)] = 2;
}

// The naive engine: every row of the full system, its classes counted from scratch, the same
// acceptance as the real engine (frequencies, marks, counter on the screen, page row).
class NaiveRun {
 public:
  explicit NaiveRun(Program& p) : p_(p) {}
  void run() {
    resetRunOutputs(p_);
    const int n = p_.set.systemNumberCount;
    CandidateRow row{};
    std::array<int, 7> i{};
    for (i[1] = 1; i[1] <= n - 5; ++i[1])
      for (i[2] = i[1] + 1; i[2] <= n - 4; ++i[2])
        for (i[3] = i[2] + 1; i[3] <= n - 3; ++i[3])
          for (i[4] = i[3] + 1; i[4] <= n - 2; ++i[4])
            for (i[5] = i[4] + 1; i[5] <= n - 1; ++i[5])
              for (i[6] = i[5] + 1; i[6] <= n; ++i[6]) {
                for (int k = 1; k <= 6; ++k) row[static_cast<std::size_t>(k)] = p_.set.workNumbers[static_cast<std::size_t>(i[static_cast<std::size_t>(k)])];
                if (auto key = p_.console.pollKey(p_.screen); key && *key == "\x1b") return;
                if (passes(row)) accept(row);
              }
  }

 private:
  bool passes(const CandidateRow& row) const {
    const ProbabilityValues& v = p_.values;
    int low = 0, high = 0, even = 0, odd = 0;
    std::array<int, 5> decade{};
    std::array<int, 10> end{};
    for (int k = 1; k <= 6; ++k) {
      int x = row[static_cast<std::size_t>(k)];
      (x < 25 ? low : high)++;
      even += p_.parityFlags[kEvenRow][static_cast<std::size_t>(x)];
      odd += p_.parityFlags[kOddRow][static_cast<std::size_t>(x)];
      ++decade[static_cast<std::size_t>(x / 10)];
      ++end[static_cast<std::size_t>(x % 10)];
    }
    if (low > v.lowValue || high > v.highValue || even > v.evenValue || odd > v.oddValue) return false;
    for (int d = 0; d < 5; ++d)
      if (decade[static_cast<std::size_t>(d)] > v.decadeValue[static_cast<std::size_t>(d)]) return false;
    for (int e = 0; e < 10; ++e)
      if (end[static_cast<std::size_t>(e)] > v.endDigitValue[static_cast<std::size_t>(e)]) return false;
    return true;
  }
  void accept(const CandidateRow& row) {
    RunState& r = p_.run;
    r.inRowMark.fill(0);
    for (int k = 1; k <= 6; ++k) {
      auto x = static_cast<std::size_t>(row[static_cast<std::size_t>(k)]);
      ++r.numberFrequency[x];
      r.inRowMark[x] = 1;
    }
    ++r.acceptedCount;
    printRunCount(p_, 5, 24, r.acceptedCount);
    putPageRow(p_, row);
  }
  Program& p_;
};

// Per run: accepted rows, rows of the full system, and the candidates actually built (one
// keyboard poll each).
void report(benchmark::State& state, const Bench& b) {
  state.counters["accepted"] = b.p.run.acceptedCount;
  state.counters["rows"] = static_cast<double>(b.p.set.fullRowCount);
  state.counters["candidates"] = static_cast<double>(b.console.polls) / static_cast<double>(state.iterations());
}

void engine(benchmark::State& state, const std::vector<int>& numbers, void (*values)(Program&)) {
  auto b = makeBench(numbers);
  if (values) values(b->p);
  for (auto _ : state) {
    runFullSystem(b->p);
    benchmark::DoNotOptimize(b->p.run.acceptedCount);
  }
  report(state, *b);
}

void naive(benchmark::State& state, const std::vector<int>& numbers, void (*values)(Program&)) {
  auto b = makeBench(numbers);
  if (values) values(b->p);
  for (auto _ : state) {
    NaiveRun(b->p).run();
    benchmark::DoNotOptimize(b->p.run.acceptedCount);
  }
  report(state, *b);
}

void BM_Engine15Permissive(benchmark::State& s) { engine(s, k15, nullptr); }
void BM_Engine15Restrictive(benchmark::State& s) { engine(s, k15, restrictive); }
void BM_Engine49Permissive(benchmark::State& s) { engine(s, all49(), nullptr); }
void BM_Engine49Typical(benchmark::State& s) { engine(s, all49(), typical); }
void BM_Naive15Restrictive(benchmark::State& s) { naive(s, k15, restrictive); }
void BM_Naive49Permissive(benchmark::State& s) { naive(s, all49(), nullptr); }
void BM_Naive49Typical(benchmark::State& s) { naive(s, all49(), typical); }

}  // namespace

BENCHMARK(BM_Engine15Permissive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine15Restrictive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Naive15Restrictive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine49Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Naive49Permissive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine49Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Naive49Typical)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
