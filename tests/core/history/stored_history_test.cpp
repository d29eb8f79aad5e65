// The stored history on small drives: the draws as values with their days and Superzahlen, and
// what could not be read as problems; the date file trusted only where it fits the calendar.
#include "core/history/stored_history.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fixture.h"
#include "support/sample_draws.h"

using namespace core;
using namespace sample;
using namespace std::chrono;

namespace {

const std::string kDatesHeader = "ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6\n";

std::vector<HistoryProblemKind> kinds(const StoredHistory& h) {
  std::vector<HistoryProblemKind> k;
  for (const HistoryProblem& p : h.problems) k.push_back(p.kind);
  return k;
}

// samstag 2026 in the record: week 1 is 3 January, week 2 is 10 January; mittwa week 1 is
// 7 January.
TEST(StoredHistory, DrawsCarryTheCalendarsDayAndTheDateFilesSuperzahl) {
  TempDrive drive;
  drive.file("samstag/2026", drawRecord(kA) + drawRecord(kB));
  drive.file("mittwa/2026", drawRecord(kC));
  drive.file("mittwb/2005", drawRecord(kD));
  drive.file("ziehungsdaten.csv", kDatesHeader +
                                      "samstag;2026;2;2026-01-10;4;1;2;3;4;5;6\n"
                                      "mittwb;2005;1;2005-03-09;;9;10;20;30;40;49\n");
  StoredHistory h = readStoredHistory(drive.dir(""));
  ASSERT_EQ(h.draws.size(), 4u);
  EXPECT_TRUE(h.problems.empty());
  const StoredDraw& second = h.draws[1];
  EXPECT_EQ(second.type, core::DrawType::samstag);
  EXPECT_EQ(second.week, 2);
  EXPECT_EQ(second.numbers, kB);
  EXPECT_EQ(second.day, year{2026} / January / 10);
  EXPECT_TRUE(second.dayFromCalendar);
  EXPECT_EQ(second.superzahl, 4);
  EXPECT_EQ(h.draws[0].superzahl, std::nullopt);
  EXPECT_EQ(h.draws[2].day, year{2026} / January / 7);  // mittwa by the calendar
  // mittwb has no calendar after 2000: the day is the date file's.
  EXPECT_EQ(h.draws[3].day, year{2005} / March / 9);
  EXPECT_FALSE(h.draws[3].dayFromCalendar);

  sortByDay(h.draws);
  EXPECT_EQ(h.draws.front().type, core::DrawType::mittwb);
  EXPECT_EQ(h.draws.back().numbers, kB);
}

// An undated draw stands on its type's weekday of its week; a bound by day places it so, and
// --letzte takes the last of the span.
TEST(StoredHistory, SpansByYearByDayAndLastN) {
  EXPECT_EQ(placedDay(core::DrawType::mittwb, 1990, 1), sys_days{year{1990} / January / 3});
  EXPECT_EQ(placedDay(core::DrawType::mittwb, 1990, 2), sys_days{year{1990} / January / 10});
  EXPECT_EQ(placedDay(core::DrawType::samstag, 1990, 53), sys_days{year{1990} / December / 31}) << "within its year";

  TempDrive drive;
  drive.file("samstag/2026", drawRecord(kA) + drawRecord(kB));
  drive.file("mittwb/2005", drawRecord(kC) + drawRecord(kD));
  struct Case {
    DrawSpan span;
    std::vector<Draw> kept;
    bool undatedPlaced;
  };
  const std::vector<Case> cases = {
      {{}, {kC, kD, kA, kB}, false},
      {{DrawBound{2026, std::nullopt}, std::nullopt, std::nullopt}, {kA, kB}, false},
      {{DrawBound{2005, year{2005} / January / 6}, std::nullopt, 2}, {kA, kB}, true},
      {{std::nullopt, DrawBound{2026, year{2026} / January / 9}, std::nullopt}, {kC, kD, kA}, true},
      {{std::nullopt, std::nullopt, 3}, {kD, kA, kB}, false},
  };
  for (const Case& c : cases) {
    StoredHistory h = readStoredHistory(drive.dir(""));
    EXPECT_EQ(selectSpan(h, c.span), c.undatedPlaced);
    std::vector<Draw> kept;
    for (const StoredDraw& d : h.draws) kept.push_back(d.numbers);
    EXPECT_EQ(kept, c.kept);
  }
}

// Each problem once, with what names it; the draws before a stop still count.
TEST(StoredHistory, WhatCannotBeReadIsAProblemAndTheRestCounts) {
  TempDrive drive;
  drive.file("samstag/1994", drawRecord(kA) + " 0 \r\n" + drawRecord(kB));  // read up to the 0
  drive.file("samstag/1995", drawRecord(kA) + " 3 \r\n 7 \r\n");            // a last draw cut
  drive.file("samstag/1996", drawRecord({5, 5, 6, 7, 8, 9}) + drawRecord(kC));
  std::filesystem::create_directory(drive.dir("samstag") / "1997");
  std::filesystem::remove(drive.dir("mittwb"));
  drive.file("ziehungsdaten.csv", kDatesHeader + "kein Eintrag\n");
  const StoredHistory h = readStoredHistory(drive.dir(""));
  EXPECT_EQ(kinds(h), (std::vector{HistoryProblemKind::datesBadLine, HistoryProblemKind::yearPartlyRead,
                                   HistoryProblemKind::yearIncomplete, HistoryProblemKind::numberTwice,
                                   HistoryProblemKind::yearUnreadable, HistoryProblemKind::directoryMissing}));
  EXPECT_EQ(h.problems[0].line, 2);
  EXPECT_EQ(h.problems[1].line, 7);
  EXPECT_EQ(h.problems[1].drawsRead, 1);
  EXPECT_EQ(h.problems[2].leftOver, 2);
  EXPECT_EQ(h.problems[3].week, 1);
  EXPECT_EQ(h.problems[4].year, 1997);
  EXPECT_EQ(h.problems[5].type, core::DrawType::mittwb);
  // 1994: 1, 1995: 1, 1996: the second only.
  ASSERT_EQ(h.draws.size(), 3u);
  EXPECT_EQ(h.draws[2].numbers, kC);
  EXPECT_EQ(h.draws[2].week, 2);
  EXPECT_EQ(h.yearsPresent[kSamstag], (std::vector{1994, 1995, 1996, 1997}));
}

// An entry whose day is not the calendar's, or whose day an earlier week already has, gives
// neither day nor Superzahl; an entry whose year file has other numbers is stale.
TEST(StoredHistory, TheDateFileCountsOnlyWhereItFitsTheCalendarAndOnceADay) {
  TempDrive drive;
  drive.file("samstag/2026", drawRecord(kA) + drawRecord(kB));
  drive.file("mittwb/2005", drawRecord(kC) + drawRecord(kD));
  drive.file("ziehungsdaten.csv", kDatesHeader +
                                      "samstag;2026;1;2026-01-04;7;3;11;19;27;38;45\n"  // a Sunday
                                      "samstag;2026;2;2026-01-10;1;1;2;3;4;5;6\n"
                                      "samstag;2026;3;2026-01-17;2;1;2;3;4;5;6\n"  // no week 3
                                      "mittwb;2005;1;2005-01-05;5;7;14;21;28;35;42\n"
                                      "mittwb;2005;2;2005-01-05;5;9;10;20;30;40;49\n");  // the same day
  const StoredHistory h = readStoredHistory(drive.dir(""));
  EXPECT_EQ(kinds(h), (std::vector{HistoryProblemKind::dateDisagrees, HistoryProblemKind::dateTwice,
                                   HistoryProblemKind::dateStale}));
  EXPECT_EQ(h.problems[0].day, year{2026} / January / 4);
  EXPECT_EQ(h.problems[1].week, 2);
  EXPECT_FALSE(h.problems[2].weekHeld);
  ASSERT_EQ(h.draws.size(), 4u);
  EXPECT_EQ(h.draws[0].day, year{2026} / January / 3) << "the calendar's day holds";
  EXPECT_EQ(h.draws[0].superzahl, std::nullopt);
  EXPECT_EQ(h.draws[1].superzahl, 1);
  EXPECT_EQ(h.draws[2].superzahl, 5);
  EXPECT_EQ(h.draws[3].superzahl, std::nullopt) << "a Superzahl counted once a day";
  EXPECT_EQ(h.draws[3].day, std::nullopt);
}

TEST(StoredHistory, ADrawIsDueFromItsEvening) {
  const DrawDay saturday = year{2026} / July / 25;
  EXPECT_EQ(lastDueDay(saturday, hours{19} + minutes{59}), year{2026} / July / 24);
  EXPECT_EQ(lastDueDay(saturday, hours{20}), saturday);
}

}  // namespace
