// Quota archives and the merge rules of import: the JSON form's bonus numbers read with the
// stored Superzahl, a quota placed on the stored draw with its numbers near its day, and what an
// archive's day, Superzahl or quota does to the entry a drive holds.
#include "core/history/quota_archive.h"

#include <gtest/gtest.h>

#include "core/history/draw_archive.h"
#include "support/sample_draws.h"

using namespace core;

namespace {

using namespace sample;
using namespace std::chrono;

DrawDay day(int y, unsigned m, unsigned d) { return year{y} / month{m} / std::chrono::day{d}; }

TEST(BonusNumbers, ReadByEraAndByTheStoredSuperzahl) {
  struct Case {
    const char* what;
    // The numbers as the archive gives them; -1 fills a place that has no number.
    std::vector<int> bonus;
    DrawDay day;
    std::optional<int> superzahl;  // stored
    std::optional<int> zusatzzahl, superzahlRead;
  };
  // The 9 among the six matters for one case: in the pair 9 and 2 the 9 cannot be the Zusatzzahl,
  // so it is read as the Superzahl and 2 as the Zusatzzahl.
  const Draw six{9, 10, 20, 30, 40, 49};
  // A Superzahl is 0 to 9; a Zusatzzahl is 1 to 49 and none of the six. So in 4 and 37 the 37 must
  // be the Zusatzzahl, and in 0 and 7 the 0 must be the Superzahl. In 3 and 5 both readings fit: a
  // stored 5 settles it, and without a stored one both results stay empty instead of being
  // guessed. A stored 1 that is not in the pair is kept, and no Zusatzzahl is read.
  const std::vector<Case> cases = {
      {"a Zusatzzahl alone before 1991", {-1, 25}, day(1980, 5, 3), {}, 25, {}},
      {"none drawn in 1955", {-1, 0}, day(1955, 11, 13), {}, {}, {}},
      {"the Superzahl alone from May 2013", {-1, 8}, day(2013, 5, 4), {}, {}, 8},
      {"the stored Superzahl decides the pair", {3, 5}, day(2005, 1, 8), 5, 3, 5},
      {"a pair above 9 tells itself", {4, 37}, day(2005, 1, 8), {}, 37, 4},
      {"0 is no Zusatzzahl", {0, 7}, day(2005, 1, 8), {}, 7, 0},
      {"one of the six is no Zusatzzahl", {9, 2}, day(2005, 1, 8), {}, 2, 9},
      {"two small ones cannot be told", {3, 5}, day(2005, 1, 8), {}, {}, {}},
      {"equal ones given once", {6}, day(2005, 1, 8), 6, 6, 6},
      {"a stored Superzahl not in the pair", {3, 5}, day(2005, 1, 8), 1, {}, 1},
  };
  for (const Case& c : cases) {
    const BonusNumbers read = readBonusNumbers(c.bonus, c.day, six, c.superzahl);
    EXPECT_EQ(read.zusatzzahl, c.zusatzzahl) << c.what;
    EXPECT_EQ(read.superzahl, c.superzahlRead) << c.what;
  }
}

TEST(QuotaArchive, TheJsonFormIsPlacedByNumbersNearItsDayNeverByItsDayAlone) {
  // A Friday one day early, a draw of another game, and one whose numbers no stored draw has.
  const QuotaArchive archive = readQuotaArchive(R"([
    {"draw_date":"1978-01-06","regular_numbers":[45,38,27,19,11,3],"bonus_numbers":[-1,7],
     "prize_distribution":{"3":4.5,"4":61,"5":3701.1,"5 + ZZ":66990,"6":0}},
    {"draw_date":"1983-01-05","regular_numbers":[1,2,3,4,5,6,7],"bonus_numbers":[-1,8],"prize_distribution":{}},
    {"draw_date":"1978-01-14","regular_numbers":[1,2,3,4,5,7],"bonus_numbers":[-1,7],"prize_distribution":{}}
  ])");
  // Seven regular numbers mark another game: that record is counted and skipped, where a bad
  // record would refuse the whole archive.
  EXPECT_EQ(archive.otherGame, 1);
  ASSERT_EQ(archive.entries.size(), 2u);
  const DrawQuotaEntry& q = archive.entries[0].quotas;
  EXPECT_EQ(q.numbers, kA);
  // The JSON form names no currency; for a draw of 1978 the reader fills in DM.
  EXPECT_EQ(q.currency, Currency::kDM);
  // The JSON gives amounts in whole units with decimals, and they are kept as hundredths: 66990
  // becomes 6699000 and 4.5 becomes 450.
  EXPECT_EQ(q.quota(QuotaClass::k5ZZ), 6699000);
  EXPECT_EQ(q.quota(QuotaClass::k3), 450);
  // A given 0 stays 0, while a class that the record does not list stays empty.
  EXPECT_EQ(q.quota(QuotaClass::k6), 0);
  EXPECT_FALSE(q.quota(QuotaClass::k6SZ).has_value());
  // Saturday 7 January 1978 is week 1 of samstag 1978; the year file holds kA there, kB in week 2.
  const StoredDrawLookup stored = [](const DrawKey& key) -> std::optional<Draw> {
    if (key.dir == kSamstag && key.year == 1978 && key.week <= 2) return key.week == 1 ? kA : kB;
    return std::nullopt;
  };
  // The entry's day is Friday 6 January; the search also tries days near it and finds the same
  // numbers on Saturday 7 January.
  EXPECT_EQ(quotaDrawKey(archive.entries[0], stored), (DrawKey{kSamstag, 1978, 1}));
  // 14 January is exactly the Saturday of week 2, but one number differs from the stored draw, so
  // a fitting day alone does not place the entry.
  EXPECT_FALSE(quotaDrawKey(archive.entries[1], stored).has_value()) << "week 2 holds other numbers";
  // The quota file's form names its type and day: no other day is tried.
  QuotaArchiveEntry named = archive.entries[0];
  // With a type set, Friday 6 January is taken as exact and matches no draw, although the numbers
  // would fit one day later.
  named.dir = kSamstag;
  EXPECT_FALSE(quotaDrawKey(named, stored).has_value());
  named.quotas.day = day(1978, 1, 7);
  EXPECT_EQ(quotaDrawKey(named, stored), (DrawKey{kSamstag, 1978, 1}));
}

