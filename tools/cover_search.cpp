// The builder's searches run on their own, for the designs stored as tables: finds rows of k
// numbers over the indices 0..v-1 that give "t wenn m" and prints them, one row a line, the
// indices separated by blanks; the size and the settings go to stderr.
//   cover_search [--from FILE] V T M [SECONDS [THREADS [SEED [KIND [K]]]]]
// --from: the searches row by row begin from the rows of FILE (a table's format, "-": standard
// input), a system without holes, instead of a greedy one.
// THREADS: searches side by side; -N: N searches taking turns on one thread (as the builder's
// searches side by side, but the same rows on every run with a step budget).
// KIND: mix (the builder's own), annealing, tabu, orbits-fixing-one, orbits-of-all, or
// orbits:C,L (the orbit search under C cycles of L numbers, the rest fixed); groups3-KIND is
// KIND over the builder's start of 4 wenn 6 (the numbers in groups of three, a row of every two
// groups), whose rows stay. Built with
// the benchmarks (make bench): build/bench/tools/cover_search. A stored table names the line
// that found it; with one thread and a step budget instead of a time (SECONDS negative: -steps)
// the rows are the same on every run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/builder/guarantee_search.h"
#include "core/builder/system_builder.h"

using namespace core;

namespace {

bool kindOf(const char* name, SearchKind& kind, CyclicGroup& group) {
  if (std::strncmp(name, "orbits:", std::strlen("orbits:")) == 0) {
    kind = SearchKind::orbits;
    return std::sscanf(name + std::strlen("orbits:"), "%d,%d", &group.cycles, &group.length) == 2;
  }
  const struct {
    const char* name;
    SearchKind kind;
  } kinds[] = {{"mix", SearchKind::mix},
               {"annealing", SearchKind::annealing},
               {"tabu", SearchKind::tabu},
               {"orbits-fixing-one", SearchKind::orbitsFixingOne},
               {"orbits-of-all", SearchKind::orbitsOfAll}};
  for (const auto& k : kinds)
    if (std::strcmp(k.name, name) == 0) return kind = k.kind, true;
  return false;
}

// Rows of indices, one a line, blanks between; lines beginning with '#' and empty ones skipped.
bool readRows(const char* path, int v, std::vector<RowBits>& rows) {
  FILE* in = std::strcmp(path, "-") == 0 ? stdin : std::fopen(path, "r");
  if (in == nullptr) return false;
  constexpr int kLine = 256;
  char line[kLine];
  bool ok = true;
  while (ok && std::fgets(line, kLine, in) != nullptr) {
    if (line[0] == '#') continue;
    RowBits row = 0;
    for (char* at = line; ok;) {
      char* end = nullptr;
      const long index = std::strtol(at, &end, 10);
      if (end == at) break;
      ok = index >= 0 && index < v;
      if (ok) row |= RowBits{1} << index;
      at = end;
    }
    if (row != 0) rows.push_back(row);
  }
  if (in != stdin) std::fclose(in);
  return ok && !rows.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const char* from = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "--from") == 0) {
    from = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: cover_search [--from FILE] V T M [SECONDS|-STEPS [THREADS [SEED [KIND [K]]]]]\n");
    return 2;
  }
  CoverProblem problem{std::atoi(argv[1]), argc > 8 ? std::atoi(argv[8]) : 6, std::atoi(argv[2]), std::atoi(argv[3])};
  const double budget = argc > 4 ? std::atof(argv[4]) : 60;
  const int threadsGiven = argc > 5 ? std::atoi(argv[5]) : 1;
  const bool inTurns = threadsGiven < 0;
  const int threads = inTurns ? -threadsGiven : threadsGiven;
  const std::uint64_t seed = argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 1;
  SearchKind kind = SearchKind::mix;
  CyclicGroup group;
  const char* kindName = argc > 7 ? argv[7] : "mix";
  constexpr const char* kGroupsPrefix = "groups3-";
  std::vector<RowBits> start;
  if (std::strncmp(kindName, kGroupsPrefix, std::strlen(kGroupsPrefix)) == 0) {
    kindName += std::strlen(kGroupsPrefix);
    start = groupStartRows(problem.v);
  }
  if (!coverSearchFits(problem) || threads < 1 || !kindOf(kindName, kind, group)) {
    std::fprintf(stderr, "cover_search: no such search\n");
    return 2;
  }
  SearchLimits limits;
  limits.target = lowerBoundOf(problem.v, problem.k, problem.t, problem.m);  // proven the fewest: done
  if (budget < 0)
    limits.steps = static_cast<std::uint64_t>(-budget);
  else
    limits.deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(budget));
  std::vector<RowBits> begin;
  if (from != nullptr && (!start.empty() || !readRows(from, problem.v, begin) || coverHoles(problem, begin) != 0)) {
    std::fprintf(stderr, "cover_search: %s: no system without holes for this case\n", from);
    return 2;
  }
  SearchProgress progress;
  const std::vector<RowBits> rows =
      searchCover(problem, start, threads, seed, limits, progress, kind, group, inTurns, begin);
  for (RowBits row : rows) {
    std::string line;
    for (int i = 0; i < problem.v; ++i)
      if (row >> i & 1) line += (line.empty() ? "" : " ") + std::to_string(i);
    std::printf("%s\n", line.c_str());
  }
  // The steps of the last walk: on one thread, that budget (-STEPS) gives the same rows again.
  std::fprintf(stderr, "%zu rows, %llu holes: v=%d k=%d t=%d m=%d budget=%g threads=%d%s seed=%llu steps=%llu\n",
               rows.size(), static_cast<unsigned long long>(coverHoles(problem, rows)), problem.v, problem.k, problem.t,
               problem.m, budget, threads, inTurns ? " in turns" : "", static_cast<unsigned long long>(seed),
               static_cast<unsigned long long>(progress.steps.load()));
  return 0;
}
