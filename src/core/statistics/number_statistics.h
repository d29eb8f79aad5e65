#pragma once
// Statistics of the numbers over a run of draws in the order they were held: how often and
// how lately each number was drawn, its gaps, the pairs and triples drawn together, how the
// draws fell into the FILTER classes beside the shares of a random draw, and a test of
// uniformity that is right for draws of six distinct numbers.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/lotto_row.h"
#include "core/systems/system_analysis.h"

namespace core {

constexpr int kNoDraw = -1;

struct NumberRecord {
  int number = 0;
  int drawn = 0;           // draws that held it
  int lastDraw = kNoDraw;  // index of the last draw that held it
  int drawsSince = 0;      // draws after that one; every draw when it was never drawn
  int longestAbsence = 0;  // the longest run of draws without it, at either end included
};

// A FILTER class of numbers: the halves 1-24 / 25-49, even and odd, the five decades (1-9,
// 10-19, ..., 40-49) and the ten end digits.
struct NumberClass {
  std::string name;           // "gerade", "1-24", "Zehner 10-19", "Endziffer 3"
  std::uint64_t members = 0;  // bit n set: it holds number n
  int size() const;           // how many of the 49 numbers it holds
  bool holds(int number) const { return (members >> number & 1) != 0; }
};
// Even, 1-24, the decades and the end digits, in that order: the classes whose FILTER values
// a player sets (odd and 25-49 are their complements).
const std::vector<NumberClass>& filterClasses();

// Per class: how many draws had k = 0-6 of their numbers in it.
using ClassTally = std::array<int, kDrawSize + 1>;

// Of the C(49, 6) possible draws, how many have exactly k numbers in a class of `classSize`.
Count randomDrawsWith(int classSize, int k);

struct NumberStatistics {
  int draws = 0;
  std::array<NumberRecord, kHighestNumber> numbers{};  // numbers[n - 1]
  std::vector<std::uint32_t> pairs;                    // by pairIndex
  std::vector<std::uint32_t> triples;                  // by tripleIndex
  std::vector<ClassTally> classes;                     // by filterClasses()
};

// The draws in the order they were held, oldest first; each of six distinct numbers 1-49 (else
// std::invalid_argument).
NumberStatistics numberStatisticsOf(std::span<const LottoRow> draws);

// The place of a pair (a < b) and a triple (a < b < c) of numbers 1-49 in the count tables.
int pairIndex(int a, int b);
int tripleIndex(int a, int b, int c);
constexpr int kPairs = kHighestNumber * (kHighestNumber - 1) / 2;                           // 1176
constexpr int kTriples = kHighestNumber * (kHighestNumber - 1) * (kHighestNumber - 2) / 6;  // 18424

// A pair or a triple and how many draws held all of it.
struct NumberGroup {
  std::vector<int> numbers;
  int drawn = 0;
};
// The n most (or least) often drawn groups of `size` 2 or 3; ties in the order of the numbers.
std::vector<NumberGroup> mostDrawnGroups(const NumberStatistics& s, int size, int n);
std::vector<NumberGroup> leastDrawnGroups(const NumberStatistics& s, int size, int n);

// What a random draw lets expect over `draws` draws: for one number, a pair, a triple.
double expectedDrawn(int draws, int groupSize);
// The standard deviation of one number's count over `draws` draws (binomial, p = 6/49).
double standardDeviationDrawn(int draws);

// Pearson's chi-square over the 49 counts. Since a draw holds six distinct numbers, the counts
// are not independent; Pearson's sum times 48/43 follows chi-square with 48 degrees of freedom.
struct UniformityTest {
  double pearson = 0;
  double statistic = 0;  // pearson * 48 / 43
  int degreesOfFreedom = kHighestNumber - 1;
  double pValue = 1;
};
UniformityTest uniformityTestOf(const NumberStatistics& s);

// How often each Superzahl 0-9 came up among the draws whose Superzahl is known.
constexpr int kSuperzahlen = 10;
struct SuperzahlCounts {
  std::array<int, kSuperzahlen> drawn{};
  int known = 0;  // draws with a known Superzahl
};
SuperzahlCounts superzahlCountsOf(std::span<const std::optional<int>> superzahlen);

// N numbers chosen by a rule, ascending; ties go to the lower number.
enum class ProposalRule {
  mostDrawn,     // haeufig
  leastDrawn,    // selten
  longestSince,  // lange-nicht: the longest since their last draw
};
std::vector<int> proposedNumbers(const NumberStatistics& s, ProposalRule rule, int n);

}  // namespace core
