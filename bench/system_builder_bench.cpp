// The system builder against the published sizes: for each case the rows found within the
// time budget on one core and on all cores, beside the greedy start alone (one step: the
// reference the local search improves on), the lower bound and the best published size.
// Run with --benchmark_filter to pick cases; each case runs once.
#include <benchmark/benchmark.h>

#include <thread>

#include "core/builder/system_builder.h"

using namespace core;

namespace {

std::vector<int> firstNumbers(int v) {
  std::vector<int> numbers;
  for (int x = 1; x <= v; ++x) numbers.push_back(x);
  return numbers;
}

// args: numbers, t, m, threads (0: all cores), seconds (0: the greedy start alone)
void buildToGuarantee(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0)), t = static_cast<int>(state.range(1)),
            m = static_cast<int>(state.range(2));
  BuildRequest request;
  request.numbers = firstNumbers(v);
  request.t = t;
  request.m = m;
  request.threads =
      state.range(3) == 0 ? static_cast<int>(std::thread::hardware_concurrency()) : static_cast<int>(state.range(3));
  request.seconds = static_cast<double>(state.range(4));
  request.steps = state.range(4) == 0 ? 1 : 0;
  request.seed = 1;
  BuiltSystem built;
  for (auto _ : state) built = buildSystem(request);
  state.counters["rows"] = static_cast<double>(built.rows.size());
  state.counters["lower_bound"] = built.lowerBound;
  state.counters["published"] = built.published ? built.published->rows : 0;
  state.counters["threads"] = request.threads;
  state.SetLabel(built.method);
}

constexpr int kAllCores = 0, kOneCore = 1;
constexpr int kBudget = 10, kLongBudget = 60, kGreedyOnly = 0;

void cases(benchmark::internal::Benchmark* b) {
  b->ArgNames({"v", "t", "m", "threads", "s"});
  const std::vector<std::array<int, 3>> headline = {{12, 3, 3}, {10, 4, 4}, {12, 5, 5}, {22, 3, 3},
                                                    {27, 3, 4}, {26, 3, 4}, {18, 4, 6}};
  for (const auto& [v, t, m] : headline)
    for (int threads : {kOneCore, kAllCores})
      for (int seconds : {kGreedyOnly, kBudget}) b->Args({v, t, m, threads, seconds});
  for (int v : {49, 48}) b->Args({v, 3, 6, kAllCores, kLongBudget});
  const std::vector<std::array<int, 2>> guarantees = {{3, 3}, {3, 4}, {4, 4}, {4, 5}, {3, 6}, {4, 6}, {5, 6}};
  for (int v : {10, 16, 22})
    for (const auto& [t, m] : guarantees)
      for (int threads : {kOneCore, kAllCores}) b->Args({v, t, m, threads, kBudget});
}

BENCHMARK(buildToGuarantee)->Apply(cases)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
