// The companion's date file: written and read back, bad lines set aside, and an entry used only
// while the year file holds its numbers.
#include "core/history/draw_dates.h"

#include <gtest/gtest.h>

#include "core/history/draw_archive.h"
#include "support/sample_draws.h"

using namespace core;

namespace {

using namespace sample;
using namespace std::chrono;

TEST(DrawDates, ReadBackAsWrittenAndUsedOnlyWhileTheNumbersMatch) {
  DrawDates dates;
  dates.entries[{kSamstag, 2026, 29}] = {year{2026} / July / 18, 6, kA};
  dates.entries[{kMittwa, 2001, 1}] = {year{2001} / January / 3, std::nullopt, kD};
  const std::string text = drawDatesText(dates);
  EXPECT_EQ(text,
            "ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6\n"
            "samstag;2026;29;2026-07-18;6;3;11;19;27;38;45\n"
            "mittwa;2001;1;2001-01-03;;9;10;20;30;40;49\n");
  const DrawDates back = readDrawDates(text);
  EXPECT_EQ(back.entries, dates.entries);
  EXPECT_TRUE(back.badLines.empty());
  ASSERT_NE(back.find({kSamstag, 2026, 29}, kA), nullptr);
  EXPECT_EQ(back.find({kSamstag, 2026, 29}, kA)->superzahl, 6);
  EXPECT_EQ(back.find({kSamstag, 2026, 29}, kB), nullptr) << "the year file was edited";
  EXPECT_EQ(back.find({kSamstag, 2026, 30}, kA), nullptr);
}

TEST(DrawDates, BadLinesAreSetAsideByNumber) {
  const DrawDates dates = readDrawDates(
      "ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6\r\n"
      "samstag;2026;29;2026-07-18;6;3;11;19;27;38;45\r\n"
      "sonntag;2026;29;2026-07-18;6;3;11;19;27;38;45\n"   // no draw type
      "samstag;2026;30;2026-02-30;6;3;11;19;27;38;45\n"   // no day
      "samstag;2026;31;2026-08-01;10;3;11;19;27;38;45\n"  // no Superzahl
      "samstag;2026;32;2026-08-08;1;3;3;19;27;38;45\n"    // a number twice
      "samstag;2026;33;2026-08-15;1;3;11;19;27;38\n");    // five numbers
  EXPECT_EQ(dates.entries.size(), 1u);
  EXPECT_EQ(dates.badLines, (std::vector<int>{3, 4, 5, 6, 7}));
}

}  // namespace
