// Rows on Lottoscheine: which row goes into which field of which Schein, the duplicates, the
// stake, and the full systems a Systemschein takes.
#include <gtest/gtest.h>

#include "core/systems/slip_layout.h"

#include <algorithm>

using namespace core;

namespace {

// Row i of a run of distinct rows: 1 2 3 4 5 (6 + i).
std::vector<LottoRow> distinctRows(std::size_t count) {
  std::vector<LottoRow> rows;
  // The last number is the row's place plus 5, so a row shows where it stood in the list. Up to 44
  // rows stay within 49.
  for (std::size_t i = 0; i < count; ++i) rows.push_back({1, 2, 3, 4, 5, 6 + static_cast<int>(i)});
  return rows;
}

// Every six of the numbers, in lexicographic order.
std::vector<LottoRow> fullSystem(const std::vector<int>& numbers) {
  std::vector<LottoRow> rows;
  const int n = static_cast<int>(numbers.size());
  std::vector<bool> chosen(static_cast<std::size_t>(n), false);
  // Needs at least six numbers. Starting with the first six chosen, prev_permutation moves the
  // choice toward the end, which yields the rows in lexicographic order: of seven numbers the
  // first row leaves out the seventh, the next the sixth.
  std::fill(chosen.begin(), chosen.begin() + kRowNumbers, true);
  do {
    LottoRow row{};
    int k = 0;
    for (int i = 0; i < n; ++i)
      if (chosen[static_cast<std::size_t>(i)])
        row[static_cast<std::size_t>(k++)] = numbers[static_cast<std::size_t>(i)];
    rows.push_back(row);
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return rows;
}

TEST(SlipLayout, FillsTwelveFieldsPerScheinInTheSystemsOrder) {
  for (std::size_t count : {1u, 11u, 12u, 13u, 24u, 25u, 42u}) {
    const SlipPlan plan = planNormalSlips(distinctRows(count), {DrawDays::Saturday, 1, 120, 0}, false);
    // Adding 11 rounds up: 12 rows fill one Schein and 13 need a second.
    ASSERT_EQ(plan.slips.size(), (count + 11) / 12) << count;
    EXPECT_EQ(plan.slips.size(), slipsFor(count));
    std::size_t place = 0;
    for (const NormalSlip& slip : plan.slips) {
      // The loop must go by reference, as the expected number comes from the slip's address within
      // the vector.
      EXPECT_EQ(slip.number, static_cast<int>(&slip - plan.slips.data()) + 1);
      for (const SlipField& field : slip.fields) {
        ++place;
        EXPECT_EQ(field.number, static_cast<int>((place - 1) % 12) + 1);
        EXPECT_EQ(field.place, place);
        EXPECT_EQ(field.row[5], 5 + static_cast<int>(place));
      }
    }
    EXPECT_EQ(place, count);
    // A full last Schein has to count 12 fields, not 0: for 24 rows this is 24 - 12, for 42 rows
    // 42 - 36 = 6.
    EXPECT_EQ(plan.slips.back().fields.size(), count - (plan.slips.size() - 1) * 12);
  }
}

TEST(SlipLayout, StakeIsRowsTimesPriceTimesDrawsPlusTheFeePerSchein) {
  struct Case {
    DrawDays days;
    int weeks;
    int draws;
  };
  // 25 rows: Scheine of 12, 12 and 1 rows; 1,20 € a row, 0,50 € a Schein.
  for (const Case& c : {Case{DrawDays::Saturday, 1, 1}, Case{DrawDays::Wednesday, 3, 3}, Case{DrawDays::Both, 1, 2},
                        Case{DrawDays::Both, 8, 16}}) {
    const SlipTerms terms{c.days, c.weeks, 120, 50};
    EXPECT_EQ(drawsOf(terms), c.draws);
    const SlipPlan plan = planNormalSlips(distinctRows(25), terms, false);
    EXPECT_EQ(plan.draws, c.draws);
    const Cents draws = static_cast<Cents>(c.draws);
    // The fee is due once per Schein, however many draws it runs for: for 16 draws a full one
    // costs 16 * 12 * 120 + 50 = 23090 cents.
    EXPECT_EQ(plan.slips[0].stake, draws * 12 * 120 + 50);
    EXPECT_EQ(plan.slips[2].stake, draws * 120 + 50);
    EXPECT_EQ(plan.rowsStake, draws * 25 * 120);
    EXPECT_EQ(plan.fees, 3u * 50);
    EXPECT_EQ(plan.total, draws * 25 * 120 + 150);
    Cents sum = 0;
    for (const NormalSlip& slip : plan.slips) sum += slip.stake;
    EXPECT_EQ(sum, plan.total);
  }
}

TEST(SlipLayout, NamesDuplicateRowsAndLeavesThemOutWhenAsked) {
  // Row 1 again at places 3 and 6 (once unsorted), row 2 again at place 5.
  const std::vector<LottoRow> rows = {{1, 2, 3, 4, 5, 6},      {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6},
                                      {1, 2, 3, 4, 5, 7},      {7, 8, 9, 10, 11, 12}, {6, 5, 4, 3, 2, 1},
                                      {20, 21, 22, 23, 24, 25}};
  const SlipTerms terms{DrawDays::Saturday, 1, 120, 0};
  const SlipPlan kept = planNormalSlips(rows, terms, false);
  ASSERT_EQ(kept.duplicates.size(), 2u);
  EXPECT_EQ(kept.duplicates[0].row, (LottoRow{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(kept.duplicates[0].first, 1u);
  // Places count from 1 in the list as given, and the unsorted row at place 6 is recognised as the
  // same row.
  EXPECT_EQ(kept.duplicates[0].again, (std::vector<std::size_t>{3, 6}));
  EXPECT_EQ(kept.duplicates[1].first, 2u);
  EXPECT_EQ(kept.duplicates[1].again, (std::vector<std::size_t>{5}));
  EXPECT_EQ(kept.rowsPlayed, 7u);
  EXPECT_EQ(kept.rowsLeftOut, 0u);
  EXPECT_TRUE(kept.slips[0].fields[5].duplicate);
  EXPECT_EQ(kept.slips[0].fields[5].row, (LottoRow{1, 2, 3, 4, 5, 6}));  // crossed as on the slip: ascending
  // Place 4 differs from row 1 in a single number and is no duplicate.
  EXPECT_FALSE(kept.slips[0].fields[3].duplicate);

  const SlipPlan dropped = planNormalSlips(rows, terms, true);
  EXPECT_EQ(dropped.duplicates.size(), 2u);
  EXPECT_EQ(dropped.rowsPlayed, 4u);
  EXPECT_EQ(dropped.rowsLeftOut, 3u);
  std::vector<std::size_t> places;
  for (const SlipField& f : dropped.slips[0].fields) places.push_back(f.place);
  // A field keeps the place its row had in the full list, while the field numbers close up: the
  // row from place 4 moves into field 3.
  EXPECT_EQ(places, (std::vector<std::size_t>{1, 2, 4, 7}));
  EXPECT_EQ(dropped.slips[0].fields[2].number, 3);
  EXPECT_EQ(dropped.total, 4u * 120);
}

TEST(SlipLayout, NoRowsGiveNoSchein) {
  const SlipPlan plan = planNormalSlips({}, {DrawDays::Saturday, 1, 120, 50}, false);
  EXPECT_TRUE(plan.slips.empty());
  // The fee of 50 is not charged either, since it is tied to a Schein.
  EXPECT_EQ(plan.total, 0u);
}

TEST(SlipLayout, AFullSystemOfSevenToSixteenNumbersFitsASystemschein) {
  // The official row counts of System 007 to 016.
  const std::uint64_t officialRows[] = {7, 28, 84, 210, 462, 924, 1716, 3003, 5005, 8008};
  for (int n = kSmallestSystemSlip; n <= kLargestSystemSlip; ++n) {
    std::vector<int> numbers;
    // The step of 3 spreads the numbers and keeps the largest, 46 for sixteen numbers, within 49.
    for (int i = 0; i < n; ++i) numbers.push_back(3 * i + 1);
    const SystemSlip slip = planSystemSlip(numbers, {DrawDays::Both, 2, 120, 50});
    EXPECT_EQ(slip.system, n);
    EXPECT_EQ(slip.rows, officialRows[n - kSmallestSystemSlip]);
    EXPECT_EQ(slip.draws, 4);
    // Seven numbers on both days for two weeks cost 7 * 120 * 4 + 50 = 3410 cents.
    EXPECT_EQ(slip.total, slip.rows * 120 * 4 + 50);
    // Up to ten numbers the row lists stay short, at most 210 rows.
    if (n <= 10) {
      std::vector<LottoRow> rows = fullSystem(numbers);
      // The rows need not come in order to be recognised as a full system.
      std::reverse(rows.begin(), rows.end());
      EXPECT_EQ(systemSlipNumbers(rows), numbers) << n;
      rows.push_back(rows.front());  // a duplicate does not make it less full
      EXPECT_EQ(systemSlipNumbers(rows), numbers) << n;
      // The second row is removed because the first now has a copy at the end; erasing that one
      // would leave the system full.
      rows.erase(rows.begin() + 1);  // one row short
      EXPECT_EQ(systemSlipNumbers(rows), std::nullopt) << n;
    }
  }
  // One row of six numbers, and all of 17 numbers, are no Systemschein.
  EXPECT_EQ(systemSlipNumbers({{1, 2, 3, 4, 5, 6}}), std::nullopt);
  std::vector<int> seventeen;
  for (int i = 1; i <= 17; ++i) seventeen.push_back(i);
  EXPECT_EQ(systemSlipNumbers(fullSystem(seventeen)), std::nullopt);
}

}  // namespace
