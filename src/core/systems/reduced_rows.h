#pragma once
// The reduced system's keep rule: the accepted rows are taken in consecutive groups of eight
// in the order of acceptance, and of every complete group the row at the place of the version
// (1-8) is kept. An unfinished last group yields nothing. The version also seeds the program's
// random generator, but the rule itself draws no random number.
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "core/systems/row_source.h"

namespace core {

inline constexpr int kReducedGroupSize = 8;
inline constexpr int kFirstVersion = 1, kLastVersion = 8;

// A row sink in front of another: counts the accepted rows and hands the kept ones on when
// their group is complete. The next sink stops the run by returning false.
template <class Next>
class ReducedRows {
 public:
  ReducedRows(int version, Next& next) : version_(version), next_(next) {
    if (version < kFirstVersion || version > kLastVersion) throw std::invalid_argument("version must lie within 1-8");
  }

  bool operator()(const LottoRow& row) {
    ++accepted_;
    if (++place_ == version_) kept_ = row;
    if (place_ < kReducedGroupSize) return true;
    place_ = 0;
    ++keptCount_;
    if constexpr (std::is_void_v<std::invoke_result_t<Next&, const LottoRow&>>) {
      next_(kept_);
      return true;
    } else {
      return static_cast<bool>(next_(kept_));
    }
  }

  std::int64_t accepted() const { return accepted_; }  // rows that passed the filter
  std::int64_t kept() const { return keptCount_; }

 private:
  int version_;
  Next& next_;
  LottoRow kept_{};
  int place_ = 0;
  std::int64_t accepted_ = 0, keptCount_ = 0;
};

struct ReducedRunResult {
  std::int64_t accepted = 0;  // rows that passed the filter
  std::int64_t kept = 0;      // rows handed on
  bool stopped = false;
};

// Hands the kept rows of a run over the pool, in order, to next(row).
template <class Next>
ReducedRunResult runReducedRows(const RowPool& pool, const RowLimits& limits, int version, Next&& next) {
  ReducedRows<std::remove_reference_t<Next>> reduced(version, next);
  const RowRunResult run = runRows(pool, limits, reduced);
  return {reduced.accepted(), reduced.kept(), run.stopped};
}

// How many of `accepted` rows the version keeps: one per complete group.
inline std::int64_t reducedRowCount(std::int64_t accepted) { return accepted / kReducedGroupSize; }

}  // namespace core
