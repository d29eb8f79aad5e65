#pragma once
// The stored history: every draw the program reads from the year files of the chosen draw
// types, joined with what the date file knows of it (its day and Superzahl) and the quota file
// (its Zusatzzahl and prize quotas), as values, and what could not be read as problems. Every command that reads the
// stored draws reads them here, so that each problem is found and named the same way everywhere.
//
// Rules kept here, once:
// - A year file counts as far as the program reads it; a file it stops reading early, or whose
//   last draw is incomplete, is a problem, and the draws before count.
// - A draw holding a number twice is no draw of 6 aus 49: it is left out and named.
// - The day of a draw is the calendar's where the calendar has one; the date file's entry counts
//   only while it holds the week's numbers and, where the calendar has a day, that same day (an
//   entry with another day is named and not used). Of two entries of one draw type on the same
//   day, only the first counts; the later ones are named.
// - An undated draw is placed on its type's weekday of its week of the year (placedDay).
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/history/draw_calendar.h"
#include "core/history/draw_directories.h"
#include "core/history/draw_file_format.h"
#include "core/history/draw_quotas.h"

namespace core {

struct StoredDraw {
  DrawType type;
  int year;
  int week;      // its place in the year file, from 1
  Draw numbers;  // in the year file's order
  std::optional<DrawDay> day;
  bool dayFromCalendar = false;  // the day is the calendar's (else the date file's, or none)
  std::optional<int> superzahl;  // from the date file
  // From the quota file while its entry holds the week's numbers: the Zusatzzahl and the quotas.
  std::optional<int> zusatzzahl;
  std::optional<DrawQuotaEntry> quotas;
  std::chrono::sys_days placed;  // its day, or for an undated draw the weekday of its week
};

enum class HistoryProblemKind {
  directoryMissing,     // the draw directory is not there
  directoryUnreadable,  // reason
  yearUnreadable,       // reason
  yearLink,             // the name is a symbolic link, which neither program writes through
  yearPartlyRead,       // line, drawsRead, bareLineFeeds: the program stops reading early
  yearIncomplete,       // leftOver numbers after drawsRead draws
  numberTwice,          // week, numbers: left out
  datesUnreadable,      // reason: the date file counts as empty
  datesBadLine,         // line: a line of the date file that is no entry
  dateDisagrees,        // week, day (the entry's): the calendar holds another day
  dateTwice,            // week, day: an earlier week of the type has an entry for that day
  dateStale,            // week, weekHeld: an entry whose year file holds other numbers or no such week
  quotasUnreadable,     // reason: the quota file counts as empty
  quotasBadLine,        // line, text: a line of the quota file that is no entry
};

struct HistoryProblem {
  HistoryProblemKind kind;
  DrawType type = DrawType::samstag;
  int year = 0;
  int week = 0;
  std::error_code reason;
  int line = 0;
  int drawsRead = 0;
  int leftOver = 0;
  bool bareLineFeeds = false;
  bool weekHeld = false;
  Draw numbers{};
  std::optional<DrawDay> day;
  std::filesystem::path path;  // of a directory
  std::string text;            // why a line of the quota file is no entry
};

struct StoredHistory {
  std::vector<StoredDraw> draws;  // by draw type as requested, then year and week
  std::vector<HistoryProblem> problems;
  // The years that have a file, per draw type (also those that could not be read).
  std::array<std::vector<int>, kDrawDirectories.size()> yearsPresent;
};

// The draw types to read, in this order.
struct HistoryRequest {
  std::vector<DrawType> types{kDrawTypes.begin(), kDrawTypes.end()};
};

StoredHistory readStoredHistory(const std::filesystem::path& programDir, const HistoryRequest& request = {});

// A draw counts as due (held and published) from this hour of its day, local time: the Saturday
// draw is held at about 19:25, the Wednesday draw at about 18:25.
constexpr std::chrono::hours kDrawEvening{20};

// The last day whose draws are due at `timeOfDay` (local) of `today`.
DrawDay lastDueDay(DrawDay today, std::chrono::minutes timeOfDay);

// The day an undated draw stands on: its type's weekday (Wednesday or Saturday) of week `week`,
// counted from the first such day of the year, and within its year.
std::chrono::sys_days placedDay(DrawType type, int year, int week);

// The draws in the order they were held (by their placed day; draws of one day in type order).
void sortByDay(std::vector<StoredDraw>& draws);

// A span of draws: from and to a year or a day (an undated draw by its placed day), then of
// those only the last N.
struct DrawBound {
  int year = 0;
  std::optional<DrawDay> day;
};
struct DrawSpan {
  std::optional<DrawBound> from, to;
  std::optional<int> last;
  bool byDay() const { return (from && from->day) || (to && to->day); }
};

// Keeps the draws of the span, in the order they were held, and the problems of draws within
// it; whether an undated draw was placed by its week for a bound by day.
bool selectSpan(StoredHistory& history, const DrawSpan& span);

}  // namespace core
