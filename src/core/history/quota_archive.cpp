/*
 * Reads a quota archive in its CSV or JSON form into one common list of entries, and holds the
 * steps that tie such an entry to the stored draws and quotas. Both readers end in an ArchiveError
 * at the first defect, so a caller gets the whole archive or nothing. The JSON bonus numbers stay
 * raw while reading, because telling the Zusatzzahl from the Superzahl can take the stored draw's
 * Superzahl. So quotaDrawKey places an entry first, readBonusNumbers follows, and mergeDrawQuota
 * comes last, once the Zusatzzahl is filled in.
 */
#include "core/history/quota_archive.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/input_quote.h"
#include "core/history/archive_json.h"
#include "core/history/draw_archive.h"
#include "core/history/draw_directories.h"

namespace core {

namespace {

using nlohmann::json;
using std::chrono::sys_days;

constexpr int kMatchDays = 3;  // a quota entry's day may be off by this much (the JSON's are)
constexpr int kHighestSuperzahl = 9;
constexpr Quota kSmallestUnitsPerUnit = 100;
constexpr double kMostQuota = 1e12;  // far above any jackpot, in DM or euros
const DrawDay kEuroFrom = std::chrono::year{2002} / 1 / 1;
const DrawDay kNineClassesFrom = std::chrono::year{2013} / 5 / 4;

// The JSON form's class names ("5 + ZZ") are the quota file's without blanks.
std::optional<std::size_t> jsonClass(std::string name) {
  std::erase(name, ' ');
  auto it = std::find(kQuotaClassNames.begin(), kQuotaClassNames.end(), name);
  if (it == kQuotaClassNames.end()) return std::nullopt;
  // The position among the names is also the class's index in an entry's quotas, so both must keep
  // the same order.
  return static_cast<std::size_t>(it - kQuotaClassNames.begin());
}

// Being [[noreturn]], it lets the checks below stand as guards: the code after one may dereference
// the iterator or optional just tested.
[[noreturn]] void refuse(const std::string& where, const std::string& what) { throw ArchiveError(where + ": " + what); }

// The date and the six numbers are required, the bonus numbers and the prizes optional. A class
// without a prize stays unset, which mergeDrawQuota takes as not known, unlike a quota of 0.
QuotaArchiveEntry jsonEntry(const json& record, const std::string& where) {
  if (!record.is_object()) refuse(where, "kein Objekt");
  QuotaArchiveEntry e;
  e.where = where;
  auto date = record.find("draw_date");
  if (date == record.end() || !date->is_string()) refuse(where, "\"draw_date\" fehlt");
  const std::optional<DrawDay> day = isoDay(date->get<std::string>());
  if (!day) refuse(where, "kein gültiges Datum: " + quotedInput(date->get<std::string>()));
  e.quotas.day = *day;
  // The record names no currency, so its day decides. A draw of Wednesday 2 January 2002 entered
  // one day early, as 1 January, still counts as euros.
  e.quotas.currency = sys_days{*day} < sys_days{kEuroFrom} ? Currency::kDM : Currency::kEUR;
  auto numbers = record.find("regular_numbers");
  if (numbers == record.end() || !numbers->is_array() || numbers->size() != kRowNumbers)
    refuse(where, "\"regular_numbers\" ist keine Liste von sechs Zahlen");
  for (std::size_t k = 0; k < kRowNumbers; ++k) {
    const json& x = (*numbers)[k];
    if (!x.is_number_integer() || x.get<long long>() < 1 || x.get<long long>() > kHighestNumber)
      refuse(where, "keine Zahl von 1 bis 49: " + quotedInput(x.dump()));
    e.quotas.numbers[k] = static_cast<int>(x.get<long long>());
  }
  // Sorting brings equal numbers side by side for the check below, and lets readJsonQuotas
  // recognise the same draw whatever order its numbers came in.
  std::sort(e.quotas.numbers.begin(), e.quotas.numbers.end());
  if (std::adjacent_find(e.quotas.numbers.begin(), e.quotas.numbers.end()) != e.quotas.numbers.end())
    refuse(where, "eine Zahl zweimal");
  auto bonus = record.find("bonus_numbers");
  if (bonus != record.end()) {
    if (!bonus->is_array() || bonus->size() > 2) refuse(where, "\"bonus_numbers\" ist keine Liste von zwei Zahlen");
    for (const json& x : *bonus) {
      if (!x.is_number_integer() || x.get<long long>() < -1 || x.get<long long>() > kHighestNumber)
        refuse(where, "\"bonus_numbers\": keine Zahl von -1 bis 49: " + quotedInput(x.dump()));
      e.bonusNumbers.push_back(static_cast<int>(x.get<long long>()));
    }
  }
  auto prizes = record.find("prize_distribution");
  if (prizes != record.end()) {
    if (!prizes->is_object()) refuse(where, "\"prize_distribution\" ist kein Objekt");
    for (const auto& [name, value] : prizes->items()) {
      const std::optional<std::size_t> c = jsonClass(name);
      if (!c) refuse(where, "unbekannte Gewinnklasse: " + quotedInput(name));
      if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > kMostQuota)
        refuse(where, "Quote " + std::string(kQuotaClassNames[*c]) + ": kein Betrag: " + quotedInput(value.dump()));
      // Rounded, not cut off: 8.7 * 100 is 869.9999999999999 as a double, which would lose a cent,
      // and llround gives 870. The bound kMostQuota keeps the product far inside the range of long
      // long.
      e.quotas.quotas[*c] = std::llround(value.get<double>() * static_cast<double>(kSmallestUnitsPerUnit));
    }
  }
  return e;
}

QuotaArchive readJsonQuotas(std::string_view bytes) {
  const json document = parsedArchiveJson(bytes);
  if (!document.is_array())
    throw ArchiveError(
        "JSON ist keine Liste (erwartet "
        "[{\"draw_date\":…,\"regular_numbers\":[…],\"bonus_numbers\":[…],\"prize_distribution\":{…}},…])");
  QuotaArchive archive;
  std::map<std::pair<sys_days, Draw>, std::string> seen;
  std::size_t index = 0;
  for (const json& record : document) {
    // Counted from 1 and before a record can be passed over, so a message names the record's true
    // place in the list.
    const std::string where = "Datensatz " + std::to_string(++index);
    auto numbers = record.is_object() ? record.find("regular_numbers") : record.end();
    // This test must come before jsonEntry, which refuses seven numbers and would end the reading
    // of the whole archive.
    if (numbers != record.end() && numbers->is_array() && numbers->size() == kRowNumbers + 1) {
      ++archive.otherGame;  // 7 aus 38, on Wednesdays of 1982-86
      continue;
    }
    QuotaArchiveEntry e = jsonEntry(record, where);
    // Only the same day with the same numbers is a repeat; the message names the earlier record
    // too.
    auto [it, fresh] = seen.emplace(std::pair{sys_days{e.quotas.day}, e.quotas.numbers}, where);
    if (!fresh) refuse(where, "dieselbe Ziehung wie " + it->second);
    archive.entries.push_back(std::move(e));
  }
  return archive;
}

QuotaArchive readCsvQuotas(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() != '\n') {
    const auto line = 1 + std::count(bytes.begin(), bytes.end(), '\n');
    refuse("Zeile " + std::to_string(line), "die Datei endet mitten in der Zeile (abgeschnitten?)");
  }
  const DrawQuotas read = readDrawQuotas(bytes);
  if (!read.badLines.empty())
    refuse("Zeile " + std::to_string(read.badLines.front().number), read.badLines.front().reason);
  QuotaArchive archive;
  for (const auto& [key, entry] : read.entries) {
    QuotaArchiveEntry e;
    // The entries come keyed by draw, not by line, so the day serves as the place to name.
    e.where = isoDate(entry.day);
    e.dir = key.dir;
    e.quotas = entry;
    archive.entries.push_back(std::move(e));
  }
  return archive;
}

