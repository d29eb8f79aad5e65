// The system of --zahlen: the rows the program's engine accepts over the numbers under the
// FILTER limits, in the same order, or the rows its reduced system keeps.
#include <algorithm>
#include <sstream>

#include "companion/draw_texts.h"
#include "companion/number_list.h"
#include "companion/services/system_source.h"
#include "companion/tool_errors.h"
#include "core/systems/filter_values.h"
#include "core/systems/reduced_rows.h"
#include "core/systems/row_source.h"
#include "core/systems/system_analysis.h"

using namespace core;

namespace companion {

namespace {

constexpr int kFewestNumbers = 8;

// Checks typed limits against the system's own numbers. It holds just a reference to them, so the
// vector has to outlive the check, as it does in limitsOf.
struct LimitCheck {
  const std::vector<int>& numbers;

  // A number belongs to several classes at once, for instance a decade, an end digit and even or
  // odd, so it is counted for each class it is in.
  int countIn(int rowClass) const {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [&](int x) {
      const auto c = row_classes::classesOf(x);
      return std::find(c.begin(), c.end(), rowClass) != c.end();
    }));
  }
  // As the FILTER screens allow: 0 up to the class's count of system numbers, at most a row's.
  int topOf(int rowClass) const { return highestClassValue(countIn(rowClass)); }
  // An unset limit becomes the top of its range and so holds nothing back. A value above the top
  // is refused, not lowered: with 3 system numbers in the class, 0 to 3 are accepted and 4 is an
  // error.
  int valueOf(const std::optional<int>& given, int rowClass, const std::string& what) const {
    const int top = topOf(rowClass);
    if (!given) return top;
    if (*given < 0 || *given > top)
      throw ToolError(what + ": " + std::to_string(*given) + " liegt nicht in 0..." + std::to_string(top) + " (" +
                      std::to_string(countIn(rowClass)) + " Systemzahlen in der Klasse)");
    return *given;
  }
  // N comes from the array of names, so a family's names and its limits cannot differ in number.
  // The classes of a family have to be numbered consecutively from firstClass in the order of the
  // names, because value i is checked against class firstClass + i.
  template <std::size_t N>
  std::array<int, N> valuesOf(const std::string& text, int firstClass, const std::string& option,
                              const char* const (&names)[N]) const {
    std::array<int, N> values{};
    std::vector<int> given;
    // An empty text leaves the list empty and each class takes its top. Any other text yields at
    // least one value or throws in numberList, so a short list meets the count check below and is
    // not filled up.
    if (!text.empty()) given = numberList(text, option);
    if (!text.empty() && given.size() != N)
      throw ToolError(option + ": " + std::to_string(N) + " Werte nötig, angegeben " + std::to_string(given.size()));
    for (std::size_t i = 0; i < N; ++i) {
      std::optional<int> value;
      if (!given.empty()) value = given[i];
      values[i] = valueOf(value, firstClass + static_cast<int>(i), option + " " + names[i]);
    }
    return values;
  }
};

// Each family divides up all 49 numbers, so the six numbers of a row are spread over its classes.
// Values with too small a sum leave no room for a whole row, even when each of them is in range.
void requireSum(int sum, const std::string& family) {
  if (!familyAdmitsRows(sum))
    throw ToolError(family + ": die Werte ergeben zusammen " + std::to_string(sum) + ", nötig sind mindestens " +
                    std::to_string(kSmallestFamilySum) + " (wie im FILTER-Menü)");
}

// Each value is checked by itself before the sums are, so a value out of range is reported before
// a family that is too small.
RowLimits limitsOf(const SystemChoice& choice, const std::vector<int>& numbers) {
  using namespace row_classes;
  const LimitCheck check{numbers};
  static const char* const decadeNames[] = {"1-9", "10-19", "20-29", "30-39", "40-49"};
  static const char* const digitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  RowLimits limits;
  limits.decade = check.valuesOf(choice.decades, kFirstDecade, "--zehner", decadeNames);
  limits.endDigit = check.valuesOf(choice.endDigits, kFirstEndDigit, "--endziffern", digitNames);
  limits.even = check.valueOf(choice.even, kEven, "--gerade");
  limits.odd = check.valueOf(choice.odd, kOdd, "--ungerade");
  limits.low = check.valueOf(choice.low, kLow, "--tief");
  limits.high = check.valueOf(choice.high, kHigh, "--hoch");
  auto sum = [](const auto& values) {
    int s = 0;
    for (int v : values) s += v;
    return s;
  };
  requireSum(sum(limits.decade), "--zehner");
  requireSum(limits.even + limits.odd, "--gerade und --ungerade");
  requireSum(sum(limits.endDigit), "--endziffern");
  requireSum(limits.low + limits.high, "--tief und --hoch");
  return limits;
}

}  // namespace

