// Importing the project's public draw records: into an empty drive, and again into a drive that
// holds them already (goal: no file written). The reference beside them stores the same draws
// one by one through the program's own append, as typing them in with "Neue Ziehung" would.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "companion/tool.h"
#include "core/history/draw_archive.h"
#include "state/text_files.h"

using namespace core;
using namespace state;
using namespace companion;

namespace fs = std::filesystem;

namespace {

const std::string kHistory = QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv";

// A drive C: as the installer leaves it, without the distributed years' draws.
struct BenchDrive {
  BenchDrive() {
    root = fs::temp_directory_path() /
           ("quintob2-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    for (const DrawDirectory& d : kDrawDirectories) {
      fs::create_directories(root / "quintob2" / d.name);
      for (int y = d.firstYear; y <= 2030; ++y) std::ofstream(root / "quintob2" / d.name / std::to_string(y));
    }
  }
  ~BenchDrive() { fs::remove_all(root); }
  fs::path root;
};

int importInto(const fs::path& drive) {
  std::ostringstream out, err;
  ToolRun run{out, err, drive};
  return runTool({"import", kHistory}, run);
}

// Inode and modification time of every year file: a rewritten file shows as a new inode.
std::map<std::string, std::pair<ino_t, long>> fileIdentities(const fs::path& drive) {
  std::map<std::string, std::pair<ino_t, long>> ids;
  for (const auto& e : fs::recursive_directory_iterator(drive)) {
    struct stat st {};
    ::stat(e.path().c_str(), &st);
    ids[e.path().string()] = {st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000L};
  }
  return ids;
}

void BM_ImportIntoEmptyDrive(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto drive = std::make_unique<BenchDrive>();
    state.ResumeTiming();
    if (importInto(drive->root) != kDone) state.SkipWithError("import failed");
    state.PauseTiming();
    drive.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportIntoEmptyDrive)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RepeatedImport(benchmark::State& state) {
  BenchDrive drive;
  importInto(drive.root);
  const auto before = fileIdentities(drive.root);
  for (auto _ : state)
    if (importInto(drive.root) != kDone) state.SkipWithError("import failed");
  int written = 0;
  const auto after = fileIdentities(drive.root);
  for (const auto& [name, id] : after) written += before.count(name) == 0 || before.at(name) != id;
  state.counters["files_written"] = written;
}
BENCHMARK(BM_RepeatedImport)->Unit(benchmark::kMillisecond)->Iterations(20);

// Reference: every draw appended on its own, as the program stores a typed draw.
void BM_ReferenceAppendDrawByDraw(benchmark::State& state) {
  std::ifstream in(kHistory);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const DrawArchive archive = readDrawArchive(bytes.str());
  for (auto _ : state) {
    state.PauseTiming();
    auto drive = std::make_unique<BenchDrive>();
    state.ResumeTiming();
    for (std::size_t d = 0; d < archive.years.size(); ++d)
      for (const auto& [year, draws] : archive.years[d])
        for (const auto& [week, draw] : draws)
          appendRecord(drive->root / "quintob2" / kDrawDirectories[d].name / std::to_string(year),
                       drawRecord(draw.numbers));
    state.PauseTiming();
    drive.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReferenceAppendDrawByDraw)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
