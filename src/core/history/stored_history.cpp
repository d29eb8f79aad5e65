/*
 * Joins the year files with the date file and the quota file into one list of draws, and gathers
 * what went wrong as values while reading goes on. readStoredHistory loads the two side files
 * first, because a draw is joined with them as soon as its week is read. The days already claimed
 * are shared by all draws of one call, which is how a second entry for a day is noticed. Stale
 * date entries can be found only at the end, once the year files are known. selectSpan works on
 * the finished history and relies on the placed day set there.
 */
#include "core/history/stored_history.h"

#include <algorithm>
#include <map>

#include "core/history/draw_dates.h"
#include "core/history/year_files.h"

namespace core {

namespace fs = std::filesystem;
namespace chrono = std::chrono;

namespace {

HistoryProblem problemOf(HistoryProblemKind kind, DrawType type = DrawType::samstag, int year = 0, int week = 0) {
  HistoryProblem p{};
  p.kind = kind;
  p.type = type;
  p.year = year;
  p.week = week;
  return p;
}

// Works on a copy, since the draw must keep the order of its year file.
bool distinctNumbers(const Draw& numbers) {
  Draw sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// The problems of one year file as the program reads it; whether any of its draws count.
void checkYearFile(DrawType type, const YearFileRead& file, std::vector<HistoryProblem>& problems) {
  // One problem value is prepared and its kind changed below as the case requires.
  HistoryProblem p = problemOf(HistoryProblemKind::yearUnreadable, type, file.year);
  if (file.failure) {
    p.reason = file.failure;
    problems.push_back(p);
    return;
  }
  // A link is named but does not stop the checks, so a file can have this problem and one of those
  // below.
  if (file.link) problems.push_back(problemOf(HistoryProblemKind::yearLink, type, file.year));
  const DrawFileContents& c = file.contents;
  p.drawsRead = c.completeDraws();
  // Where reading stopped early, leftover numbers follow from the stop, so only the stop is
  // reported.
  if (c.unreadText) {
    p.kind = HistoryProblemKind::yearPartlyRead;
    p.line = c.stopLine;
    p.bareLineFeeds = c.bareLineFeeds;
    problems.push_back(p);
  } else if (const int leftOver = static_cast<int>(c.numbers.size()) % kRowNumbers; leftOver != 0) {
    p.kind = HistoryProblemKind::yearIncomplete;
    // With 20 numbers read, 20 % 6 leaves 2 after three whole draws.
    p.leftOver = leftOver;
    problems.push_back(p);
  }
}

// The date file's day and Superzahl for a draw, where they count.
void joinDates(StoredDraw& d, const DrawDates& dates, std::map<std::pair<DrawType, chrono::sys_days>, int>& daysTaken,
               std::vector<HistoryProblem>& problems) {
  const DrawDateEntry* entry = dates.find({drawTypeIndex(d.type), d.year, d.week}, d.numbers);
  if (!entry) return;
  HistoryProblem p = problemOf(HistoryProblemKind::dateDisagrees, d.type, d.year, d.week);
  p.day = entry->day;
  p.numbers = d.numbers;
  // Returning here drops the entry's Superzahl along with its day, and leaves that day free for
  // another week's entry.
  if (d.day && *d.day != entry->day) {
    problems.push_back(p);
    return;
  }
  // The draw type is part of the key, so the Wednesday draws A and B may share a day. try_emplace
  // keeps the first week's claim; a later draw keeps the day it had, if any, and gets no
  // Superzahl.
  const auto [taken, isNew] = daysTaken.try_emplace({d.type, chrono::sys_days{entry->day}}, d.week);
  if (!isNew) {
    p.kind = HistoryProblemKind::dateTwice;
    problems.push_back(p);
    return;
  }
  d.day = entry->day;
  d.superzahl = entry->superzahl;
}

// The entries of the date file whose year file no longer holds their numbers in their week. The
// entries of a year file not read to its end wait for it to be mended (unix2dos after an edit
// gives them back), so they are not named one by one.
void findStaleDates(const DrawDates& dates, const HistoryRequest& request,
                    const std::map<std::pair<DrawType, int>, const YearFileRead*>& years,
                    std::vector<HistoryProblem>& problems) {
  for (const auto& [key, entry] : dates.entries) {
    const DrawType type = kDrawTypes[key.dir];
    // Year files of types not requested were not read, so nothing can be said of their entries.
    if (std::find(request.types.begin(), request.types.end(), type) == request.types.end()) continue;
    auto year = years.find({type, key.year});
    if (year != years.end() && (year->second->failure || year->second->contents.unreadText)) continue;
    // The week must be tested before draw(week) is called; a missing year or a week past the last
    // whole draw counts as not held.
    const bool held = year != years.end() && key.week <= year->second->contents.completeDraws();
    if (held && sameNumbers(year->second->contents.draw(key.week), entry.numbers)) continue;
    HistoryProblem p = problemOf(HistoryProblemKind::dateStale, type, key.year, key.week);
    p.weekHeld = held;
    problems.push_back(p);
  }
}

}  // namespace

DrawDay lastDueDay(DrawDay today, chrono::minutes timeOfDay) {
  // At exactly 20:00 today's draw is due; at 19:59 the answer is yesterday.
  if (timeOfDay >= kDrawEvening) return today;
  return DrawDay{chrono::sys_days{today} - chrono::days{1}};
}

chrono::sys_days placedDay(DrawType type, int year, int week) {
  const chrono::weekday held = drawTypeOf(type).held;
  const chrono::sys_days newYear{chrono::year{year} / 1 / 1};
  // The difference of two weekdays is 0 to 6 days, so this is the first such day on or after 1
  // January. 2012 began on a Sunday, which puts its first Saturday at +6, on 7 January.
  const chrono::sys_days first = newYear + (held - chrono::weekday{newYear});
  // Week 53 of Saturdays in 2012 would fall on 5 January 2013 and is held back to 31 December
  // 2012.
  return std::min(chrono::sys_days{chrono::year{year} / 12 / 31}, first + chrono::weeks{week - 1});
}

void sortByDay(std::vector<StoredDraw>& draws) {
  // The stable sort leaves draws of the same day in the order they were read.
  std::stable_sort(draws.begin(), draws.end(),
                   [](const StoredDraw& a, const StoredDraw& b) { return a.placed < b.placed; });
}

namespace {

// Both bounds are inclusive. A bound by day is compared with the placed day, a bound by year with
// the year of the file.
bool within(chrono::sys_days placed, int year, const DrawSpan& s) {
  if (s.from && (s.from->day ? placed < chrono::sys_days(*s.from->day) : year < s.from->year)) return false;
  if (s.to && (s.to->day ? placed > chrono::sys_days(*s.to->day) : year > s.to->year)) return false;
  return true;
}

}  // namespace

bool selectSpan(StoredHistory& h, const DrawSpan& span) {
  bool undatedPlaced = false;
  std::erase_if(h.draws, [&](const StoredDraw& d) {
    if (!within(d.placed, d.year, span)) return true;
    // Noted for draws inside the bounds, before the cut to the last N, so it may concern a draw
    // that this cut removes.
    undatedPlaced = undatedPlaced || (!d.day && span.byDay());
    return false;
  });
  // Only a draw left out for a repeated number is tied to the span; other problems concern files
  // or entries and stay. Having no StoredDraw, its place is worked out anew.
  std::erase_if(h.problems, [&](const HistoryProblem& p) {
    if (p.kind != HistoryProblemKind::numberTwice) return false;
    return !within(p.day ? chrono::sys_days{*p.day} : placedDay(p.type, p.year, p.week), p.year, span);
  });
  // The draws come grouped by type, so they must be in order of day before the last N are taken.
  // Of 10 draws, N = 3 erases the first 7; N = 0 erases them all, and a negative N is ignored.
  sortByDay(h.draws);
  if (span.last && *span.last >= 0 && static_cast<std::size_t>(*span.last) < h.draws.size())
    h.draws.erase(h.draws.begin(), h.draws.end() - *span.last);
  return undatedPlaced;
}

StoredHistory readStoredHistory(const fs::path& programDir, const HistoryRequest& request) {
  StoredHistory h;
  std::error_code datesFailure;
  const DrawDates dates = loadDrawDates(programDir, &datesFailure);
  if (datesFailure) {
    HistoryProblem p = problemOf(HistoryProblemKind::datesUnreadable);
    p.reason = datesFailure;
    h.problems.push_back(p);
  }
  for (int line : dates.badLines) {
    HistoryProblem p = problemOf(HistoryProblemKind::datesBadLine);
    p.line = line;
    h.problems.push_back(p);
  }
  std::error_code quotasFailure;
  const DrawQuotas quotas = loadDrawQuotas(programDir, &quotasFailure);
  if (quotasFailure) {
    HistoryProblem p = problemOf(HistoryProblemKind::quotasUnreadable);
    p.reason = quotasFailure;
    h.problems.push_back(p);
  }
  for (const QuotaBadLine& bad : quotas.badLines) {
    HistoryProblem p = problemOf(HistoryProblemKind::quotasBadLine);
    p.line = bad.number;
    p.text = bad.reason;
    h.problems.push_back(p);
  }
  std::map<std::pair<DrawType, chrono::sys_days>, int> daysTaken;
  // The map of years points into these vectors, so they must live until findStaleDates has run.
  std::vector<std::vector<YearFileRead>> read;  // kept for the entries of the date file
  std::map<std::pair<DrawType, int>, const YearFileRead*> years;
  read.reserve(request.types.size());
  for (DrawType type : request.types) {
    const DrawDirectory& dir = drawTypeOf(type);
    const fs::path path = programDir / dir.name;
    HistoryProblem missing = problemOf(HistoryProblemKind::directoryMissing, type);
    missing.path = path;
    std::error_code ec;
    // With an error code passed, a failed query gives false too and is reported as a missing
    // directory.
    if (!fs::is_directory(path, ec)) {
      h.problems.push_back(missing);
      continue;
    }
    std::error_code dirFailure;
    const std::vector<YearFileRead>& files = read.emplace_back(readYearFiles(path, dir.firstYear, &dirFailure));
    if (dirFailure) {
      missing.kind = HistoryProblemKind::directoryUnreadable;
      missing.reason = dirFailure;
      h.problems.push_back(missing);
      continue;
    }
    for (const YearFileRead& file : files) {
      h.yearsPresent[drawTypeIndex(type)].push_back(file.year);
      years[{type, file.year}] = &file;
      checkYearFile(type, file, h.problems);
      for (int week = 1; week <= file.contents.completeDraws(); ++week) {
        StoredDraw d{};
        d.type = type;
        d.year = file.year;
        d.week = week;
        d.numbers = file.contents.draw(week);
        // The calendar's day must be set before joinDates, which checks the date file's entry
        // against it.
        d.day = drawDay(drawTypeIndex(type), file.year, week);
        d.dayFromCalendar = d.day.has_value();
        // Left out before joinDates, so it claims no day; the week still counts, and later draws
        // keep their places.
        if (!distinctNumbers(d.numbers)) {
          HistoryProblem p = problemOf(HistoryProblemKind::numberTwice, type, file.year, week);
          p.numbers = d.numbers;
          p.day = d.day;
          h.problems.push_back(p);
          continue;
        }
        joinDates(d, dates, daysTaken, h.problems);
        if (const DrawQuotaEntry* q = quotas.find({drawTypeIndex(type), file.year, week}, d.numbers)) {
          d.quotas = *q;
          d.zusatzzahl = q->zusatzzahl;
        }
        // Must follow joinDates, which may have supplied the day.
        d.placed = d.day ? chrono::sys_days{*d.day} : placedDay(type, file.year, week);
        h.draws.push_back(d);
      }
    }
  }
  // After a failed load of the date file its entries say nothing about what is stale.
  if (!datesFailure) findStaleDates(dates, request, years, h.problems);
  return h;
}

}  // namespace core
