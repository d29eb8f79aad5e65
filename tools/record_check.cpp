// Compares the project's draw record and quota record with their sources, value by value, and
// prints the figures and every disagreement (the figures of dist/history/README.md):
//   record_check HISTORY_DIR        (dist/history, with the sources in quellen/)
// Exit status 1 when a value disagrees in a way the README does not decide.
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/history/draw_archive.h"
#include "core/history/draw_quotas.h"
#include "core/history/quota_archive.h"

using namespace core;
using std::chrono::sys_days;

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return bytes.str();
}

std::vector<std::string> fields(const std::string& line, char separator) {
  std::vector<std::string> f;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, separator);) f.push_back(field);
  if (!line.empty() && line.back() == separator) f.emplace_back();
  return f;
}

DrawDay dayOf(int y, int m, int d) {
  return std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(m)} /
         std::chrono::day{static_cast<unsigned>(d)};
}

Draw sorted(std::vector<int> n) {
  Draw d{};
  std::sort(n.begin(), n.end());
  std::copy_n(n.begin(), d.size(), d.begin());
  return d;
}

// A draw as a source gives it: its type, day, numbers and (where it has one) Superzahl.
struct SourceDraw {
  std::size_t dir;
  DrawDay day;
  Draw numbers;
  std::optional<int> superzahl;
};
using Key = std::pair<std::size_t, sys_days>;

// ziehungen-6aus49-mit-mittwoch-b.csv: DD-MM-YYYY,n1..n6, draw A before B on a Wednesday of
// 1986-2000.
std::map<Key, SourceDraw> readWithB(const std::string& path) {
  std::map<Key, SourceDraw> draws;
  std::istringstream in(readAll(path));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const std::vector<std::string> f = fields(line, ',');
    const DrawDay day = dayOf(std::stoi(f[0].substr(6)), std::stoi(f[0].substr(3, 2)), std::stoi(f[0].substr(0, 2)));
    std::vector<int> n;
    for (std::size_t k = 1; k <= kRowNumbers; ++k) n.push_back(std::stoi(f[k]));
    const bool wednesday = std::chrono::weekday{sys_days{day}} == std::chrono::Wednesday;
    std::size_t dir = wednesday ? kMittwa : kSamstag;
    if (draws.count({dir, sys_days{day}})) dir = kMittwb;
    draws[{dir, sys_days{day}}] = {dir, day, sorted(n), std::nullopt};
  }
  return draws;
}

// The project's record before it held both Wednesday draws (samstag and mittwoch).
std::map<Key, SourceDraw> readOldRecord(const std::string& path) {
  std::map<Key, SourceDraw> draws;
  std::istringstream in(readAll(path));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const std::vector<std::string> f = fields(line, ';');
    const DrawDay day = dayOf(std::stoi(f[0].substr(0, 4)), std::stoi(f[0].substr(5, 2)), std::stoi(f[0].substr(8, 2)));
    std::vector<int> n;
    for (std::size_t k = 2; k < 2 + kRowNumbers; ++k) n.push_back(std::stoi(f[k]));
    const std::size_t dir = f[1] == "samstag" ? kSamstag : kMittwa;
    draws[{dir, sys_days{day}}] = {dir, day, sorted(n), f[8].empty() ? std::nullopt : std::optional(std::stoi(f[8]))};
  }
  return draws;
}

struct Tally {
  int compared = 0, agree = 0, onlyRecord = 0;
  std::vector<std::string> disagreements;
  void note(const std::string& what) { disagreements.push_back(what); }
};

std::string name(std::size_t dir) { return std::string(kDrawDirectories[dir].name); }

