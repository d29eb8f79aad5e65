/*
 * Maps a draw's year and week to its day and back, and counts draws in a span of days. Each draw
 * type has a calendar: the recorded days, followed for types still held by one day a week counted
 * from the last recorded one. The week of a draw is its place among the year's draws, recorded
 * ones first, and not a calendar week. Lookups split at the last recorded day, so no draw is
 * counted in both parts.
 */
#include "core/history/draw_calendar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <vector>

#include "core/history/draw_directories.h"
#include "core/history/record_dates.h"

namespace core {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr int kDaysAWeek = 7;

// One draw type's days: the record's, then (while the draw is still held) one a week after the
// last of them.
struct Calendar {
  // Must not be empty, as last() and firstDrawDay read its ends without a test, and must be
  // ascending for the binary searches.
  std::vector<sys_days> record;  // ascending
  bool weekly = true;

  sys_days last() const { return record.back(); }
};

// Takes a yyyymmdd number apart: 20001206 gives 2000, then 200012 % 100 = 12, then 6.
DrawDay fromKey(int key) {
  return std::chrono::year{key / 10000} / std::chrono::month{static_cast<unsigned>(key / 100 % 100)} /
         std::chrono::day{static_cast<unsigned>(key % 100)};
}

// Keeps the order of the keys as given; nothing is sorted here.
Calendar calendarOf(std::span<const int> keys, bool weekly) {
  Calendar c;
  c.weekly = weekly;
  c.record.reserve(keys.size());
  for (int key : keys) c.record.push_back(sys_days{fromKey(key)});
  return c;
}

const Calendar* calendarFor(std::size_t dir) {
  // The second Wednesday draw ended on 29 November 2000.
  static const Calendar samstag = calendarOf(recordSamstagDates(), true);
  // Function-local statics are built once, on the first call, and live to the end of the program,
  // so the returned pointers stay valid.
  static const Calendar mittwa = calendarOf(recordMittwaDates(), true);
  static const Calendar mittwb = calendarOf(recordMittwbDates(), false);
  if (dir == kSamstag) return &samstag;
  if (dir == kMittwa) return &mittwa;
  if (dir == kMittwb) return &mittwb;
  return nullptr;
}

sys_days firstOfYear(int year) { return sys_days{std::chrono::year{year} / 1 / 1}; }

// The record's draws of `year`.
std::span<const sys_days> recordYear(const Calendar& c, int year) {
  // Half open from 1 January to the next 1 January; a year without recorded draws gives an empty
  // span.
  auto from = std::lower_bound(c.record.begin(), c.record.end(), firstOfYear(year));
  auto to = std::lower_bound(from, c.record.end(), firstOfYear(year + 1));
  return {from, to};
}

// The first weekly draw after the record held on `start` or later.
sys_days firstWeeklyOnOrAfter(const Calendar& c, sys_days start) {
  // At least 1, so the result lies behind the record even when `start` does not.
  const auto behind = (std::max(start, c.last() + days{1}) - c.last()).count();
  // Rounds up to whole weeks: 10 days behind gives 16 / 7 = 2 weeks, so day 14, while exactly 7
  // gives 13 / 7 = 1 and keeps that day.
  return c.last() + days{(behind + kDaysAWeek - 1) / kDaysAWeek * kDaysAWeek};
}

sys_days firstWeeklyFrom(const Calendar& c, int year) { return firstWeeklyOnOrAfter(c, firstOfYear(year)); }

int weeklyDrawsIn(const Calendar& c, int year) {
  if (!c.weekly) return 0;
  const sys_days first = firstWeeklyFrom(c, year);
  const sys_days end = firstOfYear(year + 1);
  // The whole year lies within the record, which then covers it alone.
  if (first >= end) return 0;
  // Rounds up because `first` itself counts: with 8 days left there are two draws, on days 0 and
  // 7; with 7 left there is one.
  return static_cast<int>((end - first).count() + kDaysAWeek - 1) / kDaysAWeek;
}

bool inRange(int year) { return year >= 1 && year <= 9999; }

}  // namespace

bool hasCalendar(std::size_t dir) { return calendarFor(dir) != nullptr; }

std::optional<DrawDay> firstDrawDay(std::size_t dir) {
  const Calendar* c = calendarFor(dir);
  if (!c) return std::nullopt;
  return DrawDay{c->record.front()};
}

