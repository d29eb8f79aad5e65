/*
 * Checks the text form of a year file from both sides: drawRecord writes a draw as six lines, and
 * readDrawFile turns such bytes back into draws. The parameterized cases feed the reader good and
 * broken text and compare whether it left text unread and at which line it stopped. The last test
 * fixes the written bytes and reads two records back, so a change on one side that the other does
 * not follow fails here.
 */
#include "core/history/draw_file_format.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

std::string draws(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += drawRecord({1, 2, 3, 4, 5, 6});
  return bytes;
}

struct UnreadCase {
  const char* name;
  std::string bytes;
  bool unread;
  // Counted from 1; 0 means the reader did not stop early.
  int line;
};

class UnreadText : public testing::TestWithParam<UnreadCase> {};

TEST_P(UnreadText, TellsWhetherAndWhereTheReaderStops) {
  const DrawFileContents c = readDrawFile(GetParam().bytes);
  EXPECT_EQ(c.unreadText, GetParam().unread);
  EXPECT_EQ(c.stopLine, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(DrawFile, UnreadText,
                         testing::Values(UnreadCase{"Empty", "", false, 0},
                                         UnreadCase{"TwoDrawsAndBlankLines", draws(2) + "\r\n  \r\n", false, 0},
                                         UnreadCase{"TextAfterTheMarkDoesNotCount", draws(1) + "\x1a" + "Notiz", false,
                                                    0},
                                         UnreadCase{"LineFeedsOnly", " 3 \n 7 \n 9 \n", true, 2},
                                         UnreadCase{"ZeroAfterADraw", draws(1) + " 0 \r\n 5 \r\n", true, 7},
                                         UnreadCase{"FullYearAndOneMore", draws(54), true, 53 * 6 + 1},
                                         UnreadCase{"FullYear", draws(53), false, 0}),
                         [](const testing::TestParamInfo<UnreadCase>& c) { return std::string(c.param.name); });

TEST(DrawFile, RecordIsSixLinesTheReaderReadsBack) {
  const Draw d{3, 7, 19, 27, 38, 45};
  EXPECT_EQ(drawRecord(d), " 3 \r\n 7 \r\n 19 \r\n 27 \r\n 38 \r\n 45 \r\n");
  const DrawFileContents c = readDrawFile(drawRecord(d) + drawRecord({1, 2, 3, 4, 5, 49}));
  ASSERT_EQ(c.completeDraws(), 2);
  EXPECT_EQ(c.draw(1), d);
  EXPECT_EQ(c.draw(2), (Draw{1, 2, 3, 4, 5, 49}));
}

}  // namespace