void print(const std::string& title, const Tally& t, std::size_t listed = 20) {
  std::cout << title << ": " << t.compared << " verglichen, " << t.agree << " gleich, " << t.disagreements.size()
            << " abweichend";
  if (t.onlyRecord > 0) std::cout << ", " << t.onlyRecord << " ohne diese Quelle";
  std::cout << "\n";
  for (std::size_t k = 0; k < t.disagreements.size() && k < listed; ++k)
    std::cout << "  " << t.disagreements[k] << "\n";
  if (t.disagreements.size() > listed) std::cout << "  ... und " << t.disagreements.size() - listed << " mehr\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: record_check HISTORY_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  try {
    // The record through the program's own readers.
    const DrawArchive record = readDrawArchive(readAll(dir + "/ziehungen-6aus49.csv"));
    const std::string quotaBytes = readAll(dir + "/quoten-6aus49.csv");
    const DrawQuotas quotas = readDrawQuotas(quotaBytes);
    const std::map<Key, SourceDraw> withB = readWithB(dir + "/quellen/ziehungen-6aus49-mit-mittwoch-b.csv");
    const std::map<Key, SourceDraw> old = readOldRecord(dir + "/quellen/ziehungen-6aus49-bis-2026-07-22.csv");
    const QuotaArchive json = readQuotaArchive(readAll(dir + "/quellen/lotto_6aus49_quoten.json"));
    int unexplained = 0;

    std::map<Key, SourceDraw> ours;
    std::map<Draw, std::vector<Key>> byNumbers;
    for (std::size_t d = 0; d < record.years.size(); ++d)
      for (const auto& [year, weeks] : record.years[d])
        for (const auto& [week, draw] : weeks) {
          const Key key{d, sys_days{*draw.day}};
          ours[key] = {d, *draw.day, draw.numbers, draw.superzahl};
          if (d != kMittwb) byNumbers[draw.numbers].push_back(key);
        }
    std::cout << "Aufzeichnung: " << ours.size() << " Ziehungen";
    for (std::size_t d = 0; d < kDrawDirectories.size(); ++d)
      std::cout << ", " << name(d) << " "
                << std::count_if(ours.begin(), ours.end(), [d](const auto& o) { return o.first.first == d; });
    std::cout << "; Quoten: " << quotas.entries.size() << " Ziehungen, " << quotas.badLines.size()
              << " unlesbare Zeilen\n";
    if (!quotas.badLines.empty()) ++unexplained;

    // Numbers and days against the two draw sources, by type and day.
    for (const auto& [label, source] : {std::pair{"mit-mittwoch-b", &withB}, std::pair{"bis-2026-07-22", &old}}) {
      Tally numbers;
      for (const auto& [key, draw] : ours) {
        auto s = source->find(key);
        if (s == source->end()) {
          ++numbers.onlyRecord;
          continue;
        }
        ++numbers.compared;
        if (s->second.numbers == draw.numbers)
          ++numbers.agree;
        else
          numbers.note(name(key.first) + " " + isoDate(draw.day) + ": andere Zahlen");
      }
      Tally days;  // a draw of the source on a day the record does not have
      for (const auto& [key, draw] : *source) {
        ++days.compared;
        if (ours.count(key)) {
          ++days.agree;
          continue;
        }
        auto same = byNumbers.find(draw.numbers);
        days.note(
            name(key.first) + " " + isoDate(draw.day) + ": in der Aufzeichnung " +
            (same == byNumbers.end() ? std::string("nicht") : "am " + isoDate(DrawDay{same->second.front().second})));
      }
      print(std::string("Zahlen gegen ") + label, numbers);
      print(std::string("Tage gegen ") + label, days);
      if (!numbers.disagreements.empty()) ++unexplained;
    }

    // The Superzahl against the old record.
    Tally superzahl;
    for (const auto& [key, draw] : ours) {
      auto s = old.find(key);
      if (s == old.end() || !s->second.superzahl) continue;
      ++superzahl.compared;
      if (s->second.superzahl == draw.superzahl)
        ++superzahl.agree;
      else
        superzahl.note(name(key.first) + " " + isoDate(draw.day) + ": Superzahl anders");
    }
    print("Superzahl gegen bis-2026-07-22", superzahl);
    if (!superzahl.disagreements.empty()) ++unexplained;

    // The JSON: each entry on the record's draw with its numbers, then its day, Superzahl,
    // Zusatzzahl and quotas against the record's.
    Tally placed, day, jsonSuperzahl, zusatzzahl, quota;
    int undecided = 0;
    std::set<Key> quoted;
    for (const QuotaArchiveEntry& e : json.entries) {
      ++placed.compared;
      std::optional<Key> found;
      for (int offset = -3; offset <= 3 && !found; ++offset)
        for (std::size_t d : {kSamstag, kMittwa}) {
          const Key key{d, sys_days{e.quotas.day} + std::chrono::days{offset}};
          auto o = ours.find(key);
          if (o != ours.end() && o->second.numbers == e.quotas.numbers) found = key;
        }
      if (!found) {
        placed.note(isoDate(e.quotas.day) + " " + e.where + ": keine Ziehung der Aufzeichnung mit diesen Zahlen");
        continue;
      }
      ++placed.agree;
      quoted.insert(*found);
      const SourceDraw& draw = ours.at(*found);
      ++day.compared;
      if (sys_days{draw.day} == sys_days{e.quotas.day})
        ++day.agree;
      else
        day.note(isoDate(e.quotas.day) + " statt " + isoDate(draw.day));
      const BonusNumbers read = readBonusNumbers(e.bonusNumbers, draw.day, draw.numbers, std::nullopt);
      if (read.superzahl && draw.superzahl) {
        ++jsonSuperzahl.compared;
        if (read.superzahl == draw.superzahl)
          ++jsonSuperzahl.agree;
        else
          jsonSuperzahl.note(name(draw.dir) + " " + isoDate(draw.day) + ": Superzahl anders");
      }
      const BonusNumbers decided = readBonusNumbers(e.bonusNumbers, draw.day, draw.numbers, draw.superzahl);
      const DrawKey week{draw.dir, drawWeekOn(draw.dir, draw.day)->year, drawWeekOn(draw.dir, draw.day)->week};
      const DrawQuotaEntry* q = quotas.find(week, draw.numbers);
      const bool anyQuota = std::any_of(e.quotas.quotas.begin(), e.quotas.quotas.end(),
                                        [](const std::optional<Quota>& x) { return x.has_value(); });
      if (e.bonusNumbers.size() == 2 && e.bonusNumbers[0] != -1 && !decided.zusatzzahl) ++undecided;
      if (!q) {
        if (anyQuota || decided.zusatzzahl) quota.note(name(draw.dir) + " " + isoDate(draw.day) + ": keine Quoten");
        continue;
      }
      ++zusatzzahl.compared;
      if (q->zusatzzahl == decided.zusatzzahl)
        ++zusatzzahl.agree;
      else
        zusatzzahl.note(name(draw.dir) + " " + isoDate(draw.day) + ": Zusatzzahl anders");
      for (std::size_t c = 0; c < kQuotaClasses; ++c) {
        if (!q->quotas[c] && !e.quotas.quotas[c]) continue;
        ++quota.compared;
        if (q->quotas[c] == e.quotas.quotas[c] && q->currency == e.quotas.currency)
          ++quota.agree;
        else
          quota.note(name(draw.dir) + " " + isoDate(draw.day) + ": " + std::string(kQuotaClassNames[c]));
      }
    }
    print("JSON-Einträge auf einer Ziehung der Aufzeichnung", placed);
    print("JSON-Tage", day, 100);
    print("Superzahl gegen JSON", jsonSuperzahl);
    print("Zusatzzahl der Quoten gegen JSON", zusatzzahl);
    print("Quoten gegen JSON", quota);
    std::cout << "JSON-Einträge mit sieben Zahlen (ein anderes Spiel): " << json.otherGame << "\n";
    std::cout << "Paare aus Zusatzzahl und Superzahl, die sich nicht trennen lassen: " << undecided << "\n";
    if (!placed.disagreements.empty() || !jsonSuperzahl.disagreements.empty() || !zusatzzahl.disagreements.empty() ||
        !quota.disagreements.empty())
      ++unexplained;

    // The record's draws without a JSON entry (other than the draw B and the draws after it).
    Tally unquoted;
    for (const auto& [key, draw] : ours) {
      if (key.first == kMittwb || sys_days{draw.day} > sys_days{dayOf(2025, 12, 31)}) continue;
      ++unquoted.compared;
      if (quoted.count(key))
        ++unquoted.agree;
      else
        unquoted.note(name(key.first) + " " + isoDate(draw.day) + " (" +
                      std::string(std::chrono::weekday{sys_days{draw.day}} == std::chrono::Monday    ? "Montag"
                                  : std::chrono::weekday{sys_days{draw.day}} == std::chrono::Tuesday ? "Dienstag"
                                                                                                     : "anderer Tag") +
                      ")");
    }
    print("Ziehungen bis 2025 mit einem JSON-Eintrag", unquoted, 30);
    return unexplained > 0 ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "record_check: " << e.what() << "\n";
    return 1;
  }
}
