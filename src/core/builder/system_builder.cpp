#include "core/builder/system_builder.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "core/builder/guarantee_search.h"
#include "core/builder/known_designs.h"
#include "core/systems/system_analysis.h"

namespace core {

namespace {

// Published sizes, by v, k, t, m. Coverings (t = m) from the La Jolla Covering Repository
// (C(v,k,t), ccrwest.org/cover.html) and the exact covering numbers C(v,k,k-1) of OEIS A066010;
// lotto designs (t < m) as published for 6 aus 49 and in the lotto-design tables of Li and
// van Rees (L(n,k,p,t)).
struct KnownCase {
  int v, k, t, m;
  PublishedSize size;
};
constexpr const char* kLaJolla = "La Jolla Covering Repository";
constexpr const char* kExactCovering = "OEIS A066010 (C(v,k,k-1), exakt)";
constexpr KnownCase kKnownCases[] = {
    {12, 6, 3, 3, {15, "La Jolla Covering Repository; Gordon, Patashnik, Petro: Minimum (12,6,3) covers"}},
    {10, 6, 4, 4, {20, kLaJolla}},
    {22, 6, 3, 3, {77, "Steiner-System S(3,6,22); La Jolla Covering Repository"}},
    {12, 6, 5, 5, {132, "Steiner-System S(5,6,12); OEIS A066010"}},
    {8, 6, 5, 5, {12, kExactCovering}},
    {9, 6, 5, 5, {30, kExactCovering}},
    {10, 6, 5, 5, {50, kExactCovering}},
    {13, 6, 5, 5, {245, kExactCovering}},
    {8, 5, 4, 4, {20, kExactCovering}},
    {9, 5, 4, 4, {30, kExactCovering}},
    {10, 5, 4, 4, {51, kExactCovering}},
    {11, 5, 4, 4, {66, kExactCovering}},
    {12, 5, 4, 4, {113, kExactCovering}},
    {8, 4, 3, 3, {14, kExactCovering}},
    {9, 4, 3, 3, {25, kExactCovering}},
    {10, 4, 3, 3, {30, kExactCovering}},
    {11, 4, 3, 3, {47, kExactCovering}},
    {12, 4, 3, 3, {57, kExactCovering}},
    {13, 4, 3, 3, {78, kExactCovering}},
    {8, 3, 2, 2, {11, kExactCovering}},
    {9, 3, 2, 2, {12, kExactCovering}},
    {10, 3, 2, 2, {17, kExactCovering}},
    {11, 3, 2, 2, {19, kExactCovering}},
    {12, 3, 2, 2, {24, kExactCovering}},
    {13, 3, 2, 2, {26, kExactCovering}},
    {18, 6, 4, 6, {42, "Li, van Rees: Lotto Design Tables, L(18,6,6,4)"}},
    {27, 6, 3, 4, {86, "L(27,6,4,3), Teil der 163 Reihen"}},
    {49, 6, 3, 6, {163, "L(49,6,6,3) = 77 + 86 Reihen (Li, van Rees: Lotto Design Tables)"}},
};

// A construction by its case.
struct Construction {
  int v, k, t, m;
  std::vector<RowBits> (*rows)();
  const char* name;
  bool oneFewer;  // also taken for v - 1 numbers (see designFor)
};
const Construction kConstructions[] = {
    {12, 6, 5, 5, steinerSystem5612, "Steiner-System S(5,6,12)", false},
    {22, 6, 3, 3, steinerSystem3622, "Steiner-System S(3,6,22)", false},
    {27, 6, 3, 4, lottoDesign27643, "Tabelle aus einer Suche mit Symmetrie", true},
};

const Construction* constructionFor(int v, int k, int t, int m) {
  for (const Construction& c : kConstructions)
    if (c.v == v && c.k == k && c.t == t && c.m == m) return &c;
  return nullptr;
}

// A design for the case: a construction, or the construction for one number more without that
// number (every m-set of the others is one of the larger design's, and a row that held the
// number takes the lowest one it lacks instead), less the rows then spare. Only where that was
// measured to beat the search: 26 numbers 3 wenn 4 in 85 rows against 97.
struct Design {
  std::vector<RowBits> rows;
  std::string name;
};
std::optional<Design> designFor(int v, int k, int t, int m) {
  if (const Construction* c = constructionFor(v, k, t, m)) return Design{c->rows(), c->name};
  const Construction* larger = constructionFor(v + 1, k, t, m);
  if (!larger || !larger->oneFewer) return std::nullopt;
  const RowBits dropped = RowBits{1} << v;
  std::vector<RowBits> rows;
  for (RowBits row : larger->rows()) {
    if (row & dropped) {
      row &= ~dropped;
      const RowBits lacking = ~row;
      row |= lacking & (~lacking + 1);  // the lowest number the row lacks
    }
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return Design{withoutSpareRows({v, k, t, m}, rows),
                std::string(larger->name) + ", ohne die " + std::to_string(v + 1) + ". Zahl"};
}

// A structured start that stays while the search adds its rows: the numbers in groups of
// `group` and a row for every two groups. It serves every m-set with t of its numbers in two
// groups, so the search only has the m-sets spread over many groups left. Kept for the cases
// where it was measured to beat the search alone (18 numbers 4 wenn 6: 42 rows against 51).
struct GroupStart {
  int v, k, t, m, group;
};
constexpr GroupStart kGroupStarts[] = {
    {18, 6, 4, 6, 3},
};

const GroupStart* groupStartFor(int v, int k, int t, int m) {
  for (const GroupStart& g : kGroupStarts)
    if (g.v == v && g.k == k && g.t == t && g.m == m) return &g;
  return nullptr;
}

std::vector<RowBits> groupStartRows(const GroupStart& g) {
  const RowBits one = (RowBits{1} << g.group) - 1;
  std::vector<RowBits> rows;
  for (int i = 0; i < g.v / g.group; ++i)
    for (int j = i + 1; j < g.v / g.group; ++j) rows.push_back(one << (i * g.group) | one << (j * g.group));
  return rows;
}

// The problem over indices 0..v-1 and how a solution of it is found.
struct Part {
  int v = 0, a = 0;  // numbers, and "t wenn a" over them
};
struct Plan {
  std::vector<Part> parts;  // one part: the whole problem
  int estimate = 0;
};

// A part's rows as published, built, or at least needed.
int estimateOf(int v, int k, int t, int m) {
  if (v <= k) return 1;
  if (const auto design = designFor(v, k, t, m)) return static_cast<int>(design->rows.size());
  if (auto known = publishedSize(v, k, t, m)) return known->rows;
  return lowerBoundOf(v, k, t, m);
}

// Whether the local search runs over the whole problem at its full speed.
bool quickSearch(int v, int k, int t, int m) {
  constexpr std::uint64_t kQuickEntries = 48'000'000, kQuickMSets = 4'000'000;
  return binomial(v, t) * binomial(v - t, m - t) <= kQuickEntries && binomial(v, m) <= kQuickMSets && v >= k;
}

// Two parts A and B: when m numbers are drawn, A holds a of them or B holds b of them as long
// as min(vA, a - 1) + min(vB, b - 1) < m (pigeonhole). A is a part with a construction or one
// row; B takes the largest b allowed.
std::optional<Plan> bestComposition(int v, int k, int t, int m) {
  std::optional<Plan> best;
  for (int vA = 1; vA < v; ++vA) {
    const int vB = v - vA;
    if (vB < k) continue;
    if (!constructionFor(vA, k, t, t)) continue;
    const int a = t;
    const int b = m - std::min(vA, a - 1);
    if (b < t || b > m || vB < b || !quickSearch(vB, k, t, b)) continue;
    Plan plan{{{vA, a}, {vB, b}}, estimateOf(vA, k, t, a) + estimateOf(vB, k, t, b)};
    if (!best || plan.estimate < best->estimate) best = plan;
  }
  return best;
}

Plan planFor(int v, int k, int t, int m, bool keeping) {
  Plan whole{{{v, m}}, estimateOf(v, k, t, m)};
  if (keeping || designFor(v, k, t, m)) return whole;
  auto composed = bestComposition(v, k, t, m);
  if (composed && (composed->estimate < whole.estimate || !quickSearch(v, k, t, m))) return *composed;
  return whole;
}

RowBits allOf(int v) { return v >= 64 ? ~RowBits{0} : (RowBits{1} << v) - 1; }

struct PartResult {
  std::vector<RowBits> rows;  // over the part's indices 0..v-1
  std::string method;
};

PartResult solvePart(const Part& part, int k, int t, const std::vector<RowBits>& fixed, int threads, std::uint64_t seed,
                     SearchLimits limits, SearchProgress& progress) {
  if (part.v <= k) return {{allOf(part.v)}, "eine Reihe"};
  if (auto design = designFor(part.v, k, t, part.a); design && fixed.empty())
    return {std::move(design->rows), std::move(design->name)};
  const int bound = lowerBoundOf(part.v, k, t, part.a);
  const auto known = publishedSize(part.v, k, t, part.a);
  limits.target = fixed.empty() ? std::max(bound, known ? known->rows : bound) : static_cast<int>(fixed.size()) + 1;
  if (const GroupStart* g = groupStartFor(part.v, k, t, part.a); g && fixed.empty()) {
    const std::vector<RowBits> start = groupStartRows(*g);
    return {searchCover({part.v, k, t, part.a}, start, threads, seed, limits, progress),
            "Gruppen zu je " + std::to_string(g->group) + " Zahlen, je zwei in einer Reihe (" +
                std::to_string(start.size()) + " Reihen), und lokale Suche"};
  }
  return {searchCover({part.v, k, t, part.a}, fixed, threads, seed, limits, progress), "lokale Suche"};
}

std::string guaranteeName(int t, int m) { return std::to_string(t) + " wenn " + std::to_string(m); }

}  // namespace

std::optional<PublishedSize> publishedSize(int v, int k, int t, int m) {
  for (const KnownCase& c : kKnownCases)
    if (c.v == v && c.k == k && c.t == t && c.m == m) return c.size;
  return std::nullopt;
}

int lowerBoundOf(int v, int k, int t, int m) {
  if (v < m || k < t || t < 1) return 0;
  if (t == m) {
    // Schönheim: L(v,k,t) = ceil(v/k * L(v-1,k-1,t-1)), L(.,.,0) = 1.
    std::uint64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) {
      const auto vi = static_cast<std::uint64_t>(v - i), ki = static_cast<std::uint64_t>(k - i);
      bound = (vi * bound + ki - 1) / ki;
    }
    return static_cast<int>(bound);
  }
  Count perRow = 0;
  for (int j = t; j <= std::min(k, m); ++j) perRow += binomial(k, j) * binomial(v - k, m - j);
  return static_cast<int>((binomial(v, m) + perRow - 1) / perRow);
}

std::uint64_t guaranteeHoles(const std::vector<LottoRow>& rows, const std::vector<int>& numbers, int t, int m) {
  const HitCounts best = bestHitCounts(rows, numbers, m);
  std::uint64_t holes = 0;
  for (int h = 0; h < t; ++h) holes += best[static_cast<std::size_t>(h)];
  return holes;
}

BuiltSystem buildSystem(const BuildRequest& request) {
  std::vector<int> free;
  std::set_difference(request.numbers.begin(), request.numbers.end(), request.bank.begin(), request.bank.end(),
                      std::back_inserter(free));
  const int v = static_cast<int>(free.size()), k = kRowNumbers - static_cast<int>(request.bank.size());
  const int t = request.t, m = request.m;
  if (t < 2 || t > m || m > kRowNumbers || t > k || v < m || v < k)
    throw std::invalid_argument("buildSystem: no such guarantee over these numbers");

  std::array<int, kHighestNumber + 1> indexOf{};
  indexOf.fill(-1);
  for (int i = 0; i < v; ++i) indexOf[static_cast<std::size_t>(free[static_cast<std::size_t>(i)])] = i;
  std::vector<RowBits> fixed;
  for (const LottoRow& row : request.keep) {
    RowBits mask = 0;
    for (int x : row)
      if (indexOf[static_cast<std::size_t>(x)] >= 0) mask |= RowBits{1} << indexOf[static_cast<std::size_t>(x)];
    fixed.push_back(mask);
  }

  BuiltSystem built;
  built.keptRows = request.keep.size();
  built.lowerBound = lowerBoundOf(v, k, t, m);
  built.published = publishedSize(v, k, t, m);

  SearchLimits limits;
  limits.steps = request.steps;
  limits.stop = request.stop;
  const auto started = std::chrono::steady_clock::now();
  if (request.seconds > 0)
    limits.deadline = started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(request.seconds));
  SearchProgress progress;

