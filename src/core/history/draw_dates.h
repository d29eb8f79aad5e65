#pragma once
// The companion's date file: what the year files cannot hold, the day and the Superzahl of each
// stored draw. One line per draw, with the draw's six numbers, so that an entry counts only while
// the year file still holds those numbers in that week (players edit year files):
//   ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6
//   samstag;2026;29;2026-07-18;6;5;17;33;35;39;47
// LF line ends, the Superzahl empty where it is not known. The file lives in the program
// directory and is replaced whole.
#include <compare>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/history/draw_calendar.h"
#include "core/history/draw_file_format.h"

namespace core {

constexpr std::string_view kDrawDatesFileName = "ziehungsdaten.csv";
constexpr std::string_view kDrawDatesHeader = "ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6";

struct DrawKey {
  std::size_t dir;  // index into kDrawDirectories
  int year;
  int week;
  auto operator<=>(const DrawKey&) const = default;
};

struct DrawDateEntry {
  DrawDay day;
  std::optional<int> superzahl;
  Draw numbers{};
  bool operator==(const DrawDateEntry&) const = default;
};

struct DrawDates {
  std::map<DrawKey, DrawDateEntry> entries;
  std::vector<int> badLines;              // lines (from 1) that are no entry
  std::vector<std::string> badLineTexts;  // the same lines as read; written back after the entries

  // The entry of that week, only while it holds the numbers of `fileDraw`, the year file's draw
  // of the week (in the file's order).
  const DrawDateEntry* find(const DrawKey& key, const Draw& fileDraw) const;
};

DrawDates readDrawDates(std::string_view bytes);
std::string drawDatesText(const DrawDates& dates);

// What an archive's day and Superzahl of a draw do to the date file's entry of its week. An entry
// of other numbers (the year file was edited, or the week now holds the archive's draw) gives way.
// For the same numbers the archive's day counts (the calendar gave it), a Superzahl known on one
// side only is kept, and two different Superzahlen are a conflict unless `replace`.
enum class DateMergeOutcome {
  kUnchanged,  // the entry stays as it is
  kChanged,    // entry = the new entry
  kConflict,   // the entry stays; `entry` is what the archive would make of it
};
struct DateMerge {
  DateMergeOutcome outcome = DateMergeOutcome::kUnchanged;
  DrawDateEntry entry{};
};
DateMerge mergeDrawDate(const DrawDateEntry* held, const DrawDateEntry& archive, bool replace);

// The date file of a program directory; a missing file is an empty one. `failure` tells why an
// existing file could not be read (it then counts as empty).
std::filesystem::path drawDatesFile(const std::filesystem::path& programDir);
DrawDates loadDrawDates(const std::filesystem::path& programDir, std::error_code* failure = nullptr);

}  // namespace core
