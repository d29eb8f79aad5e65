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

#include "core/base/lotto_row.h"

namespace core {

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

  int size() const { return size_; }
  int number(int index) const { return numbers_[static_cast<std::size_t>(index)]; }
  std::span<const int> numbers() const { return {numbers_.data(), static_cast<std::size_t>(size_)}; }
  // Bit i set: pool entry i lies in the class.
  std::uint64_t classMask(int rowClass) const { return classMasks_[static_cast<std::size_t>(rowClass)]; }
  const std::array<int, 4>& classesAt(int index) const { return classes_[static_cast<std::size_t>(index)]; }

 private:
  int size_ = 0;
  std::array<int, kHighestNumber> numbers_{};
  std::array<std::array<int, 4>, kHighestNumber> classes_{};
  std::array<std::uint64_t, row_classes::kCount> classMasks_{};
};

// The 49 numbers.
RowPool allNumbersPool();

// True when no limit holds back a row over the pool: each class's limit reaches the class's
// count of pool numbers or six.
bool everyRowPasses(const RowPool& pool, const RowLimits& limits);

// The whole-row check: the classes of all six numbers counted from scratch against the limits.
bool rowWithinLimits(const LottoRow& row, const RowLimits& limits);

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
bool handOn(Sink& sink, const LottoRow& row) {
  if constexpr (std::is_void_v<std::invoke_result_t<Sink&, const LottoRow&>>) {
    sink(row);
    return true;
  } else {
    return static_cast<bool>(sink(row));
  }
}

// Bits first..last.
inline std::uint64_t indicesFrom(int first, int last) {
  if (first > last) return 0;
  return (~0ull >> (63 - last)) & (~0ull << first);
}

// One run: a position per template level. Every function returns false when the run stops.
template <class Sink, class Pause>
class RowWalk {
 public:
  // The row handed to the sink lives outside the walk, so that the walk's own counters stay
  // out of reach of whatever the sink does with the row.
  RowWalk(const RowPool& pool, const RowLimits& limits, Sink& sink, Pause& pause, std::int64_t firstPause,
          LottoRow& row)
      : pool_(pool), n_(pool.size()), sink_(sink), pause_(pause), row_(row), nextPause_(firstPause) {
    for (int c = 0; c < row_classes::kCount; ++c) {
      room_[static_cast<std::size_t>(c)] = row_classes::limitOf(limits, c);
      if (room_[static_cast<std::size_t>(c)] <= 0) full_ |= pool.classMask(c);
    }
  }

  RowRunResult run() {
    if (n_ < kRowNumbers) return result_;
    candidates_ = 1;  // the first candidate starts with the first index of position 1
    if (nextPause_ <= 1 && !pauseAt(1, 1)) return result_;
    std::uint64_t oneLeft = 0;
    for (int c = 0; c < row_classes::kCount; ++c)
      if (room_[static_cast<std::size_t>(c)] == 1) oneLeft |= pool_.classMask(c);
    if (position<0>(0, full_, oneLeft)) result_.candidates = candidates_;
    return result_;
  }

 private:
  static constexpr int kLast = kRowNumbers - 1;

  bool pauseAt(std::int64_t candidate, int firstIndex) {
    nextPause_ = pause_(RowProgress{candidate, firstIndex});
    if (nextPause_ != 0) return true;
    result_.candidates = candidate;
    result_.stopped = true;
    return false;
  }

  // The tries of the indices after `mark` up to `to` at position `Level` each start a
  // candidate: pause before every one that is due.
  template <int Level>
  bool countTo(int mark, int to) {
    const std::int64_t reached = candidates_ + (to - mark);
    while (nextPause_ <= reached) {
      const std::int64_t at = nextPause_;
      const int first = Level == 0 ? mark + static_cast<int>(at - candidates_) + 1 : first_;
      if (!pauseAt(at, first)) return false;
    }
    candidates_ = reached;
    return true;
  }

