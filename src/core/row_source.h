#pragma once
// The row source: every six-number row over an ascending pool of numbers, in lexicographic
// order of the pool indices, filtered by the per-class limits of the probability values.
//
// A row is accepted when, for every class (1-24 and 25-49, the five decades, the ten end
// digits, even and odd), at most the class's limit of its numbers fall into the class. The
// enumeration keeps one counter per class for the positions placed so far and a mask of the
// pool entries whose class is already full, so a number that would overflow a class is never
// placed and every row beginning with a failing prefix is skipped without being looked at.
//
// The source also counts the candidate rows a position-by-position check would examine (one
// per new index at any position, plus the very first), so that a caller can pause the run
// between two candidates exactly where such a check would (the program polls the keyboard
// there).
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

inline constexpr int kRowLength = 6;
inline constexpr int kHighestNumber = 49;

// One row: six numbers, ascending.
using RowOfSix = std::array<int, kRowLength>;

// The largest count of a row's numbers allowed per class, as the probability values hold them.
// The defaults let every row pass.
struct RowLimits {
  std::array<int, 5> decade{6, 6, 6, 6, 6};  // 1-9, 10-19, 20-29, 30-39, 40-49
  std::array<int, 10> endDigit{6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
  int even = 6, odd = 6;
  int low = 6, high = 6;  // 1-24, 25-49
};

// The number classes, numbered for the counters: halves, decades, end digits, parities.
namespace row_classes {
inline constexpr int kLow = 0, kHigh = 1, kFirstDecade = 2, kFirstEndDigit = 7, kEven = 17, kOdd = 18;
inline constexpr int kCount = 19;
// The four classes of a number: its half, its decade, its end digit and its parity.
std::array<int, 4> classesOf(int number);
// The limit of a class under the given limits.
int limitOf(const RowLimits& limits, int rowClass);
}  // namespace row_classes

// An ascending pool of distinct numbers 1-49 with the class masks over its entries.
class RowPool {
 public:
  // Throws std::invalid_argument unless the numbers are ascending, distinct and within 1-49.
  explicit RowPool(std::span<const int> numbers);

