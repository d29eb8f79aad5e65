#include "companion/popularity_table.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "companion/draw_texts.h"
#include "companion/number_list.h"
#include "companion/text_table.h"
#include "companion/tool_errors.h"
#include "core/history/draw_calendar.h"
#include "core/history/prize_classes.h"
#include "core/statistics/number_popularity.h"

using namespace core;

namespace companion {

namespace {

constexpr std::size_t kLineColumns = 80;
constexpr DrawDay kEuroSince{std::chrono::year{2002}, std::chrono::January, std::chrono::day{1}};
// The classes 3 to 5 of an era (best first from 1): many winners each, so their quotas follow
// how many players chose the drawn numbers.
constexpr std::size_t kFirstClass = 2, kLastClass = 4;

std::vector<QuotaObservation> observationsOf(const std::vector<StoredDraw>& draws) {
  std::map<std::pair<DrawType, const PrizeClassRule*>, int> groups;
  std::vector<QuotaObservation> out;
  for (const StoredDraw& d : draws) {
    if (!d.day || *d.day < kEuroSince || !d.quotas || d.quotas->currency != Currency::kEUR) continue;
    const std::span<const PrizeClassRule> era = prizeClassesOf(d.type, *d.day);
    if (era.size() <= kLastClass) continue;
    QuotaObservation o{};
    o.numbers = d.numbers;
    o.group = groups.try_emplace({d.type, era.data()}, static_cast<int>(groups.size())).first->second;
    for (std::size_t c = kFirstClass; c <= kLastClass; ++c)
      if (const std::optional<Quota>& q = d.quotas->quota(era[c].quotaClass); q && *q > 0)
        o.logQuotas.emplace_back(static_cast<int>(c), std::log(static_cast<double>(*q)));
    if (!o.logQuotas.empty()) out.push_back(o);
  }
  return out;
}

// "+3,1 %": a log effect as the change of the quota in percent.
Cell percentCell(double logEffect) {
  Cell c = decimalCell(100 * (std::exp(logEffect) - 1), 1);
  if (c.csv != "0.0" && c.csv.front() != '-') c.text = "+" + c.text;
  c.text += " %";
  return c;
}

LottoRow rowOf(const std::string& text) {
  const std::vector<int> numbers = numberList(text, "--reihe");
  LottoRow row{};
  std::vector<int> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  if (numbers.size() != row.size() || sorted.front() < 1 || sorted.back() > kHighestNumber ||
      std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
    throw ToolError("--reihe: \"" + text.substr(0, 40) + "\" sind nicht sechs verschiedene Zahlen von 1 bis 49");
  std::copy(numbers.begin(), numbers.end(), row.begin());
  return row;
}

// "seit 2002", or "seit dem 04.01.2025" where the draws begin after 2002: the draws the estimate takes.
std::string sinceText(const std::vector<StoredDraw>& draws) {
  const auto dated = std::find_if(draws.begin(), draws.end(), [](const StoredDraw& d) { return d.day.has_value(); });
  if (dated == draws.end() || dated->day->year() <= kEuroSince.year()) return "seit 2002";
  return "seit dem " + germanDate(*dated->day);
}

}  // namespace

void showPopularity(ToolRun& run, const std::vector<StoredDraw>& draws, const std::string& rowText, bool csv,
                    const std::string& heading) {
  const std::optional<LottoRow> row = rowText.empty() ? std::nullopt : std::optional<LottoRow>(rowOf(rowText));
  const std::optional<NumberPopularity> p = numberPopularityOf(observationsOf(draws));
  if (!p)
    throw ToolError("--tabelle beliebtheit: zu wenige Ziehungen " + sinceText(draws) +
                    " mit Quoten (import eines Quotenarchivs bringt sie)");
  TextTable t;
  t.header = {"Zahl", "Quote", "±", "z"};
  t.csvHeader = {"zahl", "wirkung_log", "standardfehler_log", "quote_prozent", "z"};
  for (int n = 1; n <= kHighestNumber; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const double z = p->effect[i] / p->standardError[i];
    if (csv)
      t.rows.push_back({textCell(std::to_string(n)), decimalCell(p->effect[i], 5), decimalCell(p->standardError[i], 5),
                        percentCell(p->effect[i]), decimalCell(z, 2)});
    else
      t.rows.push_back({textCell(std::to_string(n)), percentCell(p->effect[i]),
                        decimalCell(100 * p->standardError[i], 1), decimalCell(z, 2)});
  }
  if (csv) {
    printTable(run.out, t, true);
    return;
  }
  run.out << wrappedText(heading, kLineColumns) << "\n\n";
  run.out << wrappedText(
                 "Beliebtheit der Zahlen bei den anderen Spielern, geschätzt aus den Quoten der Gewinnklassen 3 bis 5 "
                 "von " +
                     counted(p->draws, "Ziehung", "Ziehungen") + " " + sinceText(draws) +
                     " (kleinste Quadrate der Log-Quoten auf die gezogenen Zahlen, je Ziehungsart und "
                     "Zeit der Klassen für sich): wie sich die Quote ändert, wenn die Zahl unter den gezogenen ist, "
                     "mit ihrem Standardfehler in Prozentpunkten und z = Wirkung durch Standardfehler:",
                 kLineColumns)
          << "\n";
  printTable(run.out, t, false);
  if (row) {
    const auto [effect, error] = p->rowEffect(*row);
    run.out << "\n"
            << wrappedText("Die Reihe " + drawText(*row) + " lässt etwa " +
                               decimalCell(100 * std::exp(effect), 0).text +
                               " % der Quote einer durchschnittlichen "
                               "Reihe erwarten (± " +
                               decimalCell(100 * std::exp(effect) * error, 0).text + " %).",
                           kLineColumns)
            << "\n";
  }
  run.out << "\n"
          << wrappedText(
                 "Unter 0 %: eine Zahl, die viele Spieler wählen; gewinnt eine Reihe mit ihr, teilen sich mehr "
                 "Gewinner die Klasse und jeder bekommt weniger. Das ändert nur, was ein Gewinn auszahlt, nie "
                 "die Chance zu gewinnen: jede Zahl wird gleich oft gezogen. Muster wie 1 2 3 4 5 6 wählen noch mehr "
                 "Spieler, als ihre Zahlen sagen: die Schätzung kennt nur die Zahlen.",
                 kLineColumns)
          << "\n";
}

}  // namespace companion
