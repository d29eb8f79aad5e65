/*
 * Reads and writes the quota file. Every line is checked into either a keyed entry or a German
 * reason for refusing it, and reading then sorts it into the entries or the bad lines. The line
 * itself holds only a day; the year and week of the key come from the draw calendar, so a day
 * without a draw cannot be stored. Writing orders the entries by day and puts the bad lines after
 * them, as they were read.
 */
#include "core/history/draw_quotas.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "core/base/input_quote.h"
#include "core/history/companion_file.h"
#include "core/history/draw_directories.h"

namespace core {

namespace {

// Draw type, day, six numbers, Zusatzzahl and currency make ten fields; with the twelve quotas a
// line has 22. The positions below must follow the header's columns.
constexpr std::size_t kFields = 10 + kQuotaClasses;
constexpr std::size_t kFirstNumber = 2;
constexpr std::size_t kZusatzzahl = 8;
constexpr std::size_t kCurrency = 9;
constexpr std::size_t kFirstQuota = 10;
// Amounts of this length also stay below 2^53, so euroCents can take them through a double
// exactly.
constexpr std::size_t kMostQuotaDigits = 15;  // far above any jackpot in Pfennig

// The whole text must be digits: an empty field, "12x" and a negative amount all give none. The
// caller's digit limit also bounds the value.
std::optional<Quota> wholeNumber(std::string_view text, std::size_t mostDigits) {
  Quota value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.size() > mostDigits || ec != std::errc() || end != text.data() + text.size() || value < 0)
    return std::nullopt;
  return value;
}

// The two-digit limit makes the narrowing to int lossless. "05" reads as 5, "005" gives none; the
// range is left to the caller.
std::optional<int> smallNumber(std::string_view text) {
  constexpr std::size_t kDigits = 2;
  auto n = wholeNumber(text, kDigits);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

// The fields are views into `line` and must not outlive its bytes. An empty line gives one empty
// field, not zero.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> f;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(';', start);
    f.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return f;
    start = end + 1;
  }
}

// `key` and `entry` count only while `reason` is empty.
struct Parsed {
  DrawKey key{};
  DrawQuotaEntry entry;
  std::string reason;  // empty for an entry
};

Parsed failed(std::string reason) {
  Parsed p;
  p.reason = std::move(reason);
  return p;
}

// The checks follow the order of the columns and the first failure ends them, so a line with
// several faults reports only the leftmost. A failure returns a fresh Parsed, never a half-filled
// entry.
Parsed entryOf(std::string_view line) {
  const std::vector<std::string_view> f = fieldsOf(line);
  if (f.size() != kFields)
    return failed(std::to_string(kFields) + " Felder erwartet, " + std::to_string(f.size()) + " gefunden");
  auto dir = std::find_if(kDrawDirectories.begin(), kDrawDirectories.end(),
                          [&](const DrawDirectory& d) { return d.name == f[0]; });
  if (dir == kDrawDirectories.end())
    return failed("unbekannte Ziehung: " + quotedInput(f[0]) + " (samstag, mittwa oder mittwb)");
  // The place in the table is the `dir` that DrawKey and the calendar use.
  const auto index = static_cast<std::size_t>(dir - kDrawDirectories.begin());
  Parsed p;
  const std::optional<DrawDay> day = isoDay(f[1]);
  if (!day) return failed("kein gültiges Datum: " + quotedInput(f[1]));
  const std::optional<DrawWeek> week = drawWeekOn(index, *day);
  if (!week) return failed("am " + germanDate(*day) + " gibt es keine Ziehung von " + std::string(dir->name));
  p.key = {index, week->year, week->week};
  p.entry.day = *day;
  for (std::size_t k = 0; k < p.entry.numbers.size(); ++k) {
    const std::optional<int> x = smallNumber(f[kFirstNumber + k]);
    if (!x || *x < 1 || *x > kHighestNumber)
      return failed("keine Zahl von 1 bis 49: " + quotedInput(f[kFirstNumber + k]));
    p.entry.numbers[k] = *x;
  }
  const Draw& n = p.entry.numbers;
  if (!std::is_sorted(n.begin(), n.end()) || std::adjacent_find(n.begin(), n.end()) != n.end())
    return failed("die sechs Zahlen sind nicht verschieden und aufsteigend");
  if (!f[kZusatzzahl].empty()) {
    const std::optional<int> z = smallNumber(f[kZusatzzahl]);
    // The Zusatzzahl is drawn beside the six numbers, so one that repeats any of them is refused.
    if (!z || *z < 1 || *z > kHighestNumber || std::find(n.begin(), n.end(), *z) != n.end())
      return failed("keine Zusatzzahl von 1 bis 49 neben den sechs Zahlen: " + quotedInput(f[kZusatzzahl]));
    p.entry.zusatzzahl = *z;
  }
  if (f[kCurrency] == "DM")
    p.entry.currency = Currency::kDM;
  else if (f[kCurrency] == "EUR")
    p.entry.currency = Currency::kEUR;
  else if (!f[kCurrency].empty())
    return failed("unbekannte Währung: " + quotedInput(f[kCurrency]) + " (DM oder EUR)");
  for (std::size_t c = 0; c < kQuotaClasses; ++c) {
    const std::string_view text = f[kFirstQuota + c];
    // An empty class stays none, while "0" is stored as 0; the two mean different things and must
    // not be merged.
    if (text.empty()) continue;
    p.entry.quotas[c] = wholeNumber(text, kMostQuotaDigits);
    if (!p.entry.quotas[c])
      return failed("Quote " + std::string(kQuotaClassNames[c]) +
                    ": keine ganze Zahl in Pfennig oder Cent: " + quotedInput(text));
    // Tested only once a quota is present, so a line with neither currency nor quotas is still an
    // entry.
    if (!p.entry.currency) return failed("Quoten ohne Währung (DM oder EUR)");
  }
  return p;
}

