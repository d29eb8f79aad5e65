// One case of the system builder's grid: the rows after the short and after the long budget
// of one run (the searches do not plan by the clock, so the best system at the short mark is
// what a run of that length returns), the lower bound, the best published size with its
// source and the way the rows were built. Prints one line, fields separated by '|':
//   v|t|m|threads|lower bound|published|source|rows at short|rows at long|seconds|method
// bench/system_builder_grid.sh runs the whole grid with it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/builder/system_builder.h"

using namespace core;

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s v t m threads long-seconds [short-seconds] [seed]\n", argv[0]);
    return 2;
  }
  const int v = std::atoi(argv[1]), t = std::atoi(argv[2]), m = std::atoi(argv[3]), threads = std::atoi(argv[4]);
  const double longSeconds = std::atof(argv[5]);
  const double shortSeconds = argc > 6 ? std::atof(argv[6]) : 10.0;
  BuildRequest request;
  for (int x = 1; x <= v; ++x) request.numbers.push_back(x);
  request.t = t;
  request.m = m;
  request.threads = threads;
  request.seconds = longSeconds;
  request.seed = argc > 7 ? std::strtoull(argv[7], nullptr, 10) : 1;
  const auto started = std::chrono::steady_clock::now();
  int atShort = 0;
  request.progress = [&](const BuildStatus& status) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (elapsed <= shortSeconds) atShort = status.rows;
  };
  const BuiltSystem built = buildSystem(request);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const int rows = static_cast<int>(built.rows.size());
  // A run that ended before the short mark returned its rows by then. The progress tells the
  // rows of a search over all the numbers only: where a design was taken, it was there before
  // the search began and the search did not beat it, so it is the figure at the mark too; for a
  // composition the figure at the mark is not known and the final one stands in for it.
  const bool searched =
      built.method.find("lokale Suche") != std::string::npos && !built.method.starts_with("Zerlegung");
  if (seconds <= shortSeconds || atShort == 0 || !searched) atShort = rows;
  std::printf("%d|%d|%d|%d|%d|%d|%s|%d|%d|%.1f|%s\n", v, t, m, threads, built.lowerBound,
              built.published ? built.published->rows : 0, built.published ? built.published->source : "", atShort,
              rows, seconds, built.method.c_str());
  return 0;
}