std::string_view firstLine(std::string_view bytes) {
  // Without a line feed, find gives npos and substr the whole text. The carriage return is dropped
  // so that a header ended by CRLF still matches.
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A leading UTF-8 byte order mark would make the header comparison fail, so both public functions
// strip it first.
std::string_view withoutMark(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

}  // namespace

bool isQuotaArchive(std::string_view bytes) {
  bytes = withoutMark(bytes);
  if (firstLine(bytes) == kDrawQuotasHeader) return true;
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  // The draw archives' JSON form is an object; this one a list of objects with these keys.
  return start != std::string_view::npos && bytes[start] == '[' &&
         bytes.find("\"prize_distribution\"") != std::string_view::npos;
}

QuotaArchive readQuotaArchive(std::string_view bytes) {
  bytes = withoutMark(bytes);
  // Whatever lacks the exact header goes to the JSON reader, so a CSV file with a changed header
  // is reported as faulty JSON.
  if (firstLine(bytes) == kDrawQuotasHeader) return readCsvQuotas(bytes);
  return readJsonQuotas(bytes);
}

BonusNumbers readBonusNumbers(const std::vector<int>& bonus, DrawDay day, const Draw& numbers,
                              std::optional<int> superzahl) {
  BonusNumbers read;
  read.superzahl = superzahl;
  if (bonus.empty()) return read;
  // With -1 in front the day alone tells which number the other one is. A Superzahl passed in is
  // kept over the archive's.
  if (bonus.size() == 2 && bonus[0] == -1) {
    if (sys_days{day} >= sys_days{kNineClassesFrom}) {
      if (!read.superzahl && bonus[1] >= 0 && bonus[1] <= kHighestSuperzahl) read.superzahl = bonus[1];
    } else if (bonus[1] >= 1) {
      read.zusatzzahl = bonus[1];
    }
  } else {
    // A single number stands for both, so [5] becomes the pair 5, 5.
    const std::array<int, 2> pair{bonus.front(), bonus.back()};
    auto fits = [&](int sz, int zz) {
      return sz >= 0 && sz <= kHighestSuperzahl && zz >= 1 && zz <= kHighestNumber &&
             std::find(numbers.begin(), numbers.end(), zz) == numbers.end();
    };
    if (!read.superzahl) {
      // The pair is settled when just one reading fits, or when both numbers are equal. [0, 14]
      // gives Superzahl 0, as 14 is too high for one. [3, 8] fits both ways and stays open, unless
      // 3 is among the six numbers: then 3 cannot be the Zusatzzahl and must be the Superzahl.
      const bool first = fits(pair[0], pair[1]), second = fits(pair[1], pair[0]);
      if (first != second || (first && pair[0] == pair[1])) read.superzahl = first ? pair[0] : pair[1];
    }
    // A Superzahl that is neither number of the pair leaves the Zusatzzahl unknown.
    if (read.superzahl == pair[0] && fits(pair[0], pair[1]))
      read.zusatzzahl = pair[1];
    else if (read.superzahl == pair[1] && fits(pair[1], pair[0]))
      read.zusatzzahl = pair[0];
  }
  // The pair reading has checked this in fits; the reading after -1 has not.
  if (read.zusatzzahl && std::find(numbers.begin(), numbers.end(), *read.zusatzzahl) != numbers.end())
    read.zusatzzahl.reset();
  return read;
}

std::optional<DrawKey> quotaDrawKey(const QuotaArchiveEntry& entry, const StoredDrawLookup& storedDraw) {
  std::vector<std::size_t> dirs;
  if (entry.dir)
    dirs.push_back(*entry.dir);
  else
    dirs = {kSamstag, kMittwa};
  // An entry that names its directory must match on its exact day. Otherwise the days are tried
  // outwards as 0, +1, -1, +2, -2, +3, -3, Saturday before Wednesday, and the first draw with the
  // same numbers wins.
  const int window = entry.dir ? 0 : kMatchDays;
  for (int offset = 0; offset <= window; ++offset)
    for (int sign : {1, -1}) {
      if (offset == 0 && sign < 0) continue;
      const DrawDay day{sys_days{entry.quotas.day} + std::chrono::days{sign * offset}};
      for (std::size_t dir : dirs) {
        const std::optional<DrawWeek> week = drawWeekOn(dir, day);
        if (!week) continue;
        const DrawKey key{dir, week->year, week->week};
        const std::optional<Draw> held = storedDraw(key);
        if (held && sameNumbers(*held, entry.quotas.numbers)) return key;
      }
    }
  return std::nullopt;
}

QuotaMerge mergeDrawQuota(const DrawQuotaEntry* held, const DrawQuotaEntry& archive, bool replace) {
  if (!held || !sameNumbers(held->numbers, archive.numbers)) return {DateMergeOutcome::kChanged, archive, {}};
  QuotaMerge m{DateMergeOutcome::kUnchanged, archive, {}};
  // Starts from the archive's value and falls back to the held one where the archive has none. A
  // quota of 0 is a value, so 0 against 8,70 is a difference; the first one found is the one
  // named.
  auto take = [&](auto& merged, const auto& kept, std::string_view name) {
    if (!merged) {
      merged = kept;
    } else if (kept && *kept != *merged && m.firstDifference.empty()) {
      m.firstDifference = name;
    }
  };
  take(m.entry.zusatzzahl, held->zusatzzahl, "Zusatzzahl");
  take(m.entry.currency, held->currency, "Währung");
  for (std::size_t c = 0; c < kQuotaClasses; ++c) take(m.entry.quotas[c], held->quotas[c], kQuotaClassNames[c]);
  // This also covers an archive that knows less than the held entry: the gaps were filled from it,
  // so nothing changes.
  if (m.entry == *held) return m;
  // Even with a conflict, the merged entry carries the archive's values where the two differ.
  m.outcome = !m.firstDifference.empty() && !replace ? DateMergeOutcome::kConflict : DateMergeOutcome::kChanged;
  return m;
}

std::string quotaText(Quota quota, Currency currency) {
  std::string units = std::to_string(quota / kSmallestUnitsPerUnit);
  // Points go in from the right, so positions still to come do not shift: 14245792 becomes
  // 14245.792, then 14.245.792. The signed type matters, as a text under three digits starts below
  // 0.
  for (auto at = static_cast<std::ptrdiff_t>(units.size()) - 3; at > 0; at -= 3)
    units.insert(static_cast<std::size_t>(at), ".");
  const Quota cents = quota % kSmallestUnitsPerUnit;
  return units + "," + (cents < 10 ? "0" : "") + std::to_string(cents) + " " + std::string(currencyName(currency));
}

}  // namespace core
