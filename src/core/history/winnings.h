#pragma once
// What a system of rows won over stored draws: per draw its winning rows in the prize classes of
// the draw's era, the amount by the draw's quotas in euro cents (DM converted), the wins whose
// amount is unknown (a class nobody won, quota 0, is a carried jackpot; a draw without quotas),
// and the stake at each era's price per row.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/base/lotto_row.h"
#include "core/history/draw_quotas.h"
#include "core/history/prize_classes.h"
#include "core/history/stored_history.h"

namespace core {

using PrizeRows = std::array<std::uint64_t, kQuotaClasses>;  // per QuotaClass

using PrizeCents = std::array<Quota, kQuotaClasses>;  // per QuotaClass

struct DrawWinnings {
  PrizeRows rows{};                // winning rows per class
  PrizeCents centsByClass{};       // the amount known per class, in euro cents
  Quota cents = 0;                 // their sum
  PrizeRows jackpotRows{};         // rows won in a class nobody else won (quota 0): amount unknown
  PrizeRows unknownRows{};         // rows won where the draw has no quota for the class
  bool zusatzzahlUnknown = false;  // the era has Zusatzzahl classes, the draw's Zusatzzahl is not known
  bool superzahlUnknown = false;   // the era has Superzahl classes, the draw's Superzahl is not known
  std::uint64_t winningRows() const;
};

// The class one row wins in one draw, by the draw's era; none for no win. The Zusatzzahl or
// Superzahl conditions count as not met where the draw's number is not known or no player's
// Superzahl is given.
struct DrawRule {
  explicit DrawRule(const StoredDraw& draw, std::optional<int> playerSuperzahl);
  std::optional<QuotaClass> classOf(const LottoRow& row) const;
  int hits(const LottoRow& row) const;

  std::uint64_t drawn = 0;       // bit n: number n drawn
  std::uint64_t zusatzzahl = 0;  // its bit, 0 where not known
  bool superzahlMatches = false;
  std::span<const PrizeClassRule> era;
  bool zusatzzahlUnknown = false, superzahlUnknown = false;
};

// Counted batch by batch over the rows of a system, for every draw at once.
class WinningsCount {
 public:
  WinningsCount(const std::vector<StoredDraw>& draws, std::optional<int> playerSuperzahl);
  void addRows(std::span<const LottoRow> rows);
  // One per draw, in the order given, with the amounts by the draws' quotas.
  std::vector<DrawWinnings> result() const;
  std::uint64_t rows() const { return rows_; }

 private:
  const std::vector<StoredDraw>& draws_;
  std::vector<DrawRule> rules_;
  // Per draw, the class (QuotaClass + 1, 0 for none) of a row by 2 × hits + holds the Zusatzzahl.
  std::vector<std::array<std::uint8_t, 2 * kRowNumbers + 2>> classByHits_;
  std::vector<PrizeRows> counts_;
  std::uint64_t rows_ = 0;
};

// What one winning row of class `c` paid in that draw, in euro cents: none where the draw has no
// quota for the class, 0 where nobody won it (a carried jackpot, amount unknown).
std::optional<Quota> winCents(const StoredDraw& draw, QuotaClass c);

// The stake of one draw: `rows` at the price per row of the draw's day, plus `feeCents`; none
// where the price table has no price for that day.
std::optional<Quota> stakeCents(const StoredDraw& draw, std::uint64_t rows, Quota feeCents);

}  // namespace core
