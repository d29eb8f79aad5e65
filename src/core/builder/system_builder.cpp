#include "core/builder/system_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <limits>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/builder/guarantee_search.h"
#include "core/builder/known_designs.h"
#include "core/systems/system_analysis.h"

namespace core {

namespace {

// Rows over the indices 0..v-1 and how they were built, in German.
struct Design {
  std::vector<RowBits> rows;
  std::string name;
};

RowBits allOf(int v) { return v >= 64 ? ~RowBits{0} : (RowBits{1} << v) - 1; }

std::string guaranteeName(int t, int m) { return std::to_string(t) + " wenn " + std::to_string(m); }

std::string rowsText(std::size_t rows) { return std::to_string(rows) + (rows == 1 ? " Reihe" : " Reihen"); }

// Whether the local search runs over the whole problem at its full speed.
constexpr std::uint64_t kQuickEntries = 48'000'000;
bool quickSearch(int v, int k, int t, int m) {
  constexpr std::uint64_t kQuickMSets = 4'000'000;
  return binomial(v, t) * binomial(v - t, m - t) <= kQuickEntries && binomial(v, m) <= kQuickMSets && v >= k;
}

// `rows` over `from` indices without the indices of `dropped`. A row that held some takes the
// lowest kept indices it lacks instead, and the kept indices are numbered 0, 1, ... in their
// order. Every m-set of the kept indices is one of the larger design's, and the hits a row has
// on it are all kept, so the guarantee holds over the fewer numbers.
std::vector<RowBits> withoutIndices(const std::vector<RowBits>& rows, int from, RowBits dropped, int k) {
  const RowBits kept = allOf(from) & ~dropped;
  std::vector<RowBits> out;
  for (RowBits row : rows) {
    row &= kept;
    for (RowBits lacking = kept & ~row; std::popcount(row) < k && lacking != 0; lacking &= lacking - 1)
      row |= lacking & (~lacking + 1);
    RowBits packed = 0;
    int at = 0;
    for (int i = 0; i < from; ++i) {
      if (!(kept >> i & 1)) continue;
      if (row >> i & 1) packed |= RowBits{1} << at;
      ++at;
    }
    out.push_back(packed);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Which `surplus` of a design's `from` numbers to take out: the last ones, or the numbers of one
// of its first rows (topped up with the last ones), whichever leaves the fewest distinct rows.
std::vector<RowBits> withoutSurplus(const std::vector<RowBits>& rows, int from, int surplus, int k) {
  constexpr std::size_t kRowsTried = 8;
  const RowBits last = allOf(from) & ~allOf(from - surplus);
  std::vector<RowBits> best = withoutIndices(rows, from, last, k);
  for (std::size_t r = 0; r < std::min(rows.size(), kRowsTried); ++r) {
    RowBits dropped = 0;
    for (RowBits row = rows[r]; row != 0 && std::popcount(dropped) < surplus; row &= row - 1)
      dropped |= row & (~row + 1);
    for (int i = from - 1; std::popcount(dropped) < surplus; --i) dropped |= RowBits{1} << i;
    std::vector<RowBits> tried = withoutIndices(rows, from, dropped, k);
    if (tried.size() < best.size()) best = std::move(tried);
  }
  return best;
}

// The smallest of the known designs for the case: one for exactly these numbers, one that
// gives more (more hits, or as many when fewer numbers are drawn), or one over more numbers
// less the surplus numbers; its spare rows left out where the search's bookkeeping takes at most
// `spareCheckEntries` entries.
constexpr std::uint64_t kQuickCheckEntries = 200'000;  // while a composition is chosen
std::optional<Design> designFor(int v, int k, int t, int m, std::uint64_t spareCheckEntries = kQuickEntries) {
  std::optional<Design> best;
  for (const KnownDesign& d : knownDesigns()) {
    if (d.k != k || d.t < t || d.m > m || d.v < v) continue;
    Design design{d.v == v ? d.rows : withoutSurplus(d.rows, d.v, d.v - v, k), d.name};
    const bool asAsked = d.v == v && d.t == t && d.m == m;
    if (d.t != t || d.m != m) design.name += " (" + guaranteeName(d.t, d.m) + ")";
    if (d.v > v) {
      const int surplus = d.v - v;
      design.name += " über " + std::to_string(d.v) + " Zahlen, " + std::to_string(surplus) +
                     (surplus == 1 ? " Zahl" : " Zahlen") + " ersetzt";
    }
    if (!asAsked && quickSearch(v, k, t, m) && binomial(v, t) * binomial(v - t, m - t) <= spareCheckEntries) {
      const std::size_t before = design.rows.size();
      design.rows = withoutSpareRows({v, k, t, m}, design.rows);
      if (design.rows.size() < before) design.name += ", " + rowsText(before - design.rows.size()) + " überzählig";
    }
    if (!best || design.rows.size() < best->rows.size()) best = std::move(design);
  }
  return best;
}

constexpr int kStartGroup = 3;

// The start of groupStartRows stays while the search adds its rows. It serves every m-set with
// t of its numbers in two groups, so the search only has the m-sets spread over many groups
// left. Taken where it was measured to beat the search alone: 4 wenn 6 from 17 numbers on
// (one thread, 20 s: 18 numbers 42 rows against 51, 19 numbers 56 against 66, 22 numbers 115
// against 130, 25 numbers 227 against 240; for 16 numbers, 4 wenn 5 and 4 wenn 4 it gains
// nothing).
bool startsInGroups(int v, int k, int t, int m) {
  constexpr int kHits = 4, kFewestNumbers = 17;
  return k == kRowNumbers && t == kHits && m == kRowNumbers && v >= kFewestNumbers;
}

// Whether `rows` is at most a tenth above the published size: how far above it a construction
// is still tried before the search over all the numbers, which aims at that size and mostly
// ends further above it where it does not get there.
bool withinATenthOf(std::size_t rows, int published) {
  constexpr std::size_t kTenths = 10, kReachTenths = 11;
  return rows * kTenths <= static_cast<std::size_t>(published) * kReachTenths;
}

// Whether one row of k of the v numbers gives "t wenn m": of m drawn, at most v - k miss it.
bool oneRowGives(int v, int k, int t, int m) { return v >= t && m - std::max(0, v - k) >= t; }

// The fewest rows the search aims at: the lower bound, or the best published size above it.
int targetOf(int v, int k, int t, int m) {
  const int bound = lowerBoundOf(v, k, t, m);
  const auto known = publishedSize(v, k, t, m);
  return std::max(bound, known ? known->rows : bound);
}

// The time left shared out between the searches still to run.
SearchLimits shareOf(const SearchLimits& limits, int searchesLeft) {
  SearchLimits share = limits;
  if (limits.deadline != std::chrono::steady_clock::time_point::max() && searchesLeft > 1) {
    const auto now = std::chrono::steady_clock::now();
    if (limits.deadline > now) share.deadline = now + (limits.deadline - now) / searchesLeft;
  }
  return share;
}

// The search over v numbers for "t wenn a", after `fixed` rows that stay. With a design over
// the same numbers (`from`, no fixed rows), the searches that go row by row begin from its rows
// instead of a greedy system, so that the time goes to making it smaller (7 threads, 60 s: 18
// numbers 4 wenn 5 in 91 rows from the table's 96, 22 numbers 3 wenn 4 in 47 from 53, 24
// numbers 4 wenn 4 in 961 from 979). 4 wenn 6 from 17 numbers on begins from the groups of
// three, and where there is a design too, the groups have half the time and the design the
// rest (17 numbers: 34 rows from the groups, 38 from the design of 16 and one number more; 22
// numbers: 101 from the design in 5 s, 114 from the groups).
Design searchPart(int v, int a, int k, int t, const std::vector<RowBits>& fixed, int threads, std::uint64_t seed,
                  SearchLimits limits, SearchProgress& progress, const Design* from = nullptr) {
  if (limits.target == 0) limits.target = fixed.empty() ? targetOf(v, k, t, a) : static_cast<int>(fixed.size()) + 1;
  const CoverProblem problem{v, k, t, a};
  const bool begins = from != nullptr && fixed.empty();
  std::optional<Design> grouped;
  if (startsInGroups(v, k, t, a) && fixed.empty()) {
    constexpr int kGroupsAndDesign = 2;
    const std::vector<RowBits> start = groupStartRows(v);
    grouped = Design{
        searchCover(problem, start, threads, seed, begins ? shareOf(limits, kGroupsAndDesign) : limits, progress),
        "Gruppen zu je " + std::to_string(kStartGroup) + " Zahlen, je zwei in einer Reihe (" +
            std::to_string(start.size()) + " Reihen), und lokale Suche"};
    if (!begins || static_cast<int>(grouped->rows.size()) <= limits.target) return std::move(*grouped);
  }
  if (begins) {
    Design begun{searchCover(problem, {}, threads, seed, limits, progress, SearchKind::mix, {}, false, from->rows),
                 "lokale Suche ab " + from->name + " (" + rowsText(from->rows.size()) + ")"};
    if (grouped && grouped->rows.size() <= begun.rows.size()) return std::move(*grouped);
    return begun;
  }
  return {searchCover(problem, fixed, threads, seed, limits, progress), "lokale Suche"};
}

// Composition by parts. The numbers are split into parts, part i with "t wenn a_i" (a_i = 0:
// no rows). M drawn numbers that put fewer than a_i into every part number at most the sum of
// min(v_i, a_i - 1), taking v_i for a part without rows; where that sum is below M, some part
// holds a_i of them and gives t hits.
enum class Way { NoRows, OneRow, Design, Search };
struct Part {
  int v = 0, a = 0;
  Way way = Way::NoRows;
  int rows = 0;  // as known before the part is built
};
struct Plan {
  std::vector<Part> parts;
  int rows = 0;
};

// The largest number count the published tables cover; a part searched within it counts with
// its published size, which the search aims at.
constexpr int kTablesTop = 25;

class Planner {
 public:
  Planner(int k, int t) : k_(k), t_(t) {}

  // The best way known for a part of v numbers with "t wenn a" (a >= t): built without a search,
  // or also by a search that aims at the published size.
  std::optional<Part> bestPart(int v, int a, bool bySearch) {
    const auto key = std::make_pair(v, a);
    auto at = memo_.find(key);
    if (at == memo_.end()) at = memo_.emplace(key, waysOf(v, a)).first;
    const auto& [built, searched] = at->second;
    if (bySearch && searched && (!built || searched->rows < built->rows)) return searched;
    return built;
  }

  // The composition of v numbers for "t wenn m" with the fewest rows known, in two or more
  // parts, by a dynamic programme over the numbers used and the drawn numbers left to the
  // pigeonhole.
  std::optional<Plan> composition(int v, int m, bool bySearch) {
    constexpr int kUnknown = std::numeric_limits<int>::max();
    struct Cell {
      int rows = kUnknown;
      int fromUsed = 0, fromSlack = 0;
      Part part;
    };
    const int slack = m - 1;
    std::vector<std::vector<Cell>> cells(static_cast<std::size_t>(v + 1),
                                         std::vector<Cell>(static_cast<std::size_t>(slack + 1)));
    cells[0][0].rows = 0;
    auto relax = [&](int used, int s, int toUsed, int toSlack, const Part& part) {
      Cell& to = cells[static_cast<std::size_t>(toUsed)][static_cast<std::size_t>(toSlack)];
      const int rows = cells[static_cast<std::size_t>(used)][static_cast<std::size_t>(s)].rows + part.rows;
      if (rows < to.rows) to = Cell{rows, used, s, part};
    };
    for (int used = 0; used < v; ++used)
      for (int s = 0; s <= slack; ++s) {
        if (cells[static_cast<std::size_t>(used)][static_cast<std::size_t>(s)].rows == kUnknown) continue;
        for (int size = 1; used + size <= v && size < v; ++size) {
          if (s + size <= slack) relax(used, s, used + size, s + size, Part{size, 0, Way::NoRows, 0});
          for (int a = t_; a <= std::min(m, size); ++a) {
            const int after = s + std::min(size, a - 1);
            if (after > slack) break;
            if (const auto part = bestPart(size, a, bySearch)) relax(used, s, used + size, after, *part);
          }
        }
      }
    int end = -1;
    for (int s = 0; s <= slack; ++s)
      if (cells[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)].rows != kUnknown &&
          (end < 0 || cells[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)].rows <
                          cells[static_cast<std::size_t>(v)][static_cast<std::size_t>(end)].rows))
        end = s;
    if (end < 0) return std::nullopt;
    Plan plan;
    plan.rows = cells[static_cast<std::size_t>(v)][static_cast<std::size_t>(end)].rows;
    for (int used = v, s = end; used > 0;) {
      const Cell& c = cells[static_cast<std::size_t>(used)][static_cast<std::size_t>(s)];
      plan.parts.insert(plan.parts.begin(), c.part);
      used = c.fromUsed;
      s = c.fromSlack;
    }
    return plan;
  }

 private:
  std::pair<std::optional<Part>, std::optional<Part>> waysOf(int v, int a) const {
    std::optional<Part> built, searched;
    if (oneRowGives(v, k_, t_, a)) {
      // The smallest a for which one row is enough; a larger one only takes more of the draw.
      if (a == t_ + std::max(0, v - k_)) built = Part{v, a, Way::OneRow, 1};
    } else if (v > k_) {
      if (auto design = designFor(v, k_, t_, a, kQuickCheckEntries))
        built = Part{v, a, Way::Design, static_cast<int>(design->rows.size())};
      const auto known = publishedSize(v, k_, t_, a);
      if (known && v <= kTablesTop && quickSearch(v, k_, t_, a)) searched = Part{v, a, Way::Search, known->rows};
    }
    return {built, searched};
  }

  int k_, t_;
  std::map<std::pair<int, int>, std::pair<std::optional<Part>, std::optional<Part>>> memo_;
};

struct Worker {
  int v, k, t, m;
  int threads;
  std::uint64_t seed;
  SearchLimits limits;
  SearchProgress& progress;
  std::atomic<int>& rowsAside;  // of the parts built so far (a composition, numbers more), for the progress shown
  std::atomic<int>& bestAside;  // of a design or composition already had, while a search tries to beat it

