// The quota file: written and read back, the record's own lines read as they are, bad lines kept
// with their number and reason, and an entry used only while the year file holds its numbers.
#include "core/history/draw_quotas.h"

#include <gtest/gtest.h>

#include "core/history/draw_archive.h"
#include "support/sample_draws.h"

using namespace core;

namespace {

using namespace sample;
using namespace std::chrono;

// Ten leading fields and twelve prize classes make 22 fields a line. Quotas are whole hundredths
// of the currency, so 1424579270 is 14.245.792,70 EUR. An empty field means that no quota is
// given, which is not the same as 0.
constexpr std::string_view kHeader =
    "ziehung;datum;z1;z2;z3;z4;z5;z6;zusatzzahl;waehrung;6+SZ;6;5+ZZ;5+SZ;5;4+ZZ;4+SZ;4;3+ZZ;3+SZ;3;2+SZ\n";
// The first draw of nine classes, and a Wednesday of 1996 with draw A's quotas in DM, a
// jackpot carried over (class 1 won by nobody: 0).
constexpr std::string_view kRecordLines =
    "mittwa;1996-01-03;2;9;19;31;33;43;26;DM;0;1234500;4501000;;645600;;;6270;2790;;550;\n"
    "samstag;2013-05-04;5;7;11;21;22;48;;EUR;1424579270;77347600;;720620;246500;;13820;3290;;1620;870;500\n";

TEST(DrawQuotas, TheRecordsLinesReadBackByteForByte) {
  const std::string text = std::string(kHeader) + std::string(kRecordLines);
  const DrawQuotas quotas = readDrawQuotas(text);
  // The streamed reason is evaluated only when the assertion fails, and then the list is not
  // empty, so front() has an element.
  ASSERT_TRUE(quotas.badLines.empty()) << quotas.badLines.front().reason;
  ASSERT_EQ(quotas.entries.size(), 2u);
  // The line carries no week: the reader derives it from the day. 5 January is the first Saturday
  // of 2013 and 4 May is 17 weeks later, hence week 18. A wrong week makes at() throw, which fails
  // the test.
  const DrawQuotaEntry& may = quotas.entries.at({kSamstag, 2013, 18});
  EXPECT_EQ(may.day, year{2013} / May / 4);
  EXPECT_EQ(may.currency, Currency::kEUR);
  EXPECT_EQ(may.quota(QuotaClass::k6SZ), 1424579270);
  EXPECT_EQ(may.quota(QuotaClass::k2SZ), 500);
  EXPECT_FALSE(may.quota(QuotaClass::k5ZZ).has_value()) << "a class of another era";
  EXPECT_FALSE(may.zusatzzahl.has_value());
  const DrawQuotaEntry& wednesday = quotas.entries.at({kMittwa, 1996, 1});
  EXPECT_EQ(wednesday.zusatzzahl, 26);
  EXPECT_EQ(wednesday.quota(QuotaClass::k6SZ), 0) << "nobody won: 0, never empty";
  EXPECT_EQ(wednesday.currency, Currency::kDM);
  EXPECT_EQ(drawQuotasText(quotas), text) << "date order, as the record holds them";
  // The same six numbers in descending order still match, so a caller need not sort them before
  // the lookup.
  EXPECT_NE(quotas.find({kSamstag, 2013, 18}, Draw{48, 22, 21, 11, 7, 5}), nullptr) << "the file's order";
  EXPECT_EQ(quotas.find({kSamstag, 2013, 18}, kA), nullptr) << "the year file was edited";
}

TEST(DrawQuotas, WrittenFromEntriesAndReadBack) {
  DrawQuotas quotas;
  // The key below says week 1, but 6 June 1990 is 22 weeks after that year's first Wednesday, 3
  // January, so the entry comes back under week 23.
  DrawQuotaEntry b{year{1990} / June / 6, kA, 7, Currency::kDM, {}};
  b.quota(QuotaClass::k3) = 420;
  quotas.entries[{kMittwb, 1990, 1}] = b;  // a week number is taken from the day on reading
  // An entry without quotas may leave the currency empty; a quota without a currency is refused,
  // as the bad lines below show.
  DrawQuotaEntry onlyZusatzzahl{year{1999} / May / 22, kC, 49, std::nullopt, {}};
  quotas.entries[{kSamstag, 1999, 21}] = onlyZusatzzahl;
  const DrawQuotas back = readDrawQuotas(drawQuotasText(quotas));
  ASSERT_TRUE(back.badLines.empty()) << back.badLines.front().reason;
  EXPECT_EQ(back.entries.at({kMittwb, 1990, 23}), b);
  EXPECT_EQ(back.entries.at({kSamstag, 1999, 21}), onlyZusatzzahl);
}

TEST(DrawQuotas, BadLinesAreKeptAsTheyAreWithTheirReason) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"sonntag;2013-05-04;5;7;11;21;22;48;;EUR;;;;;;;;;;;;", "unbekannte Ziehung"},
      {"samstag;04.05.2013;5;7;11;21;22;48;;EUR;;;;;;;;;;;;", "kein gültiges Datum"},
      {"samstag;2013-05-05;5;7;11;21;22;48;;EUR;;;;;;;;;;;;", "keine Ziehung von samstag"},
      {"mittwb;2001-01-03;5;7;11;21;22;48;;DM;;;;;;;;;;;;", "keine Ziehung von mittwb"},
      {"samstag;2013-05-11;5;5;11;21;22;48;;EUR;;;;;;;;;;;;", "nicht verschieden"},
      {"samstag;2013-05-18;5;7;11;21;22;48;7;EUR;;;;;;;;;;;;", "Zusatzzahl"},
      {"samstag;2013-05-25;5;7;11;21;22;48;;CHF;;;;;;;;;;;;", "Währung"},
      {"samstag;2013-06-01;5;7;11;21;22;48;;EUR;12,5;;;;;;;;;;;", "Quote 6+SZ"},
      {"samstag;2013-06-08;5;7;11;21;22;48;;;100;;;;;;;;;;;", "ohne Währung"},
      {"samstag;2013-06-15;5;7;11;21;22;48;;EUR;;;;;;;;;;;", "Felder"},
      {"samstag;2013-05-04;5;7;11;21;22;48;;EUR;;;;;;;;;;;;", "wie in Zeile 2"},
  };
  // The good line ends in \r\n and the others in \n: the reader takes both within one file.
  std::string text = std::string(kHeader) + "samstag;2013-05-04;5;7;11;21;22;48;;EUR;;;;;;;;;;;;\r\n";
  for (const auto& [line, reason] : cases) text += line + "\n";
  const DrawQuotas quotas = readDrawQuotas(text);
  EXPECT_EQ(quotas.entries.size(), 1u);
  ASSERT_EQ(quotas.badLines.size(), cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(quotas.badLines[k].number, static_cast<int>(k) + 3);
    EXPECT_EQ(quotas.badLines[k].text, cases[k].first);
    EXPECT_NE(quotas.badLines[k].reason.find(cases[k].second), std::string::npos) << quotas.badLines[k].reason;
  }
  // Written back after the entries, unchanged.
  const std::string written = drawQuotasText(quotas);
  for (const auto& [line, reason] : cases) EXPECT_NE(written.find(line + "\n"), std::string::npos) << line;
  // Reading the written text again sets the same number of lines aside, the repeated one included,
  // so a cycle of reading and writing neither drops nor doubles them.
  EXPECT_EQ(readDrawQuotas(written).badLines.size(), cases.size());
}

}  // namespace
