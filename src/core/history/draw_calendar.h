#pragma once
// The draw calendar: the day of every draw of the three draw types. Up to the last draw of the
// public record the project ships, the record's own days count (the early weekend draws were
// often held on a Sunday or a Monday); after it, one draw a week, on Saturday for samstag and on
// Wednesday for mittwa. The Wednesday draws A (mittwa) and B (mittwb) begin on 4 June 1986; B
// ended on 29 November 2000, and its calendar with it. The week of a draw is its place in its
// year's calendar, as the year files count them.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using DrawDay = std::chrono::year_month_day;

struct DrawWeek {
  int year;
  int week;  // from 1
  bool operator==(const DrawWeek&) const = default;
};

// `dir` is an index into kDrawDirectories.
bool hasCalendar(std::size_t dir);

// The first dated draw: 9 October 1955 for samstag, 4 June 1986 for mittwa and mittwb.
std::optional<DrawDay> firstDrawDay(std::size_t dir);

// The day of draw `week` of `year`; none where the calendar has no such draw.
std::optional<DrawDay> drawDay(std::size_t dir, int year, int week);

// The year and week of the draw held on `day`; none when no draw of this type is held that day.
std::optional<DrawWeek> drawWeekOn(std::size_t dir, DrawDay day);

// How many draws the calendar holds in the whole of `year`.
int calendarWeeks(std::size_t dir, int year);

// The draws held after `after` up to and including `upTo`: how many, and the first of them.
struct DrawsBetween {
  int count = 0;
  std::optional<DrawDay> first;
};
DrawsBetween drawsBetween(std::size_t dir, DrawDay after, DrawDay upTo);

// Today by the system clock (UTC).
DrawDay today();

std::string germanDate(DrawDay day);  // 25.07.2026
std::string isoDate(DrawDay day);     // 2026-07-25

// The day written as isoDate writes it (exactly ten characters), or none.
std::optional<DrawDay> isoDay(std::string_view text);

}  // namespace core