  // Positions 1-4: place every entry that fits, count its classes, go one deeper. `oneLeft`
  // holds the entries of every class with one place left (and maybe of full ones, whose
  // entries are blocked anyway).
  template <int Level>
  bool position(int lo, std::uint64_t blocked, std::uint64_t oneLeft) {
    const int hi = n_ - kRowNumbers + Level;
    int mark = lo;
    for (std::uint64_t left = indicesFrom(lo, hi) & ~blocked; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      if (!countTo<Level>(mark, i)) return false;
      mark = i;
      row_[Level] = pool_.number(i);
      if constexpr (Level == 0) first_ = i + 1;
      std::uint64_t nowBlocked = blocked, nowOneLeft = oneLeft;
      const auto& classes = pool_.classesAt(i);
      for (int c : classes) {
        const int room = --room_[static_cast<std::size_t>(c)];
        if (room == 0) nowBlocked |= pool_.classMask(c);
        if (room == 1) nowOneLeft |= pool_.classMask(c);
      }
      bool goOn;
      if constexpr (Level + 2 == kLast)
        goOn = fifth(i + 1, nowBlocked, nowOneLeft);
      else
        goOn = position<Level + 1>(i + 1, nowBlocked, nowOneLeft);
      for (int c : classes) ++room_[static_cast<std::size_t>(c)];
      if (!goOn) return false;
    }
    return countTo<Level>(mark, hi);
  }

  // Position 5: the class counts need no change here; an entry blocks more for position 6
  // only where one of its classes has one place left. Where no pause falls within an entry
  // and its rows, they go out from a tight loop on local counts.
  bool fifth(int lo, std::uint64_t blocked, std::uint64_t oneLeft) {
    constexpr int kLevel = kLast - 1;
    const int hi = n_ - kRowNumbers + kLevel, lastHi = n_ - 1;
    const int* numbers = pool_.numbers().data();
    const std::uint64_t tail = indicesFrom(0, lastHi);
    if ((blocked & indicesFrom(lo, lastHi)) == 0 && (oneLeft & indicesFrom(lo, hi)) == 0 &&
        unblockedThrough(lo) < nextPause_)
      return unblocked(lo);
    std::int64_t candidates = candidates_, rows = 0;
    int mark = lo;
    for (std::uint64_t left = indicesFrom(lo, hi) & ~blocked; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      std::uint64_t now = blocked;
      if ((oneLeft >> i) & 1)
        for (int c : pool_.classesAt(i))
          now |= pool_.classMask(c) & (0ull - static_cast<std::uint64_t>(room_[static_cast<std::size_t>(c)] == 1));
      row_[kLevel] = numbers[i];
      // The tries after `mark` up to i here, then those after i + 1 at position 6.
      const std::int64_t through = candidates + (i - mark) + (lastHi - i - 1);
      if (through < nextPause_) {
        const std::uint64_t range = tail & (~0ull << (i + 1));
        if ((range & now) == 0) {
          // Nothing blocked at position 6: every index after i.
          for (int j = i + 1; j <= lastHi; ++j) {
            row_[kLast] = numbers[j];
            if (!handOn(sink_, row_)) {
              result_.rows += rows + (j - i);
              return stopAtRow(candidates + (i - mark) + (j - i - 1));
            }
          }
          rows += lastHi - i;
          candidates = through;
          mark = i;
          continue;
        }
        for (std::uint64_t end = range & ~now; end != 0; end &= end - 1) {
          const int j = std::countr_zero(end);
          row_[kLast] = numbers[j];
          ++rows;
          if (!handOn(sink_, row_)) {
            result_.rows += rows;
            return stopAtRow(candidates + (i - mark) + (j - i - 1));
          }
        }
        candidates = through;
        mark = i;
        continue;
      }
      candidates_ = candidates;
      result_.rows += rows;
      rows = 0;
      if (!countTo<kLevel>(mark, i) || !last(i + 1, now)) return false;
      candidates = candidates_;
      mark = i;
    }
    candidates_ = candidates;
    result_.rows += rows;
    return countTo<kLevel>(mark, hi);
  }

  // Positions 5 and 6 where nothing is blocked and no class can fill up: every pair of
  // indices is a row, as in plain nested loops.
  std::int64_t unblockedThrough(int lo) const {
    const int hi = n_ - 2, lastHi = n_ - 1;
    // The tries after lo at position 5, then those after i + 1 at position 6 for every i.
    const std::int64_t span = hi - lo + 1;
    return candidates_ + (hi - lo) + span * (lastHi - 1) - span * (lo + hi) / 2;
  }