  bool stopped() const { return limits.stop != nullptr && limits.stop->load(); }

  Design onePart(const Part& part, const SearchLimits& within, int searchesLeft) const {
    switch (part.way) {
      case Way::NoRows: return {{}, "keine Reihe"};
      case Way::OneRow: return {{allOf(std::min(part.v, k))}, "eine Reihe"};
      case Way::Design: return std::move(*designFor(part.v, k, t, part.a));
      case Way::Search: break;
    }
    return searchPart(part.v, part.a, k, t, {}, threads, seed, shareOf(within, searchesLeft), progress);
  }

  // The parts on consecutive indices, each built on its own, the searched ones sharing the time
  // `within` (what they leave goes to a search over all the numbers); a row of a part of fewer
  // than k numbers is filled from the other parts.
  Design build(const Plan& plan, const SearchLimits& within) const {
    int searchesLeft = 0;
    for (const Part& part : plan.parts) searchesLeft += part.way == Way::Search;
    std::vector<RowBits> rows;
    std::vector<std::string> names;
    std::string sizes;
    int offset = 0;
    for (const Part& part : plan.parts) {
      const Design built = onePart(part, within, searchesLeft);
      searchesLeft -= part.way == Way::Search;
      rowsAside += static_cast<int>(built.rows.size());
      progress.bestRows = std::numeric_limits<int>::max();
      const RowBits own = allOf(part.v) << offset;
      for (RowBits row : built.rows) {
        row <<= offset;
        for (RowBits other = allOf(v) & ~own; std::popcount(row) < k && other != 0; other &= other - 1)
          row |= other & (~other + 1);
        rows.push_back(row);
      }
      sizes += (sizes.empty() ? "" : " + ") + std::to_string(part.v);
      names.push_back(part.way == Way::NoRows
                          ? std::to_string(part.v) + " ohne Reihe"
                          : guaranteeName(t, part.a) + " (" + built.name + ", " + rowsText(built.rows.size()) + ")");
      offset += part.v;
    }
    rowsAside = 0;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::string name = "Zerlegung " + sizes + " Zahlen: ";
    for (std::size_t i = 0; i < names.size(); ++i)
      name += (i == 0 ? "" : i + 1 == names.size() ? " und " : ", ") + names[i];
    if (quickSearch(v, k, t, m) && !rows.empty()) {
      const std::size_t before = rows.size();
      rows = withoutSpareRows({v, k, t, m}, rows);
      if (rows.size() < before) name += ", " + rowsText(before - rows.size()) + " überzählig";
    }
    return {std::move(rows), std::move(name)};
  }