TEST(QuotaArchive, ABadRecordRefusesTheWholeArchive) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"([{"draw_date":"2013-05-04","regular_numbers":[1,2,3,4,5,6],"prize_distribution":{"7 + SZ":1}}])",
       "Datensatz 1: unbekannte Gewinnklasse: 7 + SZ"},
      {R"([{"draw_date":"2013-05-04","regular_numbers":[1,2,3,4,5,6],"prize_distribution":{"3":-1}}])",
       "Datensatz 1: Quote 3: kein Betrag: -1"},
      {R"([{"draw_date":"2013-05-04","regular_numbers":[1,2,3,4,5,60],"prize_distribution":{}}])",
       "Datensatz 1: keine Zahl von 1 bis 49: 60"},
      {R"([{"draw_date":"2013-5-4","regular_numbers":[1,2,3,4,5,6],"prize_distribution":{}}])",
       "Datensatz 1: kein gültiges Datum: 2013-5-4"},
      {std::string(kDrawQuotasHeader) + "\nsamstag;2013-05-05;5;7;11;21;22;48;;EUR;;;;;;;;;;;;\n",
       "Zeile 2: am 05.05.2013 gibt es keine Ziehung von samstag"},
      {std::string(kDrawQuotasHeader) + "\nsamstag;2013-05-04;5;7;11;21;22;48;;EUR;;;;;;;;;;;;",
       "Zeile 2: die Datei endet mitten in der Zeile (abgeschnitten?)"},
  };
  for (const auto& [bytes, message] : cases) {
    // Recognizing the form does not check the content: these archives are still recognized, so the
    // reader gets to name what is wrong with them.
    EXPECT_TRUE(isQuotaArchive(bytes)) << bytes;
    try {
      readQuotaArchive(bytes);
      // ADD_FAILURE does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << bytes;
    } catch (const ArchiveError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // A CSV with another header, and a JSON object in place of a list, are not taken for quota
  // archives.
  EXPECT_FALSE(isQuotaArchive("datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"));
  EXPECT_FALSE(isQuotaArchive(R"({"data":[]})"));
}

TEST(ImportMerge, ADayOrSuperzahlGivesWayOnlyToTheSameNumbers) {
  const DrawDateEntry held{day(2026, 7, 18), 6, kA};
  const DrawDateEntry alike{day(2026, 7, 18), 6, kA};
  const DrawDateEntry noSuperzahl{day(2026, 7, 18), std::nullopt, kA};
  const DrawDateEntry otherSuperzahl{day(2026, 7, 18), 7, kA};
  const DrawDateEntry otherDraw{day(2026, 7, 18), std::nullopt, kB};
  // With no held entry the incoming one is new and counts as a change. The last argument says
  // whether a differing value may replace the held one.
  EXPECT_EQ(mergeDrawDate(nullptr, alike, false).outcome, DateMergeOutcome::kChanged);
  EXPECT_EQ(mergeDrawDate(&held, alike, false).outcome, DateMergeOutcome::kUnchanged);
  const DateMerge kept = mergeDrawDate(&held, noSuperzahl, false);
  EXPECT_EQ(kept.outcome, DateMergeOutcome::kUnchanged) << "a Superzahl known before stays";
  // The other way round, the incoming Superzahl fills a gap: that is a change and no conflict,
  // even without the flag.
  EXPECT_EQ(mergeDrawDate(&noSuperzahl, held, false).outcome, DateMergeOutcome::kChanged);
  EXPECT_EQ(mergeDrawDate(&held, otherSuperzahl, false).outcome, DateMergeOutcome::kConflict);
  const DateMerge replaced = mergeDrawDate(&held, otherSuperzahl, true);
  EXPECT_EQ(replaced.outcome, DateMergeOutcome::kChanged);
  EXPECT_EQ(replaced.entry.superzahl, 7);
  const DateMerge other = mergeDrawDate(&held, otherDraw, false);
  // The flag is not needed here, and the held Superzahl 6 is not carried over, since it belongs to
  // the other numbers.
  EXPECT_EQ(other.outcome, DateMergeOutcome::kChanged) << "an entry of other numbers gives way";
  EXPECT_EQ(other.entry, otherDraw);
}

TEST(ImportMerge, AQuotaGivenDifferentlyIsAConflictAndOneSideAloneIsKept) {
  DrawQuotaEntry held{day(2013, 5, 4), kA, std::nullopt, Currency::kEUR, {}};
  held.quota(QuotaClass::k6SZ) = 1424579270;
  DrawQuotaEntry more = held;
  more.quota(QuotaClass::k2SZ) = 500;
  // Now this entry lacks the quota that the held one has and brings one that it lacks, so the
  // merge must join the two class by class.
  more.quota(QuotaClass::k6SZ).reset();
  const QuotaMerge added = mergeDrawQuota(&held, more, false);
  EXPECT_EQ(added.outcome, DateMergeOutcome::kChanged);
  EXPECT_EQ(added.entry.quota(QuotaClass::k6SZ), 1424579270);
  EXPECT_EQ(added.entry.quota(QuotaClass::k2SZ), 500);
  DrawQuotaEntry differing = held;
  differing.quota(QuotaClass::k6SZ) = 1;
  // Both sides give 6+SZ, 1424579270 against 1. That is a conflict, named by the class as the
  // file's header writes it, until the flag allows replacing; then the incoming 1 stands.
  const QuotaMerge conflict = mergeDrawQuota(&held, differing, false);
  EXPECT_EQ(conflict.outcome, DateMergeOutcome::kConflict);
  EXPECT_EQ(conflict.firstDifference, "6+SZ");
  EXPECT_EQ(mergeDrawQuota(&held, differing, true).entry.quota(QuotaClass::k6SZ), 1);
  EXPECT_EQ(mergeDrawQuota(&held, held, false).outcome, DateMergeOutcome::kUnchanged);
  EXPECT_EQ(quotaText(1424579270, Currency::kEUR), "14.245.792,70 EUR");
  // Small amounts are filled up with zeros, so 5 hundredths read 0,05.
  EXPECT_EQ(quotaText(5, Currency::kDM), "0,05 DM");
}

}  // namespace
