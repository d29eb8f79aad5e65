// UTILITY option 3: the hit balance of a year and its sums per number class.
#include <gtest/gtest.h>

#include <string>

#include "draw_fixture.h"
#include "frame/menus.h"
#include "support/fixture.h"

namespace {

constexpr int kUtility = static_cast<int>(Menu::Utility);

void showYear(Scenario& s, const std::string& bytes) {
  s.drive.file("samstag/1994", bytes);
  s.text("3").text("1994\r");
  s.runMenus(kUtility);
}

int shownNumber(Scenario& s, int row, int column, int length) {
  return std::stoi(s.text(row, column, length));
}

struct Sums {
  std::array<int, 5> decades;
  std::array<int, 4> parityAndHalves;  // even, odd, 1-24, 25-49
  std::array<int, 10> endDigits;
};

Sums shownSums(Scenario& s) {
  Sums sums{};
  for (int d = 0; d < 5; ++d) sums.decades[d] = shownNumber(s, 15 + d, 38, 5);
  const int parityRows[] = {15, 16, 18, 19};
  for (int i = 0; i < 4; ++i) sums.parityAndHalves[i] = shownNumber(s, parityRows[i], 57, 5);
  for (int e = 0; e < 10; ++e) sums.endDigits[e] = shownNumber(s, 11 + e, 70, 5);
  return sums;
}

TEST(DrawStatistics, OneDrawYear) {
  Scenario s;
  showYear(s, drawLines(kExampleDraw));

  EXPECT_EQ(s.text(10, 32, 28), "   S T A T I S T I K  1994  ");
  Sums sums = shownSums(s);
  EXPECT_EQ(sums.decades, (std::array<int, 5>{1, 2, 1, 1, 1}));
  EXPECT_EQ(sums.parityAndHalves, (std::array<int, 4>{1, 5, 3, 3}));
  EXPECT_EQ(sums.endDigits, (std::array<int, 10>{0, 1, 0, 1, 0, 1, 0, 1, 1, 1}));

  // Hit balance: 1-17, 18-34, 35-49 in blocks from columns 4, 12, 20.
  EXPECT_EQ(s.text(3, 4, 23), "   TREFFER    BILANZ   ");
  EXPECT_EQ(s.text(4, 4, 23), "  1-0    18-0    35-0  ");
  EXPECT_EQ(s.text(6, 4, 23), "  3-1    20-0    37-0  ");
  EXPECT_EQ(s.text(14, 4, 23), " 11-1    28-0    45-1  ");
  EXPECT_EQ(s.text(18, 4, 23), " 15-0    32-0    49-0  ");
  EXPECT_EQ(s.text(15, 31, 11), " 1/9  - 1  ");
  EXPECT_EQ(s.text(16, 46, 15), "UNGERADE -  5  ");
  EXPECT_EQ(s.text(14, 66, 9), " 3 - 1   ");
}

TEST(DrawStatistics, FullYearSumsAreThreeDigitsInsideTheirBoxes) {
  Scenario s;
  showYear(s, drawLines(std::vector<Draw>(53, Draw{1, 2, 11, 21, 31, 41})));

  Sums sums = shownSums(s);
  EXPECT_EQ(sums.decades, (std::array<int, 5>{106, 53, 53, 53, 53}));
  EXPECT_EQ(sums.parityAndHalves, (std::array<int, 4>{53, 265, 212, 106}));
  EXPECT_EQ(sums.endDigits, (std::array<int, 10>{0, 265, 53, 0, 0, 0, 0, 0, 0, 0}));
  auto total = [](const auto& family) {
    int t = 0;
    for (int v : family) t += v;
    return t;
  };
  EXPECT_EQ(total(sums.decades), 318);
  EXPECT_EQ(sums.parityAndHalves[0] + sums.parityAndHalves[1], 318);
  EXPECT_EQ(sums.parityAndHalves[2] + sums.parityAndHalves[3], 318);
  EXPECT_EQ(total(sums.endDigits), 318);

  // The right borders stay whole next to the widest sums.
  EXPECT_EQ(s.text(15, 38, 6), " 106 ║");
  EXPECT_EQ(s.text(16, 57, 6), " 265 ║");
  EXPECT_EQ(s.text(12, 70, 7), " 265  ║");
  EXPECT_EQ(s.text(4, 4, 23), "  1-53   18-0    35-0  ");
}

TEST(DrawStatistics, EmptyYearShowsZeros) {
  Scenario s;
  showYear(s, "");
  Sums sums = shownSums(s);
  EXPECT_EQ(sums.decades, (std::array<int, 5>{}));
  EXPECT_EQ(sums.parityAndHalves, (std::array<int, 4>{}));
  EXPECT_EQ(sums.endDigits, (std::array<int, 10>{}));
}

}  // namespace
