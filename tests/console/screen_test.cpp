#include <gtest/gtest.h>

#include "console/screen.h"

namespace {

TEST(Screen, PrintStopsAtColumn80AndNeverWraps) {
  Screen s;
  s.locate(3, 78);
  s.print("abcdef");
  EXPECT_EQ(s.text(3, 78, 3), "abc");
  EXPECT_EQ(s.text(4, 1, 3), "   ");
}

TEST(Screen, CellsKeepCodePageColoursAndBlink) {
  Screen s;
  s.color(1 + 16, 7);
  s.locate(2, 5);
  s.print("ä▓");
  s.printChar(0);
  EXPECT_EQ(s.cell(2, 5).ch, 0x84);
  EXPECT_EQ(s.cell(2, 6).ch, 178);
  EXPECT_EQ(s.text(2, 5, 3), "ä▓ ");  // code 0 reads as a blank
  EXPECT_EQ(s.cell(2, 5).fg, 1);
  EXPECT_EQ(s.cell(2, 5).bg, 7);
  EXPECT_TRUE(s.cell(2, 5).blink);
}

}  // namespace
