// The services behind garantie, verteilung and bericht, called directly: the figures against a
// count done another way, and the refusals by their type.
#include <gtest/gtest.h>

#include <algorithm>

#include "companion/report_files.h"
#include "companion/services/system_analyses.h"
#include "companion/tool_errors.h"
#include "core/base/combinatorics.h"
#include "core/systems/report_form.h"
#include "support/fixture.h"

using namespace core;
using namespace companion;

namespace {

// Three rows over the ten numbers 1-10, as a plain row file.
const std::vector<LottoRow> kRows = {{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}, {1, 3, 5, 7, 9, 10}};

// The choice carries only the path, not the rows, so the drive has to outlive every analysis made
// with it.
SystemChoice rowFileChoice(const TempDrive& drive) {
  std::string text;
  for (const LottoRow& row : kRows) {
    for (int x : row) text += std::to_string(x) + " ";
    text += "\n";
  }
  drive.file("reihen.txt", text);
  SystemChoice choice;
  choice.rowFile = (drive.dir("") / "reihen.txt").string();
  return choice;
}

// The most numbers any single row shares with the drawn ones. It uses nothing from the service
// under test, so the two counts are independent.
int bestHits(const std::vector<int>& drawn) {
  int best = 0;
  for (const LottoRow& row : kRows)
    best = std::max(best, static_cast<int>(std::count_if(row.begin(), row.end(), [&](int x) {
                      return std::find(drawn.begin(), drawn.end(), x) != drawn.end();
                    })));
  return best;
}

TEST(GuaranteeService, HolesAreTheMSetsWithoutARowOfTHitsCountedOneByOne) {
  const TempDrive drive;
  for (const auto& [t, m] : std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {4, 5}, {3, 6}}) {
    GuaranteeQuestion question;
    question.holes = {t, m};
    // More than the largest number of sets asked about, C(10, 5) = 252, so the list of holes is
    // not cut and its length has to equal the count.
    question.firstHoles = 1000;
    const GuaranteeAnalysis a = analyseGuarantees(rowFileChoice(drive), drive.root(), question, nullptr);
    ASSERT_EQ(a.pool.size(), 10u);
    // Every m-set of the pool, by its colex rank.
    Count holes = 0;
    for (Rank rank = 0; rank < binomial(10, m); ++rank) {
      std::vector<int> drawn(static_cast<std::size_t>(m));
      colexIndices(rank, m, 10, drawn);
      // colexIndices yields positions 0 to 9 in the pool, which are turned into the numbers
      // themselves before they are compared with the rows.
      for (int& x : drawn) x = a.pool[static_cast<std::size_t>(x)];
      if (bestHits(drawn) < t) ++holes;
    }
    EXPECT_EQ(a.holes.count, holes) << t << " wenn " << m;
    EXPECT_EQ(a.holes.first.size(), holes);
    for (const auto& hole : a.holes.first) EXPECT_LT(bestHits(hole), t);
    // The matrix says the same share.
    EXPECT_EQ(a.matrix.total[m] - a.matrix.covered[m][t], holes);
  }
}

TEST(GuaranteeService, RefusesWhatItCannotAnswer) {
  const TempDrive drive;
  // Besides broken wording this covers well-formed questions out of range: t below 2, t above m,
  // and m above the six numbers of a draw. Blanks are optional, as the accepted form below shows.
  for (const char* form : {"", "4 wenn", "1 wenn 3", "5 wenn 4", "3 wenn 7", "100 wenn 3", "4 falls 5"})
    EXPECT_THROW(holesAsked(form), ToolError) << form;
  EXPECT_EQ(holesAsked(" 4wenn5 ").t, 4);
  // No system named.
  GuaranteeQuestion question;
  SystemChoice none;
  EXPECT_THROW(analyseGuarantees(none, drive.root(), question, nullptr), ToolError);
}

TEST(DistributionService, OneRowPlaysEveryDrawOnce) {
  const TempDrive drive;
  SystemChoice choice;
  choice.rowFile = (drive.dir("") / "eine.txt").string();
  drive.file("eine.txt", "1 2 3 4 5 6\n");
  const DistributionAnalysis a = analyseDistribution(choice, drive.root(), nullptr);
  EXPECT_EQ(a.distribution.draws, binomial(kHighestNumber, kDrawSize));
  // With one row the best row of a draw is that row, so both tables have to equal the plain number
  // of draws with h hits: 1 for six, and C(6, 3) * C(43, 3) = 246820 for three.
  for (int h = 0; h <= kDrawSize; ++h) {
    EXPECT_EQ(a.distribution.bestRow[static_cast<std::size_t>(h)], drawsWithHits(h)) << h;
    EXPECT_EQ(a.distribution.winningRows[static_cast<std::size_t>(h)], drawsWithHits(h)) << h;
  }
  EXPECT_NE(a.description.find("1 Reihe"), std::string::npos) << a.description;
}

TEST(ReportService, TheWholeFileOrOneOfItsReports) {
  const TempDrive drive;
  const GuaranteeReport first{{1, 2, 3, 4, 5, 6, 7}, {{1, 2, 3, 4, 5, 6}}, 6, 6, 1};
  const GuaranteeReport second{{1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}}, 4, 6, 2};
  const std::string one = guaranteeReportText(first), two = guaranteeReportText(second);
  // The byte 0x1A after the last report is the old DOS end-of-file mark. It must not appear in the
  // text returned, nor count as a third report.
  drive.file("erfindung/zwei", one + two + "\x1a");
  EXPECT_EQ(storedReportText(drive.root(), "zwei", std::nullopt), reportAsUtf8(one + two));
  EXPECT_EQ(storedReportText(drive.root(), "zwei", 2), reportAsUtf8(two));
  // Reports are numbered from 1, so with two in the file both 3 and 0 are refused.
  EXPECT_THROW(storedReportText(drive.root(), "zwei", 3), ToolError);
  EXPECT_THROW(storedReportText(drive.root(), "zwei", 0), ToolError);
  EXPECT_THROW(storedReportText(drive.root(), "keiner", std::nullopt), ReportNotFound);
  // The name has to stay inside the report directory; a path leading out of it is refused.
  EXPECT_THROW(storedReportText(drive.root(), "../zwei", std::nullopt), ToolError);
}

}  // namespace