  bool unblocked(int lo) {
    constexpr int kLevel = kLast - 1;
    const int hi = n_ - 2, lastHi = n_ - 1;
    const std::int64_t through = unblockedThrough(lo);
    const int* numbers = pool_.numbers().data();
    std::int64_t candidates = candidates_;
    for (int i = lo; i <= hi; ++i) {
      row_[kLevel] = numbers[i];
      for (int j = i + 1; j <= lastHi; ++j) {
        row_[kLast] = numbers[j];
        if (!handOn(sink_, row_)) {
          result_.rows += j - i;
          return stopAtRow(candidates + (j - i - 1));
        }
      }
      result_.rows += lastHi - i;
      candidates += lastHi - i;  // the next index here, and the tries at position 6
    }
    candidates_ = through;
    return true;
  }

  // Position 6: every entry left is an accepted row.
  bool last(int lo, std::uint64_t blocked) {
    const int hi = n_ - 1;
    const std::uint64_t rows = indicesFrom(lo, hi) & ~blocked;
    const int* numbers = pool_.numbers().data();
    if (candidates_ + (hi - lo) < nextPause_) {
      for (std::uint64_t left = rows; left != 0; left &= left - 1) {
        const int i = std::countr_zero(left);
        row_[kLast] = numbers[i];
        if (!handOn(sink_, row_)) {
          result_.rows += std::popcount(rows & indicesFrom(0, i));
          return stopAtRow(candidates_ + (i - lo));
        }
      }
      result_.rows += std::popcount(rows);
      candidates_ += hi - lo;
      return true;
    }
    int mark = lo;
    for (std::uint64_t left = rows; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      if (!countTo<kLast>(mark, i)) return false;
      mark = i;
      row_[kLast] = numbers[i];
      ++result_.rows;
      if (!handOn(sink_, row_)) return stopAtRow(candidates_);
    }
    return countTo<kLast>(mark, hi);
  }

  bool stopAtRow(std::int64_t candidate) {
    result_.candidates = candidate;
    result_.stopped = true;
    return false;
  }

  const RowPool& pool_;
  const int n_;
  Sink& sink_;
  Pause& pause_;
  std::array<int, row_classes::kCount> room_{};  // how many more numbers each class takes
  std::uint64_t full_ = 0;                       // entries of classes that take none
  LottoRow& row_;
  int first_ = 0;  // pool index (from 1) at position 1
  std::int64_t candidates_ = 0;
  std::int64_t nextPause_;
  RowRunResult result_;
};

}  // namespace row_source_detail

// Hands every accepted row over the pool, in lexicographic order, to sink(row), which returns
// false to stop (or nothing, to go on). Before the candidate numbered `firstPause`, and then
// before every candidate numbered by what the last pause returned, pause(progress) is called;
// it returns a later candidate to pause at, or 0 to stop the run there. Limits below 0 count
// as 0.
template <class Sink, class Pause = NoPause>
RowRunResult runRows(const RowPool& pool, const RowLimits& limits, Sink&& sink, Pause&& pause = Pause{},
                     std::int64_t firstPause = kNoPause) {
  LottoRow row{};
  return row_source_detail::RowWalk<std::remove_reference_t<Sink>, std::remove_reference_t<Pause>>(
             pool, limits, sink, pause, firstPause, row)
      .run();
}

// The hit class of a row against six drawn numbers and the bonus number: the number of hits,
// but 7 for three hits with the bonus number and 8 for five hits with it.
struct HitTest {
  std::uint64_t drawn = 0;  // bit x: number x was drawn
  std::uint64_t bonus = 0;
};
HitTest hitTestOf(std::span<const int> drawn, int bonus);
std::uint64_t numberMaskOf(const LottoRow& row);
int hitClassOf(const HitTest& test, std::uint64_t rowMask);
inline int hitClassOf(const HitTest& test, const LottoRow& row) { return hitClassOf(test, numberMaskOf(row)); }
inline constexpr int kHitClasses = 9;

}  // namespace core
