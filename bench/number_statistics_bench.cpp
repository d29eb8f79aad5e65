// statistik over the whole public record (5,031 draws in 99 year files, pairs and triples
// included), beside a plain count that reads the same year files and only counts each number.
// Both read the year files in every iteration.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "companion/tool.h"
#include "core/history/draw_directories.h"
#include "core/history/year_files.h"
#include "core/statistics/number_statistics.h"

using namespace core;
using namespace companion;

namespace fs = std::filesystem;

namespace {

const std::string kHistory = QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv";

// A drive C: holding the whole public record, imported through the companion.
struct RecordDrive {
  RecordDrive() {
    root = fs::temp_directory_path() /
           ("quintob2-stats-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    for (const DrawDirectory& d : kDrawDirectories) fs::create_directories(root / "quintob2" / d.name);
    std::ostringstream out, err;
    ToolRun run{out, err, root};
    if (runTool({"import", kHistory}, run) != kDone) throw std::runtime_error("import failed: " + err.str());
  }
  ~RecordDrive() { fs::remove_all(root); }
  fs::path root;
};

const RecordDrive& recordDrive() {
  static const RecordDrive drive;
  return drive;
}

void runStatistik(benchmark::State& state, const std::vector<std::string>& args) {
  const RecordDrive& drive = recordDrive();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    ToolRun run{out, err, drive.root};
    if (runTool(args, run) != kDone) state.SkipWithError(err.str().c_str());
    bytes = out.str().size();
  }
  state.counters["bytes_out"] = static_cast<double>(bytes);
}

// Every table as text: numbers, 10 most and least frequent pairs and triples, classes, test.
void BM_Statistik(benchmark::State& state) { runStatistik(state, {"statistik"}); }
BENCHMARK(BM_Statistik)->Unit(benchmark::kMillisecond);

// Every pair and every triple ranked (1,176 and 18,424 each way), as CSV.
void BM_StatistikAllTriples(benchmark::State& state) {
  runStatistik(state, {"statistik", "--csv", "--tabelle", "drillinge", "--drillinge", "18424"});
}
BENCHMARK(BM_StatistikAllTriples)->Unit(benchmark::kMillisecond);

// The reference: the same year files read, each number's draws counted, nothing else.
void BM_PlainCount(benchmark::State& state) {
  const RecordDrive& drive = recordDrive();
  int draws = 0;
  for (auto _ : state) {
    std::array<int, kHighestNumber + 1> counts{};
    draws = 0;
    for (const DrawDirectory& d : kDrawDirectories)
      for (const YearFileRead& file : readYearFiles(drive.root / "quintob2" / d.name, d.firstYear)) {
        for (int week = 1; week <= file.contents.completeDraws(); ++week) {
          for (int x : file.contents.draw(week)) ++counts[static_cast<std::size_t>(x)];
          ++draws;
        }
      }
    benchmark::DoNotOptimize(counts);
  }
  state.counters["draws"] = draws;
}
BENCHMARK(BM_PlainCount)->Unit(benchmark::kMillisecond);

// The computation alone, on the draws in memory.
void BM_NumberStatisticsInMemory(benchmark::State& state) {
  const RecordDrive& drive = recordDrive();
  std::vector<LottoRow> draws;
  for (const DrawDirectory& d : kDrawDirectories)
    for (const YearFileRead& file : readYearFiles(drive.root / "quintob2" / d.name, d.firstYear))
      for (int week = 1; week <= file.contents.completeDraws(); ++week) draws.push_back(file.contents.draw(week));
  for (auto _ : state) benchmark::DoNotOptimize(numberStatisticsOf(draws));
  state.counters["draws"] = static_cast<double>(draws.size());
}
BENCHMARK(BM_NumberStatisticsInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
