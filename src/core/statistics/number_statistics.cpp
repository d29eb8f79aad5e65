#include "core/statistics/number_statistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "core/statistics/incomplete_gamma.h"
#include "core/systems/filter_values.h"

namespace core {

namespace {

using Mask = std::uint64_t;

template <typename Holds>
NumberClass classOf(std::string name, Holds holds) {
  NumberClass c{std::move(name), 0};
  for (int n = 1; n <= kHighestNumber; ++n)
    if (holds(n)) c.members |= Mask{1} << n;
  return c;
}

std::vector<NumberClass> makeFilterClasses() {
  std::vector<NumberClass> classes;
  classes.push_back(classOf("gerade", isEvenNumber));
  classes.push_back(classOf("1-" + std::to_string(kHighestLow), isLowNumber));
  for (int d = 0; d < kDecades; ++d)
    classes.push_back(classOf("Zehner " + std::to_string(std::max(1, 10 * d)) + "-" + std::to_string(10 * d + 9),
                              [d](int n) { return decadeOf(n) == d; }));
  for (int e = 0; e < kEndDigits; ++e)
    classes.push_back(classOf("Endziffer " + std::to_string(e), [e](int n) { return endDigitOf(n) == e; }));
  return classes;
}

Mask maskOf(const LottoRow& draw) {
  Mask m = 0;
  for (int x : draw) m |= Mask{1} << x;
  return m;
}

std::vector<NumberGroup> rankedGroups(const NumberStatistics& s, int size, int n, bool most) {
  struct Ranked {
    std::array<int, 3> numbers;
    int place;  // in the order of the numbers, for ties
    std::uint32_t drawn;
  };
  std::vector<Ranked> all;
  all.reserve(size == 2 ? kPairs : kTriples);
  for (int a = 1; a <= kHighestNumber; ++a)
    for (int b = a + 1; b <= kHighestNumber; ++b) {
      if (size == 2) {
        all.push_back({{a, b, 0}, static_cast<int>(all.size()), s.pairs[static_cast<std::size_t>(pairIndex(a, b))]});
        continue;
      }
      for (int c = b + 1; c <= kHighestNumber; ++c)
        all.push_back(
            {{a, b, c}, static_cast<int>(all.size()), s.triples[static_cast<std::size_t>(tripleIndex(a, b, c))]});
    }
  const auto count = static_cast<std::ptrdiff_t>(std::clamp(n, 0, static_cast<int>(all.size())));
  std::partial_sort(all.begin(), all.begin() + count, all.end(), [most](const Ranked& x, const Ranked& y) {
    if (x.drawn != y.drawn) return most ? x.drawn > y.drawn : x.drawn < y.drawn;
    return x.place < y.place;
  });
  std::vector<NumberGroup> groups;
  for (auto r = all.begin(); r != all.begin() + count; ++r)
    groups.push_back({{r->numbers.begin(), r->numbers.begin() + size}, static_cast<int>(r->drawn)});
  return groups;
}

}  // namespace

int NumberClass::size() const { return std::popcount(members); }

const std::vector<NumberClass>& filterClasses() {
  static const std::vector<NumberClass> classes = makeFilterClasses();
  return classes;
}

Count randomDrawsWith(int classSize, int k) {
  if (k < 0 || k > kDrawSize || k > classSize || kDrawSize - k > kHighestNumber - classSize) return 0;
  return binomial(classSize, k) * binomial(kHighestNumber - classSize, kDrawSize - k);
}

int pairIndex(int a, int b) {
  const int x = a - 1, y = b - 1;
  return static_cast<int>(kChoose(y, 2)) + x;
}

int tripleIndex(int a, int b, int c) {
  const int x = a - 1, y = b - 1, z = c - 1;
  return static_cast<int>(kChoose(z, 3) + kChoose(y, 2)) + x;
}

NumberStatistics numberStatisticsOf(std::span<const LottoRow> draws) {
  NumberStatistics s;
  s.draws = static_cast<int>(draws.size());
  s.pairs.assign(kPairs, 0);
  s.triples.assign(kTriples, 0);
  const std::vector<NumberClass>& classes = filterClasses();
  s.classes.assign(classes.size(), ClassTally{});
  // The index of the draw before the current run of absence, per number.
  std::array<int, kHighestNumber> previous;
  previous.fill(kNoDraw);
  for (int i = 0; i < s.draws; ++i) {
    LottoRow d = draws[static_cast<std::size_t>(i)];
    std::sort(d.begin(), d.end());
    if (d.front() < 1 || d.back() > kHighestNumber || std::adjacent_find(d.begin(), d.end()) != d.end())
      throw std::invalid_argument("a draw of six distinct numbers 1-49 expected");
    for (int x : d) {
      NumberRecord& r = s.numbers[static_cast<std::size_t>(x - 1)];
      ++r.drawn;
      r.longestAbsence = std::max(r.longestAbsence, i - previous[static_cast<std::size_t>(x - 1)] - 1);
      previous[static_cast<std::size_t>(x - 1)] = i;
    }
    for (int p = 0; p < kDrawSize; ++p)
      for (int q = p + 1; q < kDrawSize; ++q) {
        ++s.pairs[static_cast<std::size_t>(pairIndex(d[p], d[q]))];
        for (int t = q + 1; t < kDrawSize; ++t) ++s.triples[static_cast<std::size_t>(tripleIndex(d[p], d[q], d[t]))];
      }
    const Mask m = maskOf(d);
    for (std::size_t c = 0; c < classes.size(); ++c)
      ++s.classes[c][static_cast<std::size_t>(std::popcount(m & classes[c].members))];
  }
  for (int n = 1; n <= kHighestNumber; ++n) {
    NumberRecord& r = s.numbers[static_cast<std::size_t>(n - 1)];
    r.number = n;
    r.lastDraw = previous[static_cast<std::size_t>(n - 1)];
    r.drawsSince = s.draws - r.lastDraw - 1;
    r.longestAbsence = std::max(r.longestAbsence, r.drawsSince);
  }
  return s;
}

std::vector<NumberGroup> mostDrawnGroups(const NumberStatistics& s, int size, int n) {
  return rankedGroups(s, size, n, true);
}
std::vector<NumberGroup> leastDrawnGroups(const NumberStatistics& s, int size, int n) {
  return rankedGroups(s, size, n, false);
}

double expectedDrawn(int draws, int groupSize) {
  // A given group of k numbers lies in C(49 - k, 6 - k) of the C(49, 6) draws.
  return static_cast<double>(draws) * static_cast<double>(binomial(kHighestNumber - groupSize, kDrawSize - groupSize)) /
         static_cast<double>(binomial(kHighestNumber, kDrawSize));
}

double standardDeviationDrawn(int draws) {
  const double p = static_cast<double>(kDrawSize) / kHighestNumber;
  return std::sqrt(static_cast<double>(draws) * p * (1 - p));
}

UniformityTest uniformityTestOf(const NumberStatistics& s) {
  UniformityTest t;
  if (s.draws == 0) return t;
  const double expected = expectedDrawn(s.draws, 1);
  for (const NumberRecord& r : s.numbers) t.pearson += (r.drawn - expected) * (r.drawn - expected) / expected;
  t.statistic = t.pearson * (kHighestNumber - 1) / (kHighestNumber - kDrawSize);
  t.pValue = chiSquarePValue(t.statistic, t.degreesOfFreedom);
  return t;
}

SuperzahlCounts superzahlCountsOf(std::span<const std::optional<int>> superzahlen) {
  SuperzahlCounts c;
  for (const std::optional<int>& z : superzahlen) {
    if (!z || *z < 0 || *z >= kSuperzahlen) continue;
    ++c.drawn[static_cast<std::size_t>(*z)];
    ++c.known;
  }
  return c;
}

std::vector<int> proposedNumbers(const NumberStatistics& s, ProposalRule rule, int n) {
  std::vector<NumberRecord> order(s.numbers.begin(), s.numbers.end());
  auto key = [rule](const NumberRecord& r) {
    switch (rule) {
      case ProposalRule::mostDrawn: return -r.drawn;
      case ProposalRule::leastDrawn: return r.drawn;
      case ProposalRule::longestSince: return -r.drawsSince;
    }
    return 0;
  };
  // The records stand in the order of the numbers: a stable sort gives ties to the lower one.
  std::stable_sort(order.begin(), order.end(),
                   [&](const NumberRecord& a, const NumberRecord& b) { return key(a) < key(b); });
  std::vector<int> chosen;
  for (int i = 0; i < std::clamp(n, 0, kHighestNumber); ++i)
    chosen.push_back(order[static_cast<std::size_t>(i)].number);
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

}  // namespace core
