// The draw calendar against the public record itself and, after it, against every day counted
// one by one.
#include "core/history/draw_calendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/history/draw_archive.h"

using namespace core;

namespace {

using namespace std::chrono;

// The function's own name hides the chrono type day inside this namespace, hence the qualified
// std::chrono::day. Nothing is checked here: an impossible date gives a value whose ok() is false,
// not an exception.
DrawDay day(int y, unsigned m, unsigned d) { return year{y} / month{m} / std::chrono::day{d}; }

TEST(DrawCalendar, EveryDrawOfTheRecordHasItsDayAndItsPlaceInItsYear) {
  std::ifstream in(QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv");
  std::string line;
  std::getline(in, line);
  // Draws counted so far per draw type and year. A new key starts at 0, so the first draw of a
  // type in a year gets week 1; the expected numbers therefore hold only while the record lists a
  // type's draws in date order.
  std::map<std::pair<std::size_t, int>, int> weeks;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    const DrawDay d = day(std::stoi(line.substr(0, 4)), static_cast<unsigned>(std::stoi(line.substr(5, 2))),
                          static_cast<unsigned>(std::stoi(line.substr(8, 2))));
    // A line starts with a ten-character date and a separator, so the type begins at position 11
    // and runs to the next semicolon.
    const std::string type = line.substr(11, line.find(';', 11) - 11);
    const std::size_t dir = type == "samstag" ? kSamstag : type == "mittwa" ? kMittwa : kMittwb;
    const DrawWeek expected{static_cast<int>(d.year()), ++weeks[{dir, static_cast<int>(d.year())}]};
    ASSERT_EQ(drawWeekOn(dir, d), expected) << line;
    ASSERT_EQ(drawDay(dir, expected.year, expected.week), d) << line;
  }
  // A record that could not be opened yields no line, and the loops above and below would then
  // pass without checking anything; the fixed count catches that, and it has to change with the
  // record.
  EXPECT_EQ(lines, 6574);
  for (const auto& [key, count] : weeks) {
    // The record stops within 2026 while the calendar counts that year to its end, so the two
    // totals differ for it.
    if (key.second < 2026) {
      EXPECT_EQ(calendarWeeks(key.first, key.second), count) << key.second;
    }
  }
}

TEST(DrawCalendar, AfterTheRecordOneDrawAWeekOnItsWeekday) {
  // The record ends with Wednesday 28 and Saturday 31 October 2026.
  for (auto [dir, drawWeekday, lastRecorded] :
       {std::tuple{kSamstag, Saturday, day(2026, 10, 31)}, std::tuple{kMittwa, Wednesday, day(2026, 10, 28)}}) {
    std::map<int, int> perYear;
    for (sys_days d{day(2026, 1, 1)}; d < sys_days{day(2032, 1, 1)}; d += days{1}) {
      const DrawDay ymd{d};
      const int y = static_cast<int>(ymd.year());
      // Up to the last recorded day the calendar itself says whether a draw was held, so there the
      // loop checks only that numbering and reverse lookup agree; after it the weekday decides,
      // independently of the code under test.
      const bool held = d > sys_days{lastRecorded} ? weekday{d} == drawWeekday : drawWeekOn(dir, ymd).has_value();
      if (!held) {
        ASSERT_FALSE(drawWeekOn(dir, ymd).has_value()) << isoDate(ymd);
        continue;
      }
      const DrawWeek expected{y, ++perYear[y]};
      ASSERT_EQ(drawWeekOn(dir, ymd), expected) << isoDate(ymd);
      ASSERT_EQ(drawDay(dir, y, expected.week), ymd) << isoDate(ymd);
    }
    for (const auto& [y, count] : perYear) {
      EXPECT_EQ(calendarWeeks(dir, y), count) << y;
      EXPECT_FALSE(drawDay(dir, y, count + 1).has_value()) << y;
    }
  }
}

TEST(DrawCalendar, TheWednesdayDrawsAndTheLimits) {
  // 9 October 1955 was a Sunday although the type is called samstag, so the early days cannot be
  // computed from the weekday.
  EXPECT_EQ(firstDrawDay(kSamstag), day(1955, 10, 9));
  // Both Wednesday draws from 4 June 1986; B ended on 29 November 2000, A goes on weekly.
  for (std::size_t dir : {kMittwa, kMittwb}) {
    EXPECT_TRUE(hasCalendar(dir));
    EXPECT_EQ(firstDrawDay(dir), day(1986, 6, 4));
    // Wednesdays from 4 June to 31 December 1986, month by month: 4 + 5 + 4 + 4 + 5 + 4 + 5 = 31.
    EXPECT_EQ(calendarWeeks(dir, 1986), 31);
    EXPECT_EQ(calendarWeeks(dir, 1985), 0);
    EXPECT_EQ(drawDay(dir, 2000, 1), day(2000, 1, 5));
    EXPECT_EQ(drawWeekOn(dir, day(2000, 11, 29)), (DrawWeek{2000, 48}));
  }
  EXPECT_EQ(drawWeekOn(kMittwa, day(2000, 12, 6)), (DrawWeek{2000, 49}));
  EXPECT_EQ(calendarWeeks(kMittwa, 2000), 52);
  EXPECT_EQ(calendarWeeks(kMittwb, 2000), 48);
  EXPECT_FALSE(drawWeekOn(kMittwb, day(2000, 12, 6)).has_value());
  EXPECT_FALSE(drawDay(kMittwb, 2001, 1).has_value());
  // The start day does not count: 1 November 2000 is itself a Wednesday, which leaves 8, 15, 22
  // and 29 November, after which B has no draws.
  EXPECT_EQ(drawsBetween(kMittwb, day(2000, 11, 1), day(2030, 1, 1)).count, 4);
  EXPECT_FALSE(drawDay(kSamstag, 1955, 13).has_value());
  EXPECT_FALSE(drawDay(kSamstag, 1955, 0).has_value());
  EXPECT_EQ(calendarWeeks(kSamstag, 2026), 52);
  EXPECT_EQ(drawDay(kSamstag, 2026, 30), day(2026, 7, 25));
  // The two last draws of 1966 were held on the Saturdays 24 and 31 December: 1966 has 53.
  EXPECT_EQ(drawWeekOn(kSamstag, day(1966, 12, 31)), (DrawWeek{1966, 53}));
  EXPECT_EQ(calendarWeeks(kSamstag, 1967), 52);
}

TEST(DrawCalendar, DrawsBetweenTwoDays) {
  // 18 July is a Saturday and is left out, so the first draw is a week later; the Saturdays from
  // 25 July to 19 December make 22.
  const DrawsBetween sinceRecord = drawsBetween(kSamstag, day(2026, 7, 18), day(2026, 12, 24));
  EXPECT_EQ(sinceRecord.count, 22);
  EXPECT_EQ(sinceRecord.first, day(2026, 7, 25));
  EXPECT_EQ(germanDate(*sinceRecord.first), "25.07.2026");
  // Five Wednesdays, the first of them on 15 July.
  const DrawsBetween across = drawsBetween(kMittwa, day(2026, 7, 9), day(2026, 8, 12));
  // The end day does count: 12 August is a Wednesday and the fifth draw, after 15, 22 and 29 July
  // and 5 August.
  EXPECT_EQ(across.count, 5);
  EXPECT_EQ(across.first, day(2026, 7, 15));
  EXPECT_EQ(drawsBetween(kSamstag, day(2026, 7, 18), day(2026, 7, 24)).count, 0);
  EXPECT_EQ(drawsBetween(kMittwb, day(2026, 7, 18), day(2026, 12, 24)).count, 0);
  // 1955: twelve draws, all in the record.
  EXPECT_EQ(drawsBetween(kSamstag, day(1955, 1, 1), day(1955, 12, 31)).count, 12);
}

}  // namespace