  int size() const { return static_cast<int>(numbers_.size()); }
  int number(int index) const { return numbers_[static_cast<std::size_t>(index)]; }
  const std::vector<int>& numbers() const { return numbers_; }
  // Bit i set: pool entry i lies in the class.
  std::uint64_t classMask(int rowClass) const { return classMasks_[static_cast<std::size_t>(rowClass)]; }
  const std::array<int, 4>& classesAt(int index) const { return classes_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<int> numbers_;
  std::vector<std::array<int, 4>> classes_;
  std::array<std::uint64_t, row_classes::kCount> classMasks_{};
};

// The 49 numbers.
RowPool allNumbersPool();

// Where a run stands when it pauses: the candidate about to be checked (counted from 1) and
// the pool index (from 1) at position 1 of that candidate.
struct RowProgress {
  std::int64_t candidate = 0;
  int firstIndex = 0;
};

// How a run ended.
struct RowRunResult {
  std::int64_t rows = 0;        // rows handed to the sink
  std::int64_t candidates = 0;  // candidates checked or, after a pause stopped it, polled for
  bool stopped = false;         // the sink or a pause stopped the run
};

// Pauses at no candidate.
struct NoPause {
  std::int64_t operator()(const RowProgress&) const { return std::numeric_limits<std::int64_t>::max(); }
};
inline constexpr std::int64_t kNoPause = std::numeric_limits<std::int64_t>::max();

namespace row_source_detail {
template <class Sink>
bool handOn(Sink& sink, const RowOfSix& row) {
  if constexpr (std::is_void_v<std::invoke_result_t<Sink&, const RowOfSix&>>) {
    sink(row);
    return true;
  } else {
    return static_cast<bool>(sink(row));
  }
}
inline std::uint64_t indicesFrom(int first, int last) {  // bits first..last
  if (first > last) return 0;
  const std::uint64_t upTo = last >= 63 ? ~0ull : (2ull << last) - 1;
  return upTo & ~((1ull << first) - 1);
}
}  // namespace row_source_detail

// Hands every accepted row over the pool, in lexicographic order, to sink(row), which returns
// false (or nothing) to stop (to go on). Before the candidate numbered `firstPause`, and then
// before every candidate numbered by what the last pause returned, pause(progress) is called;
// it returns the next candidate to pause at, or 0 to stop the run there.
template <class Sink, class Pause = NoPause>
RowRunResult runRows(const RowPool& pool, const RowLimits& limits, Sink&& sink, Pause&& pause = Pause{},
                     std::int64_t firstPause = kNoPause) {
  using row_source_detail::handOn;
  using row_source_detail::indicesFrom;
  RowRunResult result;
  const int n = pool.size();
  if (n < kRowLength) return result;

  std::array<int, row_classes::kCount> room{};  // how many more numbers each class takes
  std::uint64_t full = 0;                       // entries whose class has no room left
  for (int c = 0; c < row_classes::kCount; ++c) {
    room[static_cast<std::size_t>(c)] = row_classes::limitOf(limits, c);
    if (room[static_cast<std::size_t>(c)] <= 0) full |= pool.classMask(c);
  }

  std::int64_t candidates = 1;  // the first candidate starts with the first index of position 1
  std::int64_t nextPause = firstPause;
  bool stop = false;
  // Candidates start at every index after `mark` up to `to`: pause before each one due.
  auto countTo = [&](int level, int mark, int to, int firstIndex) {
    const std::int64_t reached = candidates + (to - mark);
    while (nextPause <= reached) {
      const auto at = nextPause;
      const int first = level == 0 ? static_cast<int>(mark + (at - candidates)) + 1 : firstIndex;
      nextPause = pause(RowProgress{at, first});
      if (nextPause == 0) {
        result.candidates = at;
        stop = true;
        return false;
      }
    }
    candidates = reached;
    return true;
  };
  if (nextPause <= 1) {
    nextPause = pause(RowProgress{1, 1});
    if (nextPause == 0) {
      result.candidates = 1;
      result.stopped = true;
      return result;
    }
  }

  RowOfSix row{};
  std::array<std::uint64_t, kRowLength> left{};  // entries still to try per position
  std::array<int, kRowLength> mark{};            // last index tried per position
  std::array<int, kRowLength> at{};              // index placed per position
  std::array<std::uint64_t, kRowLength> blocked{};
  blocked[0] = full;
  left[0] = indicesFrom(0, n - kRowLength) & ~full;
  mark[0] = 0;
  int level = 0;
  const int lastLevel = kRowLength - 1;

  for (;;) {
    if (level == lastLevel) {
      // The last position: every entry left is an accepted row.
      const int lo = mark[lastLevel], hi = n - 1;
      std::uint64_t bits = left[lastLevel];
      const int firstIndex = at[0] + 1;
      if (candidates + (hi - lo) < nextPause) {
        for (; bits != 0; bits &= bits - 1) {
          const int i = std::countr_zero(bits);
          row[lastLevel] = pool.number(i);
          ++result.rows;
          if (!handOn(sink, row)) {
            result.candidates = candidates + (i - lo);
            result.stopped = true;
            return result;
          }
        }
        candidates += hi - lo;
      } else {
        int m = lo;
        for (; bits != 0; bits &= bits - 1) {
          const int i = std::countr_zero(bits);
          if (!countTo(lastLevel, m, i, firstIndex)) break;
          m = i;
          row[lastLevel] = pool.number(i);
          ++result.rows;
          if (!handOn(sink, row)) {
            result.candidates = candidates;
            result.stopped = true;
            return result;
          }
        }
        if (stop || !countTo(lastLevel, m, hi, firstIndex)) {
          result.stopped = true;
          return result;
        }
      }
      --level;
    } else if (left[level] == 0) {
      // Position exhausted: the tries after the last placed index up to its last index.
      const int hi = n - kRowLength + level;
      if (!countTo(level, mark[level], hi, at[0] + 1)) {
        result.stopped = true;
        return result;
      }
      if (level == 0) break;
      --level;
    } else {
      // Place the next entry that fits; release the one placed before at this position.
      const int i = std::countr_zero(left[level]);
      left[level] &= left[level] - 1;
      if (!countTo(level, mark[level], i, level == 0 ? 0 : at[0] + 1)) {
        result.stopped = true;
        return result;
      }
      mark[level] = i;
      at[level] = i;
      row[static_cast<std::size_t>(level)] = pool.number(i);
      std::uint64_t nowFull = blocked[level];
      const auto& classes = pool.classesAt(i);
      for (int c : classes)
        if (--room[static_cast<std::size_t>(c)] == 0) nowFull |= pool.classMask(c);
      const int next = level + 1;
      blocked[next] = nowFull;
      left[next] = indicesFrom(i + 1, n - kRowLength + next) & ~nowFull;
      mark[next] = i + 1;
      level = next;
      continue;
    }
    // Back at `level` from a deeper position: release the entry placed here.
    for (int c : pool.classesAt(at[level])) ++room[static_cast<std::size_t>(c)];
  }
  result.candidates = candidates;
  return result;
}

// The hit class of a row against six drawn numbers and the bonus number: the number of hits,
// but 7 for three hits with the bonus number and 8 for five hits with it.
struct HitTest {
  std::uint64_t drawn = 0;  // bit x: number x was drawn
  std::uint64_t bonus = 0;
};
HitTest hitTestOf(std::span<const int> drawn, int bonus);
std::uint64_t numberMaskOf(const RowOfSix& row);
int hitClassOf(const HitTest& test, std::uint64_t rowMask);
inline int hitClassOf(const HitTest& test, const RowOfSix& row) { return hitClassOf(test, numberMaskOf(row)); }
inline constexpr int kHitClasses = 9;