  // The plan runs beside a loop that reports progress.
  const Plan plan = planFor(v, k, t, m, !fixed.empty());
  std::vector<RowBits> rows;  // over the free indices
  std::atomic<bool> done{false};
  std::thread work([&] {
    if (plan.parts.size() == 1) {
      PartResult result = solvePart(plan.parts[0], k, t, fixed, request.threads, request.seed, limits, progress);
      rows = std::move(result.rows);
      built.method = result.method;
    } else {
      // Part A on the first indices, part B on the others.
      const Part& a = plan.parts[0];
      const Part& b = plan.parts[1];
      PartResult first = solvePart(a, k, t, {}, request.threads, request.seed, limits, progress);
      PartResult second = solvePart(b, k, t, {}, request.threads, request.seed, limits, progress);
      for (RowBits row : first.rows) {
        // A part of fewer than k numbers fills its row from the other part.
        for (int x = a.v; std::popcount(row) < k; ++x) row |= RowBits{1} << x;
        rows.push_back(row);
      }
      for (RowBits row : second.rows) rows.push_back(row << a.v);
      built.method = "Zerlegung " + std::to_string(a.v) + " + " + std::to_string(b.v) +
                     " Zahlen: " + guaranteeName(t, a.a) + " (" + first.method + ", " +
                     std::to_string(first.rows.size()) + " Reihen) und " + guaranteeName(t, b.a) + " (" +
                     second.method + ", " + std::to_string(second.rows.size()) + " Reihen)";
    }
    done = true;
  });
  constexpr auto kProgressEvery = std::chrono::milliseconds(250);
  constexpr auto kPoll = std::chrono::milliseconds(10);
  auto nextReport = started + kProgressEvery;
  while (!done) {
    std::this_thread::sleep_for(kPoll);
    const auto now = std::chrono::steady_clock::now();
    if (!request.progress || now < nextReport) continue;
    nextReport = now + kProgressEvery;
    BuildStatus status;
    const int best = progress.bestRows;
    status.rows = best == std::numeric_limits<int>::max() ? 0 : best;
    status.holes = progress.holes;
    if (request.seconds > 0)
      status.secondsLeft = std::max(0.0, request.seconds - std::chrono::duration<double>(now - started).count());
    request.progress(status);
  }
  work.join();
  built.cutShort = request.stop != nullptr && request.stop->load();

  for (RowBits mask : rows) {
    LottoRow row{};
    std::size_t at = 0;
    for (int b : request.bank) row[at++] = b;
    for (; mask != 0 && at < row.size(); mask &= mask - 1)
      row[at++] = free[static_cast<std::size_t>(std::countr_zero(mask))];
    std::sort(row.begin(), row.end());
    built.rows.push_back(row);
  }
  std::sort(built.rows.begin() + static_cast<std::ptrdiff_t>(built.keptRows), built.rows.end());
  // The kept rows as they were given.
  std::copy(request.keep.begin(), request.keep.end(), built.rows.begin());
  if (guaranteeHoles(built.rows, request.numbers, t, m) != 0)
    throw std::logic_error("buildSystem: the rows do not give the guarantee");
  return built;
}

}  // namespace core
