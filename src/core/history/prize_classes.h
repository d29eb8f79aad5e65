#pragma once
// The prize classes of 6 aus 49 and their eras, as the published quotas show them:
//   Saturday                          Wednesday
//   from  9.10.1955  6, 5, 4, 3
//   from 21.10.1956  + 5 + ZZ          from  4.06.1986  6, 5 + ZZ, 5, 4, 3
//   from  7.12.1991  + 6 + SZ, 3 + ZZ  from  6.12.1995  + 6 + SZ, 3 + ZZ
//   from 29.05.1999  + 4 + ZZ          from  6.12.2000  + 4 + ZZ
//   from  4.05.2013  the nine classes 6 + SZ, 6, 5 + SZ, 5, 4 + SZ, 4, 3 + SZ, 3, 2 + SZ (Wednesday
//   from 8.05.2013)
// A winning row counts in the best class of its draw's era whose condition it meets: its hits,
// the Zusatzzahl among its numbers, the player's Superzahl equal to the draw's. The prices of a
// row by time go with them.
#include <optional>
#include <span>
#include <string>

#include "core/history/draw_calendar.h"
#include "core/history/draw_directories.h"
#include "core/history/draw_quotas.h"

namespace core {

// The nine classes of today, from the Saturday draw of 4 May 2013 (the Wednesday draw's from
// 8 May).
constexpr DrawDay kNineClassesSince{std::chrono::year{2013}, std::chrono::May, std::chrono::day{4}};

struct PrizeClassRule {
  QuotaClass quotaClass;
  int hits;
  bool zusatzzahl;  // the row holds the Zusatzzahl
  bool superzahl;   // the player's Superzahl is the draw's
};

// The classes of the era of a draw of `type` held on `day`, best first.
std::span<const PrizeClassRule> prizeClassesOf(DrawType type, DrawDay day);

// The class a row wins: `hits` of the six numbers, `holdsZusatzzahl`, `superzahlMatches`; none
// for no win.
std::optional<QuotaClass> prizeClassOf(std::span<const PrizeClassRule> era, int hits, bool holdsZusatzzahl,
                                       bool superzahlMatches);

// Whether the era has a class that needs the Zusatzzahl or the Superzahl.
bool needsZusatzzahl(std::span<const PrizeClassRule> era);
bool needsSuperzahl(std::span<const PrizeClassRule> era);

// "6 + Superzahl", "5 + Zusatzzahl", "4".
std::string prizeClassLabel(QuotaClass c);

// The rule for a class of any era.
const PrizeClassRule& prizeClassRule(QuotaClass c);

// Deutsche Mark per euro, the fixed rate of 1 January 1999.
constexpr double kDmPerEuro = 1.95583;

// A quota in euro cents: DM converted at the fixed rate, rounded to the cent.
Quota euroCents(Quota amount, Currency currency);

// The price of one row on `day` in euro cents, where the price table knows it: 0,75 € from
// 1 January 2002, 1,00 € from 4 May 2013, 1,20 € from 23 September 2020; none before 2002.
std::optional<Quota> rowPriceCents(DrawDay day);

}  // namespace core