  // A known design over s numbers fewer and, for the s new numbers, rows of all of them and
  // k - s others that give "t - 1 wenn m - 1" over the others (searched): of m drawn with j of
  // the new numbers (0 < j < t), m - j are among the others, and with j - 1 others beside them
  // a row holds t - 1, so t - j of the drawn, and the j new ones (two more: S(3,6,22) and 3 of
  // 24 in every row with 2 of 22 in rows of four, 77 + 39 = the published 116). Of the s tried
  // the one whose design and lower bound of the rest promise the fewest rows is built, where
  // that is fewer than `fewerThan` (0: none yet) and no more than the published size.
  //
  // For coverings (t = m) the rest is a covering whose bound (Schönheim's) is often reached:
  // there s goes to 3 and the promise to a tenth above the published size, where the search
  // over all the numbers mostly ends further above it (15 numbers 5 wenn 5: 371 + 230 rows,
  // against the table's 606). For t < m the rest's bound is a count that its searches seldom
  // reach, and the time goes to it in vain: one number, and no more than the published size.
  // The design is over at least twelve numbers; over fewer, the search over all the numbers
  // gets to the published size at once.
  std::optional<Design> numbersMore(std::size_t fewerThan) const {
    const bool covering = t == m;
    constexpr int kFewestOthers = 12, kMostMoreForCoverings = 3;
    const int mostMore = covering ? kMostMoreForCoverings : 1;
    std::optional<Design> smaller;
    int more = 0;
    std::size_t promise = 0;
    for (int s = 1; s <= mostMore && t >= 2 && k - s >= t - 1 && v - s >= std::max({k, m - 1, kFewestOthers}); ++s) {
      std::optional<Design> design = designFor(v - s, k, t, m);
      if (!design) continue;
      const std::size_t p = design->rows.size() + static_cast<std::size_t>(lowerBoundOf(v - s, k - s, t - 1, m - 1));
      if (!smaller || p < promise) smaller = std::move(design), more = s, promise = p;
    }
    if (!smaller) return std::nullopt;
    const auto published = publishedSize(v, k, t, m);
    const bool reached = !published || (covering ? withinATenthOf(promise, published->rows)
                                                 : promise <= static_cast<std::size_t>(published->rows));
    if ((fewerThan != 0 && promise >= fewerThan) || !reached) return std::nullopt;
    // The rest is searched in a sixteenth of the time, and only until the whole has the
    // published size: where it does not get there soon, the search over all the numbers has the
    // time.
    constexpr int kRestShare = 16;
    const int others = v - more, restK = k - more;
    SearchLimits share = shareOf(limits, kRestShare);
    share.target = lowerBoundOf(others, restK, t - 1, m - 1);
    if (published) share.target = std::max(share.target, published->rows - static_cast<int>(smaller->rows.size()));
    rowsAside = static_cast<int>(smaller->rows.size());  // shown beside the search of the rest
    const Design rest = searchPart(others, m - 1, restK, t - 1, {}, threads, seed, share, progress);
    rowsAside = 0;
    progress.bestRows = std::numeric_limits<int>::max();
    if (fewerThan != 0 && smaller->rows.size() + rest.rows.size() >= fewerThan) return std::nullopt;
    Design design{std::move(smaller->rows),
                  smaller->name + " und " + (more == 1 ? std::string("eine Zahl") : std::to_string(more) + " Zahlen") +
                      " dazu: " + guaranteeName(t - 1, m - 1) + " über " + std::to_string(others) +
                      " Zahlen in Reihen zu " + std::to_string(restK) + " (" + rest.name + ", " +
                      rowsText(rest.rows.size()) + ")"};
    const RowBits added = allOf(v) & ~allOf(others);
    for (RowBits row : rest.rows) design.rows.push_back(row | added);
    return design;
  }

