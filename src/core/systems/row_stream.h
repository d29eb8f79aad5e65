#pragma once
// A system's rows as a stream: handed to a sink in batches, in the system's order, as often as
// asked, so that nothing has to keep every row of a large system.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "core/base/lotto_row.h"

namespace core {

using RowBatch = std::span<const LottoRow>;
using RowSink = std::function<void(RowBatch)>;
// Each call hands every row of the system to the sink, in the same order every time.
using RowStream = std::function<void(const RowSink& sink)>;

// Rows gathered into batches on their way to a sink; flush() hands on the last batch.
class RowBatcher {
 public:
  explicit RowBatcher(const RowSink& sink) : sink_(sink) {}
  void operator()(const LottoRow& row) {
    batch_[size_++] = row;
    if (size_ == batch_.size()) flush();
  }
  void flush() {
    if (size_ != 0) sink_(RowBatch(batch_.data(), size_));
    size_ = 0;
  }

 private:
  static constexpr std::size_t kBatchRows = 1024;
  const RowSink& sink_;
  std::array<LottoRow, kBatchRows> batch_{};
  std::size_t size_ = 0;
};

// Stored rows as a stream (a small system, a test). The rows must outlive the stream.
inline RowStream streamOf(const std::vector<LottoRow>& rows) {
  return [&rows](const RowSink& sink) {
    if (!rows.empty()) sink(RowBatch(rows.data(), rows.size()));
  };
}

}  // namespace core
