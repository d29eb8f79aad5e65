// The year field of the UTILITY options and the end of the run for a year without a file.
#include <gtest/gtest.h>

#include "draws/draw_file.h"
#include "frame/draw_types.h"
#include "frame/menus.h"
#include "support/fixture.h"

namespace {

struct YearCase {
  const char* name;
  DrawType type;
  int currentYear;
  std::string typed;  // every year ended by Enter
  const char* accepted;
};

class SelectYear : public testing::TestWithParam<YearCase> {};

TEST_P(SelectYear, RefusesYearsOutsideTheDrawType) {
  const YearCase& c = GetParam();
  Scenario s;
  s.drive.yearFiles(2030);
  s.drive.file("samstag/1954", "");
  s.drive.file("mittwa/1985", "");
  applyDrawType(s.program, c.type);
  s.program.draw.currentYear = c.currentYear;
  s.program.ui.fieldWidth = 5;
  s.text(c.typed);
  ASSERT_TRUE(s.run([](Program& p) { selectYear(p, 3, 56); }));
  EXPECT_EQ(s.program.year.yearText, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Years, SelectYear,
    testing::Values(YearCase{"WednesdayFrom1986", DrawType::WednesdayA, 1995, "1985\r1996\r1986\r", "1986"},
                    YearCase{"SaturdayFrom1955", DrawType::Saturday, 1995, "1954\r1955\r", "1955"},
                    YearCase{"UpToTheYearOfTheDate", DrawType::Saturday, 2026, "2027\r2026\r", "2026"}),
    [](const testing::TestParamInfo<YearCase>& i) { return i.param.name; });

// 01994 is a year in range, but it names a file that does not exist: the run ends.
TEST(SelectYear, ALeadingZeroNamesAMissingFileAndEndsTheProgram) {
  Scenario s;
  s.drive.yearFiles(2030);
  s.text("1").text("01994").text(" ");
  EXPECT_TRUE(s.runMenus(static_cast<int>(Menu::Utility)));
  EXPECT_EQ(s.program.year.yearText, "01994");
  EXPECT_EQ(s.program.currentDirectory, s.drive.root() / "quintob2");
  EXPECT_EQ(s.console.beeps, 1);
}

}  // namespace