  // A construction, a composition, numbers more and the search over all the numbers, in
  // that order, each while the best so far is above the target; the smallest is taken.
  Design run(const std::vector<RowBits>& fixed) const {
    if (!fixed.empty()) {
      Design searched = searchPart(v, m, k, t, fixed, threads, seed, limits, progress);
      if (searched.rows.size() == fixed.size()) searched.name = "keine neue Reihe, die Reihen geben die Garantie schon";
      return searched;
    }
    if (oneRowGives(v, k, t, m)) return {{allOf(std::min(v, k))}, "eine Reihe"};
    const auto target = static_cast<std::size_t>(targetOf(v, k, t, m));
    std::optional<Design> best = designFor(v, k, t, m);
    auto above = [&] { return !best || best->rows.size() > target; };
    auto shown = [&] {
      if (best) bestAside = static_cast<int>(best->rows.size());
    };
    shown();
    // First the composition built without a search, then one with searched parts where their
    // published sizes promise fewer rows than the best so far. Where they promise more than the
    // search over all the numbers aims at (its published size), but no more than a tenth above
    // it, the parts get a small share of the time: the search may not get there, and the
    // player never gets more rows than the composition (25 numbers 3 wenn 5: 36 rows against
    // the published 34, where the search ends at 45). Further above it they are left to the
    // search (18 numbers 4 wenn 6: 4 wenn 5 over 17 in 66 rows against the published 42).
    const auto published = publishedSize(v, k, t, m);
    const bool wholeAims = published && quickSearch(v, k, t, m);
    constexpr int kFallbackShare = 8;
    Planner planner(k, t);
    for (const bool bySearch : {false, true}) {
      if (!above() || stopped()) break;
      const auto plan = planner.composition(v, m, bySearch);
      if (!plan || (best && static_cast<std::size_t>(plan->rows) >= best->rows.size())) continue;
      const bool fallback = bySearch && wholeAims && plan->rows > published->rows;
      if (fallback && !withinATenthOf(static_cast<std::size_t>(plan->rows), published->rows)) continue;
      Design composed = build(*plan, fallback ? shareOf(limits, kFallbackShare) : limits);
      if (!best || composed.rows.size() < best->rows.size()) best = std::move(composed);
      shown();
    }
    if (above() && !stopped())
      if (std::optional<Design> added = numbersMore(best ? best->rows.size() : 0)) {
        best = std::move(added);
        shown();
      }
    if (!best || (above() && quickSearch(v, k, t, m) && !stopped())) {
      Design searched = searchPart(v, m, k, t, {}, threads, seed, limits, progress, best ? &*best : nullptr);
      if (!best || searched.rows.size() < best->rows.size()) best = std::move(searched);
    }
    return std::move(*best);
  }
};

Count holesIn(const SystemTables& tables, int t, int m) {
  const HitCounts best = tables.bestHits(m);
  Count holes = 0;
  for (int h = 0; h < t; ++h) holes += best[static_cast<std::size_t>(h)];
  return holes;
}

}  // namespace

std::vector<RowBits> groupStartRows(int v) {
  const RowBits one = (RowBits{1} << kStartGroup) - 1;
  std::vector<RowBits> rows;
  for (int i = 0; i < v / kStartGroup; ++i)
    for (int j = i + 1; j < v / kStartGroup; ++j) rows.push_back(one << (i * kStartGroup) | one << (j * kStartGroup));
  return rows;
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
  return holesIn(SystemTables(streamOf(rows), numbers), t, m);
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

  // The work runs beside a loop that reports progress: the rows of a composition's parts built
  // so far and of the best system of the search running now.
  std::atomic<int> rowsAside{0};
  std::atomic<int> bestAside{std::numeric_limits<int>::max()};
  std::vector<RowBits> rows;  // over the free indices
  std::atomic<bool> done{false};
  std::thread work([&] {
    const Worker worker{v, k, t, m, request.threads, request.seed, limits, progress, rowsAside, bestAside};
    Design design = worker.run(fixed);
    rows = std::move(design.rows);
    built.method = std::move(design.name);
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
    // The smaller of the system already had and the search's best: the rows the player gets.
    const int searched = progress.bestRows;
    const int best = std::min(searched == std::numeric_limits<int>::max() ? searched : searched + rowsAside.load(),
                              bestAside.load());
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

  // The proof, by the analysis's exact count over all the player's numbers: the guarantee,
  // and the matrix shown beside it.
  const SystemTables proof(streamOf(built.rows), request.numbers);
  if (holesIn(proof, t, m) != 0) throw std::logic_error("buildSystem: the rows do not give the guarantee");
  built.matrix = proof.guarantees();
  return built;
}

}  // namespace core
