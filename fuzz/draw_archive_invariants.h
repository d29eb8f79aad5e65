#pragma once
// What every reading of archive bytes must give, whatever the bytes: a refusal, or years that
// hold only valid draws, read back the same from their export, and merge into year files the
// program reads as exactly those draws. Shared by the fuzz target and the replay of its corpus.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "core/draw_archive.h"
#include "core/year_merge.h"

inline std::string drawArchiveFault(std::string_view bytes) {
  DrawArchive archive;
  try {
    archive = readDrawArchive(bytes);
  } catch (const ArchiveError&) {
    return "";
  }
  for (std::size_t d = 0; d < archive.years.size(); ++d)
    for (const auto& [year, draws] : archive.years[d]) {
      const std::string where = std::string(kDrawDirectories[d].name) + " " + std::to_string(year);
      if (year < kDrawDirectories[d].firstYear || year > 9999) return where + ": year out of range";
      if (draws.empty() || draws.size() > kMostDrawsPerYear) return where + ": " + std::to_string(draws.size()) + " draws";
      for (const Draw& draw : draws)
        if (draw.front() < 1 || draw.back() > kHighestNumber || std::adjacent_find(draw.begin(), draw.end(),
                                                                  std::greater_equal<int>()) != draw.end())
          return where + ": a draw that is not six ascending numbers 1-49";
      // The bytes themselves as a year file: an append must read back as the archive's year.
      const YearMerge merge = mergeYear(bytes, draws, false);
      if (merge.outcome == MergeOutcome::kAppended) {
        const DrawFileContents back = readDrawFile(merge.bytes);
        if (back.unreadText || back.completeDraws() != static_cast<int>(draws.size()))
          return where + ": appended draws do not read back";
      }
    }
  try {
    if (readDrawArchive(exportText(archive)).years != archive.years) return "export reads back differently";
  } catch (const ArchiveError& e) {
    return std::string("export refused: ") + e.what();
  }
  return "";
}
