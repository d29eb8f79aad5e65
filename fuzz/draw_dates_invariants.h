#pragma once
// What must hold of the date file's reader for any bytes: every entry names a draw directory, a
// week 1-53, a Superzahl 0-9 where there is one and numbers 1-49; the file written from what was
// read reads back to the same entries and the same lines set aside, and is written the same
// again.
#include <string>
#include <string_view>

#include "core/history/draw_dates.h"
#include "core/history/draw_directories.h"

using namespace core;

inline std::string drawDatesReadingFault(std::string_view bytes) {
  const DrawDates dates = readDrawDates(bytes);
  for (const auto& [key, entry] : dates.entries) {
    if (key.dir >= kDrawDirectories.size() || key.week < 1 || key.week > 53) return "entry of no draw";
    if (entry.superzahl && (*entry.superzahl < 0 || *entry.superzahl > 9)) return "Superzahl out of range";
    for (int x : entry.numbers)
      if (x < 1 || x > 49) return "number out of range";
  }
  if (dates.badLines.size() != dates.badLineTexts.size()) return "bad lines and their texts differ";
  const std::string text = drawDatesText(dates);
  const DrawDates again = readDrawDates(text);
  if (again.entries != dates.entries) return "entries written back read differently";
  if (again.badLineTexts != dates.badLineTexts) return "lines set aside written back read differently";
  if (drawDatesText(again) != text) return "written twice, written differently";
  return "";
}
