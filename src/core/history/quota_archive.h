#pragma once
// Quota archives: the quota file's own form (the project's record of quotas) and the public
// JSON form of prize quotas, one object a draw:
//   [{"draw_date":"2013-05-04","regular_numbers":[5,7,11,21,22,48],"bonus_numbers":[-1,8],
//     "prize_distribution":{"2 + SZ":5,"3":8.7,...,"6 + SZ":14245792.7}}, ...]
// with the payout per winning row in DM (to 2001) or euros, 0 where nobody won. The JSON form has
// known defects its reader must not trust: some days are one day early, Wednesday entries of
// 1982-86 hold seven numbers of another game, and from 7 December 1991 to 4 May 2013 the
// Zusatzzahl and the Superzahl come as one sorted pair. So a quota is placed on the stored draw
// with its numbers near its day, never by its day alone, and never changes a draw's numbers.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/draw_dates.h"
#include "core/history/draw_quotas.h"

namespace core {

struct QuotaArchiveEntry {
  std::string where;               // "Zeile 7" or "Datensatz 3"
  std::optional<std::size_t> dir;  // the quota file's form names it; the JSON form does not
  DrawQuotaEntry quotas;           // the day as given; the Zusatzzahl of the JSON form follows below
  std::vector<int> bonusNumbers;   // the JSON form's, as given
};

struct QuotaArchive {
  std::vector<QuotaArchiveEntry> entries;
  int otherGame = 0;  // JSON entries with seven numbers, passed over
};

// Whether `bytes` are a quota archive (by the header line or the JSON form's keys).
bool isQuotaArchive(std::string_view bytes);

// Throws ArchiveError naming the line or record for anything but a whole, valid quota archive.
QuotaArchive readQuotaArchive(std::string_view bytes);

// What the JSON form's bonus numbers say of a draw on `day` with `numbers` whose stored Superzahl
// is `superzahl` (if known): [-1, x] is the Zusatzzahl x (0: none) before 4 May 2013 and the
// Superzahl from then on; otherwise the two as a sorted pair ([x] when equal), of which the stored
// Superzahl is one, or else the only reading that fits (Superzahl 0-9, Zusatzzahl 1-49 and none of
// the six numbers). Either stays unknown where it cannot be told.
struct BonusNumbers {
  std::optional<int> zusatzzahl;
  std::optional<int> superzahl;
};
BonusNumbers readBonusNumbers(const std::vector<int>& bonus, DrawDay day, const Draw& numbers,
                              std::optional<int> superzahl);

// The stored draw an entry belongs to: of its draw type (samstag or mittwa for the JSON form),
// held at most three days from its day, with its numbers. `storedDraw` answers the draw a year
// file holds in a week, if any.
using StoredDrawLookup = std::function<std::optional<Draw>(const DrawKey&)>;
std::optional<DrawKey> quotaDrawKey(const QuotaArchiveEntry& entry, const StoredDrawLookup& storedDraw);

// What an archive's entry does to the quota file's entry of its week, as mergeDrawDate does for
// days: an entry of other numbers gives way; for the same numbers what one side alone knows is
// kept, and a value given differently on both sides is a conflict unless `replace`.
struct QuotaMerge {
  DateMergeOutcome outcome = DateMergeOutcome::kUnchanged;
  DrawQuotaEntry entry{};
  std::string firstDifference;  // with a conflict: "Zusatzzahl", "Währung" or the class name
};
QuotaMerge mergeDrawQuota(const DrawQuotaEntry* held, const DrawQuotaEntry& archive, bool replace);

// A quota as money: "14.245.792,70 EUR", "5.949,20 DM".
std::string quotaText(Quota quota, Currency currency);

}  // namespace core