// "3,7,12": whole numbers separated by commas, blanks around them allowed.
std::vector<int> numberList(const std::string& text, const std::string& option) {
  std::vector<int> out;
  std::stringstream items(text);
  std::string item;
  // An empty text gives no item and thus an empty list. In "3,,7" the middle item is empty and is
  // refused below.
  while (std::getline(items, item, ',')) {
    const auto first = item.find_first_not_of(' '), last = item.find_last_not_of(' ');
    const std::string digits = first == std::string::npos ? "" : item.substr(first, last - first + 1);
    // At most two digits are let through, which keeps std::stoi from overflowing. It also refuses
    // "007", and a minus sign fails as a character that is no digit.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw ToolError(option + ": \"" + item + "\" ist keine Zahl von 0 bis 99");
    out.push_back(std::stoi(digits));
  }
  // std::getline yields no item after a last comma, so without this check "3,7," would pass as two
  // numbers.
  if (!text.empty() && text.back() == ',') throw ToolError(option + ": Komma am Ende");
  return out;
}

// Returns the numbers in ascending order, each once and within 1 to 49. The range is checked
// first, then duplicates, then the count, so "7,7" is reported as a duplicate and not as too few
// numbers.
std::vector<int> systemNumbers(const std::string& text, std::size_t fewest) {
  std::vector<int> numbers = numberList(text, "--zahlen");
  for (int x : numbers)
    if (x < 1 || x > kHighestNumber) throw ToolError("--zahlen: " + std::to_string(x) + " liegt nicht in 1...49");
  // adjacent_find sees only neighbours, so equal numbers have to be brought together by sorting
  // first.
  std::sort(numbers.begin(), numbers.end());
  const auto twice = std::adjacent_find(numbers.begin(), numbers.end());
  if (twice != numbers.end()) throw ToolError("--zahlen: " + std::to_string(*twice) + " steht doppelt");
  // There is no test for too many: distinct numbers from 1 to 49 cannot be more than 49.
  if (numbers.size() < fewest)
    throw ToolError("--zahlen: " + std::to_string(numbers.size()) + " Zahlen, ein System hat " +
                    std::to_string(fewest) + " bis 49");
  return numbers;
}

// Checks the choice, then settles the row count either by formula or by a run of the engine, and
// hands back a stream that runs the engine anew on each pass. A choice that leaves no row is a
// ToolError, so a returned system has at least one.
ChosenSystem numberSystem(const SystemChoice& choice) {
  const std::vector<int> numbers = systemNumbers(choice.numbers, kFewestNumbers);
  // The range is checked while the version is still optional, because from here on 0 stands for no
  // reduction and a typed 0 must not pass for that.
  if (choice.reducedVersion && (*choice.reducedVersion < kFirstVersion || *choice.reducedVersion > kLastVersion))
    throw ToolError("--version: " + std::to_string(*choice.reducedVersion) + " liegt nicht in 1...8");
  const RowLimits limits = limitsOf(choice, numbers);
  const RowPool pool(numbers);
  const int version = choice.reducedVersion.value_or(0);
  ChosenSystem system;
  // When no limit takes a row away, the count is a binomial coefficient and no run is needed: 8
  // numbers give 28 rows, 49 give 13,983,816.
  if (version == 0 && everyRowPasses(pool, limits)) {
    system.fullSystemOf = numbers;
    system.rowCount = binomial(static_cast<int>(numbers.size()), kRowNumbers);
  }
  // The engine's rows, in its order, each time the stream is read.
  system.rows = [pool, limits, version](const RowSink& sink) {
    // The stream is read after this function has returned, so it holds its own copies of the pool,
    // the limits and the version. The batcher passes rows on in groups, and the flush at the end
    // delivers the last group when it is not full.
    RowBatcher batch(sink);
    if (version != 0)
      runReducedRows(pool, limits, version, batch);
    else
      runRows(pool, limits, batch);
    batch.flush();
  };
  // How many rows the filter let through, before any reduction. It tells the two errors at the end
  // apart: no row passed the filter, or some passed and the reduced system kept none.
  std::int64_t accepted = 0;
  if (!system.fullSystemOf) {
    // One run ahead counts the rows. They may use the numbers outside a class that takes none.
    auto count = [&](const LottoRow&) { ++system.rowCount; };
    accepted = version != 0 ? runReducedRows(pool, limits, version, count).accepted : runRows(pool, limits, count).rows;
    // One class with a limit of 0 is enough to drop a number: with --gerade 0 the even numbers all
    // go. For a full system this list stays empty, as fullSystemOf names the numbers.
    for (int i = 0; i < pool.size(); ++i) {
      const auto& classes = pool.classesAt(i);
      if (std::none_of(classes.begin(), classes.end(), [&](int c) { return row_classes::limitOf(limits, c) <= 0; }))
        system.pool.push_back(pool.number(i));
    }
  }
  std::string list;
  for (int x : numbers) list += (list.empty() ? "" : " ") + std::to_string(x);
  system.description =
      (version != 0 ? "Sparsystem Version " + std::to_string(version) + " aus " : std::string("Vollsystem aus ")) +
      std::to_string(numbers.size()) + " Zahlen (" + list + "), " + counted(system.rowCount, "Reihe", "Reihen");
  if (system.rowCount == 0)
    throw ToolError(accepted == 0 ? "die Filterwerte lassen keine Reihe zu"
                                  : "das Sparsystem behält keine Reihe: der Filter lässt nur " +
                                        counted(static_cast<std::uint64_t>(accepted), "Reihe", "Reihen") +
                                        " zu, weniger als eine Achtergruppe");
  return system;
}

}  // namespace companion
