// Rows from a plain text file: separators, ignored lines, and the line of a bad row.
#include <gtest/gtest.h>

#include "core/systems/row_file.h"

#include "../../../fuzz/row_file_invariants.h"
#include "support/fuzz_corpus.h"

#include <sstream>

using namespace core;

namespace {

TEST(RowFile, ReadsRowsWithAnySeparatorAndSkipsLinesWithoutDigits) {
  const RowFileReading r = readRowFile("Mein System\r\n\n 3 7 9 11 17 21\r\n47,42;38\t33 28  23\n---\n");
  ASSERT_TRUE(r.ok()) << r.fault;
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0], (LottoRow{3, 7, 9, 11, 17, 21}));
  EXPECT_EQ(r.rows[1], (LottoRow{23, 28, 33, 38, 42, 47}));
}

TEST(RowFile, RefusesABadLineByItsNumber) {
  struct Case {
    const char* text;
    int line;
    const char* fault;
  };
  for (const Case& c :
       {Case{"1 2 3 4 5 6\n\n1 2 3 4 5\n", 3, "5 Zahlen, eine Reihe hat 6"},
        Case{"1 2 3 4 5 50\n", 1, "50 liegt nicht in 1...49"}, Case{"x\n1 2 3 4 5 5\n", 2, "5 steht doppelt"},
        Case{"1 2 3 4 5 6\n1 2 3 4 5 6a\n", 2, "\"6a\" ist keine Zahl von 1 bis 49"},
        Case{"1 2 3 4 5 6 \x01\n", 1, "\"\\x01\" ist keine Zahl von 1 bis 49"}}) {
    const RowFileReading r = readRowFile(c.text);
    EXPECT_EQ(r.faultLine, c.line) << c.text;
    EXPECT_EQ(r.fault, c.fault) << c.text;
    std::istringstream in(c.text);
    const RowFileReading streamed = readRowFile(in, [](const LottoRow&) {});
    EXPECT_EQ(streamed.faultLine, c.line) << c.text;
    EXPECT_EQ(streamed.fault, c.fault) << c.text;
  }
}

// Endless bytes without a line end, as many as asked for.
class EndlessLine : public std::streambuf {
 public:
  std::size_t given = 0;

 protected:
  int_type underflow() override {
    given += sizeof chunk_;
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  char chunk_[512] = {'1', ' ', '2'};
};

// A line longer than any a row file has is refused as soon as it is met: a file without line
// ends is never read whole.
TEST(RowFile, ALineLongerThanAnyRowFileHasIsRefusedEarly) {
  for (const std::size_t length : {kLongestRowFileLine, kLongestRowFileLine + 1, kLongestRowFileLine + 2}) {
    SCOPED_TRACE(length);
    const bool fits = length <= kLongestRowFileLine;
    for (const char* end : {"\n", ""}) {
      const std::string text = "1 2 3 4 5 6\n" + std::string(length, '-') + end;
      std::istringstream in(text);
      for (const RowFileReading& r : {readRowFile(text), readRowFile(in, [](const LottoRow&) {})}) {
        EXPECT_EQ(r.ok(), fits) << r.fault;
        EXPECT_EQ(r.faultLine, fits ? 0 : 2);
        EXPECT_EQ(r.fault, fits ? "" : "länger als 4096 Zeichen, keine Zeile einer Reihendatei");
      }
    }
  }
  EndlessLine endless;
  std::istream in(&endless);
  const RowFileReading r = readRowFile(in, [](const LottoRow&) {});
  EXPECT_EQ(r.faultLine, 1);
  EXPECT_LT(endless.given, 2 * kLongestRowFileLine);
}

// Line by line from a stream the rows go to the sink, in order, and are only counted.
TEST(RowFile, StreamedRowsAsReadFromText) {
  const std::string text = "Mein System\r\n\n 3 7 9 11 17 21\r\n47,42;38\t33 28  23\n---\n1 2 3 4 5 6";
  std::istringstream in(text);
  std::vector<LottoRow> rows;
  const RowFileReading streamed = readRowFile(in, [&](const LottoRow& row) { rows.push_back(row); });
  ASSERT_TRUE(streamed.ok()) << streamed.fault;
  EXPECT_TRUE(streamed.rows.empty());
  EXPECT_EQ(streamed.rowCount, 3u);
  EXPECT_EQ(rows, readRowFile(text).rows);
}

// The fuzzer's seed corpus, read as files: every one holds to the fuzzer's checks.
TEST(RowFileCorpus, EverySeedReadsToConsistentRows) {
  const std::vector<CorpusSeed> seeds = fuzzCorpus("row_file");
  ASSERT_GE(seeds.size(), 5u);
  for (const CorpusSeed& seed : seeds) EXPECT_EQ(rowFileReadingFault(seed.bytes), "") << seed.name;
}

}  // namespace