// A quota of 0 is written as "0"; only a missing one leaves the field empty.
std::string optionalText(const std::optional<Quota>& value) { return value ? std::to_string(*value) : std::string(); }

}  // namespace

// Null when the week has no entry or its numbers differ from the year file's; otherwise a pointer
// into the map.
const DrawQuotaEntry* DrawQuotas::find(const DrawKey& key, const Draw& fileDraw) const {
  auto it = entries.find(key);
  if (it == entries.end() || !sameNumbers(it->second.numbers, fileDraw)) return nullptr;
  return &it->second;
}

DrawQuotas readDrawQuotas(std::string_view bytes) {
  DrawQuotas quotas;
  // The line that first gave each draw, for the message about a repeat.
  std::map<DrawKey, int> lineOf;
  for (const CompanionLine& line : companionLines(bytes, kDrawQuotasHeader)) {
    Parsed p = entryOf(line.text);
    if (p.reason.empty()) {
      auto [at, fresh] = lineOf.emplace(p.key, line.number);
      if (fresh) {
        quotas.entries[p.key] = p.entry;
        continue;
      }
      p.reason = "dieselbe Ziehung wie in Zeile " + std::to_string(at->second);
    }
    quotas.badLines.push_back({line.number, std::string(line.asRead), std::move(p.reason)});
  }
  return quotas;
}

// Missing values still get their semicolon, so the line keeps all 22 fields and can be read back.
// Without a Zusatzzahl the example reads 48;;EUR.
std::string drawQuotaLine(std::size_t dir, const DrawQuotaEntry& entry) {
  std::string line = std::string(kDrawDirectories[dir].name) + ";" + isoDate(entry.day);
  for (int x : entry.numbers) line += ";" + std::to_string(x);
  line += ";" + (entry.zusatzzahl ? std::to_string(*entry.zusatzzahl) : std::string());
  line += ";" + (entry.currency ? std::string(currencyName(*entry.currency)) : std::string());
  for (const std::optional<Quota>& q : entry.quotas) line += ";" + optionalText(q);
  return line;
}

std::string drawQuotasText(const DrawQuotas& quotas) {
  // The map runs by draw type first, the file by day first. The pointers avoid copying entries and
  // rely on `quotas` staying unchanged here.
  std::vector<std::pair<std::tuple<std::chrono::sys_days, std::size_t>, const DrawQuotaEntry*>> order;
  order.reserve(quotas.entries.size());
  for (const auto& [key, entry] : quotas.entries)
    order.push_back({{std::chrono::sys_days{entry.day}, key.dir}, &entry});
  // Compares day and type only; the pairs' own order would go on to compare pointers.
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text = std::string(kDrawQuotasHeader) + "\n";
  for (const auto& [at, entry] : order) text += drawQuotaLine(std::get<1>(at), *entry) + "\n";
  for (const QuotaBadLine& bad : quotas.badLines) text += bad.text + "\n";
  return text;
}

std::filesystem::path drawQuotasFile(const std::filesystem::path& programDir) {
  return programDir / std::string(kDrawQuotasFileName);
}

DrawQuotas loadDrawQuotas(const std::filesystem::path& programDir, std::error_code* failure) {
  std::string bytes;
  const std::error_code e = readCompanionFile(drawQuotasFile(programDir), bytes);
  if (failure) *failure = e;
  if (e) return {};
  return readDrawQuotas(bytes);
}

}  // namespace core