std::optional<DrawDay> drawDay(std::size_t dir, int year, int week) {
  const Calendar* c = calendarFor(dir);
  if (!c || week < 1 || !inRange(year)) return std::nullopt;
  std::span<const sys_days> recorded = recordYear(*c, year);
  if (static_cast<std::size_t>(week) <= recorded.size()) return DrawDay{recorded[static_cast<std::size_t>(week) - 1]};
  // The place among the weekly draws, from 1. If the record ends in this year after 40 draws, week
  // 42 is weekly draw 2, 14 days after the last recorded one.
  const int weekly = week - static_cast<int>(recorded.size());
  if (weekly > weeklyDrawsIn(*c, year)) return std::nullopt;
  return DrawDay{firstWeeklyFrom(*c, year) + days{(weekly - 1) * kDaysAWeek}};
}

std::optional<DrawWeek> drawWeekOn(std::size_t dir, DrawDay day) {
  const Calendar* c = calendarFor(dir);
  if (!c || !day.ok()) return std::nullopt;
  const sys_days d{day};
  const int year = static_cast<int>(day.year());
  if (!inRange(year)) return std::nullopt;
  std::span<const sys_days> recorded = recordYear(*c, year);
  if (d <= c->last()) {
    auto at = std::lower_bound(recorded.begin(), recorded.end(), d);
    // lower_bound finds the next draw on or after the day, so a day between draws must be told
    // apart by comparing.
    if (at == recorded.end() || *at != d) return std::nullopt;
    return DrawWeek{year, static_cast<int>(at - recorded.begin()) + 1};
  }
  if (!c->weekly || (d - c->last()).count() % kDaysAWeek != 0) return std::nullopt;
  // Counts from 0, hence the + 1 below. This is the reverse of drawDay: 40 recorded draws and a
  // day 14 days after the last give 1, and so week 42.
  const auto weekly = (d - firstWeeklyFrom(*c, year)).count() / kDaysAWeek;
  return DrawWeek{year, static_cast<int>(recorded.size() + weekly) + 1};
}

int calendarWeeks(std::size_t dir, int year) {
  const Calendar* c = calendarFor(dir);
  if (!c || !inRange(year)) return 0;
  return static_cast<int>(recordYear(*c, year).size()) + weeklyDrawsIn(*c, year);
}

// Leaves out `after` and includes `upTo`. Invalid days, an empty span or a directory without a
// calendar give the default result.
DrawsBetween drawsBetween(std::size_t dir, DrawDay after, DrawDay upTo) {
  DrawsBetween between;
  const Calendar* c = calendarFor(dir);
  if (!c || !after.ok() || !upTo.ok() || sys_days{upTo} <= sys_days{after}) return between;
  const sys_days from = sys_days{after} + days{1};
  const sys_days to = sys_days{upTo};
  auto recordFrom = std::lower_bound(c->record.begin(), c->record.end(), from);
  auto recordTo = std::upper_bound(recordFrom, c->record.end(), to);
  between.count = static_cast<int>(recordTo - recordFrom);
  if (recordFrom != recordTo) between.first = DrawDay{*recordFrom};
  const sys_days weekly = firstWeeklyOnOrAfter(*c, from);
  if (c->weekly && weekly <= to) {
    // Ten days from the first weekly draw to the end give 10 / 7 + 1 = 2 draws.
    between.count += static_cast<int>((to - weekly).count() / kDaysAWeek) + 1;
    // Weekly draws lie behind the record, so a recorded first draw is the earlier one and stays.
    if (!between.first) between.first = DrawDay{weekly};
  }
  return between;
}

// The day in UTC, not in local time.
DrawDay today() { return DrawDay{std::chrono::floor<days>(std::chrono::system_clock::now())}; }

std::string germanDate(DrawDay day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(day.day()),
                static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
  return text;
}

std::string isoDate(DrawDay day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

std::optional<DrawDay> isoDay(std::string_view text) {
  // Fixing length and dashes first makes the substr positions below valid.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  std::array<int, 3> n{};
  const std::array<std::string_view, 3> parts{text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
  for (std::size_t k = 0; k < n.size(); ++k) {
    auto [end, ec] = std::from_chars(parts[k].data(), parts[k].data() + parts[k].size(), n[k]);
    // from_chars accepts a minus sign, so "2000--1-05" has its dashes in place but yields month
    // -1, which is refused here.
    if (ec != std::errc() || end != parts[k].data() + parts[k].size() || n[k] < 0) return std::nullopt;
  }
  const DrawDay day = std::chrono::year{n[0]} / std::chrono::month{static_cast<unsigned>(n[1])} /
                      std::chrono::day{static_cast<unsigned>(n[2])};
  if (!day.ok()) return std::nullopt;
  return day;
}

}  // namespace core
