#pragma once
// A system's rows laid out on Lottoscheine as a player fills them in: twelve Tippfelder per
// Normalschein in the system's order, the draw days and weeks crossed on the slip, and the
// stake (rows x price x draws, plus a fee per Schein); or a full system of 7 to 16 numbers on
// one field of a Systemschein (System 007 to 016).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/lotto_row.h"

namespace core {

constexpr int kFieldsPerSlip = 12;  // Tippfelder of a Normalschein
constexpr int kFewestWeeks = 1, kMostWeeks = 8;
// A system beyond this many Scheine is no system anyone plays on paper.
constexpr std::size_t kMostSlips = 1000;
// The full systems a Systemschein offers: System 007 to System 016.
constexpr int kSmallestSystemSlip = 7, kLargestSystemSlip = 16;

using Cents = std::uint64_t;

enum class DrawDays { Wednesday, Saturday, Both };

// What the player chooses on the slip besides the rows, and what a row costs.
struct SlipTerms {
  DrawDays days = DrawDays::Saturday;
  int weeks = kFewestWeeks;
  Cents pricePerRow = 0;  // per row and draw
  Cents feePerSlip = 0;   // per Schein, once (the Spielscheingebühr)
};

// The draws one Schein takes part in: its weeks times its days per week.
int drawsOf(const SlipTerms& terms);

// A row that stands in the system more than once: its first place and every later one
// (places from 1, in the system's order).
struct DuplicateRow {
  LottoRow row;
  std::size_t first = 0;
  std::vector<std::size_t> again;
};

struct SlipField {
  int number = 0;          // 1-12 on its Schein
  std::size_t place = 0;   // the row's place in the system, from 1
  LottoRow row{};          // ascending
  bool duplicate = false;  // the row stood in the system before (kept: not --ohne-doppelte)
};

struct NormalSlip {
  int number = 0;                 // from 1
  std::vector<SlipField> fields;  // 1 to 12, filled from field 1 on
  Cents stake = 0;                // its rows x price x draws, plus the fee
};

struct SlipPlan {
  std::vector<NormalSlip> slips;
  std::vector<DuplicateRow> duplicates;
  std::size_t rowsPlayed = 0;   // the rows on the Scheine
  std::size_t rowsLeftOut = 0;  // duplicates left out
  int draws = 0;                // per Schein
  Cents rowsStake = 0;          // rows x price x draws, all Scheine
  Cents fees = 0;               // the fee times the Scheine
  Cents total = 0;
};

// Normalscheine for `rows` in their order, each row in the next field; duplicates named, and
// left out when `dropDuplicates`. An empty list gives no Schein.
SlipPlan planNormalSlips(const std::vector<LottoRow>& rows, const SlipTerms& terms, bool dropDuplicates);

// The Scheine `rowCount` rows take: ceil(rowCount / 12).
std::size_t slipsFor(std::uint64_t rowCount);

// Set when the distinct rows are every six of their numbers once, over 7 to 16 numbers: those
// numbers, ascending (the system is System 0nn of a Systemschein).
std::optional<std::vector<int>> systemSlipNumbers(const std::vector<LottoRow>& rows);

struct SystemSlip {
  int system = 0;            // 7-16: "System 010"
  std::vector<int> numbers;  // the numbers crossed
  std::uint64_t rows = 0;    // C(n, 6), the official row count
  int draws = 0;
  Cents rowsStake = 0;
  Cents total = 0;  // with the fee of its one Schein
};

// The Systemschein of a full system of 7 to 16 numbers (ascending, each once).
SystemSlip planSystemSlip(const std::vector<int>& numbers, const SlipTerms& terms);

}  // namespace core
