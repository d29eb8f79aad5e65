/*
 * Tells which prize classes were in force on a draw's day, which of them a row wins and what a row
 * cost. One table holds the conditions of every class, and each era lists the classes it had;
 * prizeClassesOf picks the era by day, and the span it returns is what the matching functions
 * take. That span points into static tables that last until the program ends, so it can be kept.
 */
#include "core/history/prize_classes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace core {

namespace {

using C = QuotaClass;
using std::chrono::year;

// Indexed by QuotaClass, so the rows must stay in the order of the enum.
constexpr std::array<PrizeClassRule, kQuotaClasses> kRules{{
    {C::k6SZ, 6, false, true},
    {C::k6, 6, false, false},
    {C::k5ZZ, 5, true, false},
    {C::k5SZ, 5, false, true},
    {C::k5, 5, false, false},
    {C::k4ZZ, 4, true, false},
    {C::k4SZ, 4, false, true},
    {C::k4, 4, false, false},
    {C::k3ZZ, 3, true, false},
    {C::k3SZ, 3, false, true},
    {C::k3, 3, false, false},
    {C::k2SZ, 2, false, true},
}};

// An era has no last day; it runs until the next one's `from`.
struct Era {
  DrawDay from;
  std::vector<PrizeClassRule> classes;
};

// Keeps the order given. Within the same hits, the class with an extra condition must come before
// the plain one, because prizeClassOf takes the first match.
std::vector<PrizeClassRule> rulesOf(std::initializer_list<C> classes) {
  std::vector<PrizeClassRule> rules;
  for (C c : classes) rules.push_back(prizeClassRule(c));
  return rules;
}

// Ascending by day; the first era of a type holds from its first draw on.
const std::vector<Era>& erasOf(DrawType type) {
  static const std::vector<Era> saturday = {
      {year{1955} / 10 / 9, rulesOf({C::k6, C::k5, C::k4, C::k3})},
      {year{1956} / 10 / 21, rulesOf({C::k6, C::k5ZZ, C::k5, C::k4, C::k3})},
      {year{1991} / 12 / 7, rulesOf({C::k6SZ, C::k6, C::k5ZZ, C::k5, C::k4, C::k3ZZ, C::k3})},
      {year{1999} / 5 / 29, rulesOf({C::k6SZ, C::k6, C::k5ZZ, C::k5, C::k4ZZ, C::k4, C::k3ZZ, C::k3})},
      {kNineClassesSince, rulesOf({C::k6SZ, C::k6, C::k5SZ, C::k5, C::k4SZ, C::k4, C::k3SZ, C::k3, C::k2SZ})},
  };
  static const std::vector<Era> wednesday = {
      {year{1986} / 6 / 4, rulesOf({C::k6, C::k5ZZ, C::k5, C::k4, C::k3})},
      {year{1995} / 12 / 6, rulesOf({C::k6SZ, C::k6, C::k5ZZ, C::k5, C::k4, C::k3ZZ, C::k3})},
      {year{2000} / 12 / 6, rulesOf({C::k6SZ, C::k6, C::k5ZZ, C::k5, C::k4ZZ, C::k4, C::k3ZZ, C::k3})},
      {kNineClassesSince, rulesOf({C::k6SZ, C::k6, C::k5SZ, C::k5, C::k4SZ, C::k4, C::k3SZ, C::k3, C::k2SZ})},
  };
  // Both Wednesday draws share one list.
  return type == DrawType::samstag ? saturday : wednesday;
}

struct RowPrice {
  DrawDay from;
  Quota cents;
};

// Ascending by day, as rowPriceCents lets the last match win.
constexpr std::array<RowPrice, 3> kRowPrices{{
    {year{2002} / 1 / 1, 75},
    {kNineClassesSince, 100},
    {year{2020} / 9 / 23, 120},
}};

}  // namespace

const PrizeClassRule& prizeClassRule(QuotaClass c) { return kRules[static_cast<std::size_t>(c)]; }

std::span<const PrizeClassRule> prizeClassesOf(DrawType type, DrawDay day) {
  const std::vector<Era>& eras = erasOf(type);
  // Finds the first era that begins after `day`; the one before it holds. For samstag on 7
  // December 1991 that is the 1999 era, so the 1991 era applies from its very first day. A day
  // before all eras gets the first.
  auto after = std::upper_bound(eras.begin(), eras.end(), day, [](DrawDay d, const Era& e) { return d < e.from; });
  const Era& era = after == eras.begin() ? eras.front() : *(after - 1);
  return era.classes;
}

std::optional<QuotaClass> prizeClassOf(std::span<const PrizeClassRule> era, int hits, bool holdsZusatzzahl,
                                       bool superzahlMatches) {
  // With nine classes, five hits and the Superzahl give k5SZ; without it that rule fails and k5
  // matches. Two hits without the Superzahl win nothing.
  for (const PrizeClassRule& r : era)
    if (r.hits == hits && (!r.zusatzzahl || holdsZusatzzahl) && (!r.superzahl || superzahlMatches)) return r.quotaClass;
  return std::nullopt;
}

bool needsZusatzzahl(std::span<const PrizeClassRule> era) {
  return std::any_of(era.begin(), era.end(), [](const PrizeClassRule& r) { return r.zusatzzahl; });
}

bool needsSuperzahl(std::span<const PrizeClassRule> era) {
  return std::any_of(era.begin(), era.end(), [](const PrizeClassRule& r) { return r.superzahl; });
}

std::string prizeClassLabel(QuotaClass c) {
  const PrizeClassRule& r = prizeClassRule(c);
  // No rule asks for both extras, so the order of the two tests does not matter.
  return std::to_string(r.hits) + (r.zusatzzahl ? " + Zusatzzahl" : r.superzahl ? " + Superzahl" : "");
}

Quota euroCents(Quota amount, Currency currency) {
  if (currency == Currency::kEUR) return amount;
  // Pfennig and Cent are both hundredths, so the rate applies directly; halves round away from
  // zero.
  return static_cast<Quota>(std::llround(static_cast<double>(amount) / kDmPerEuro));
}

// Later prices overwrite earlier ones: a day in 2021 passes 75 and 100 and ends at 120. Before
// 2002 there is none.
std::optional<Quota> rowPriceCents(DrawDay day) {
  std::optional<Quota> price;
  for (const RowPrice& p : kRowPrices)
    if (day >= p.from) price = p.cents;
  return price;
}

}  // namespace core
