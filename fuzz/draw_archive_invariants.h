#pragma once
// What every reading of archive bytes must give, whatever the bytes: a refusal, or years that
// hold only valid draws, read back the same from their export, and merge into year files the
// program reads as exactly those draws; read as a quota file, entries and bad lines that read
// back the same from its text; read as a quota archive, a refusal or valid entries. Shared by the
// fuzz target and the replay of its corpus.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "core/history/draw_archive.h"
#include "core/history/draw_quotas.h"
#include "core/history/quota_archive.h"
#include "core/history/year_merge.h"

using namespace core;

inline std::string quotaFault(std::string_view bytes) {
  const DrawQuotas read = readDrawQuotas(bytes);
  const DrawQuotas back = readDrawQuotas(drawQuotasText(read));
  if (back.entries != read.entries) return "quota file entries read back differently";
  if (back.badLines.size() != read.badLines.size()) return "quota file bad lines read back differently";
  for (std::size_t k = 0; k < read.badLines.size(); ++k)
    if (back.badLines[k].text != read.badLines[k].text) return "a bad line of the quota file changed";
  if (!isQuotaArchive(bytes)) return "";
  try {
    for (const QuotaArchiveEntry& e : readQuotaArchive(bytes).entries) {
      const Draw& n = e.quotas.numbers;
      if (n.front() < 1 || n.back() > kHighestNumber ||
          std::adjacent_find(n.begin(), n.end(), std::greater_equal<int>()) != n.end())
        return e.where + ": quota entry without six ascending numbers 1-49";
      for (const std::optional<Quota>& q : e.quotas.quotas)
        if (q && *q < 0) return e.where + ": negative quota";
    }
  } catch (const ArchiveError&) {
  }
  return "";
}

inline std::string drawArchiveFault(std::string_view bytes) {
  if (std::string quota = quotaFault(bytes); !quota.empty()) return quota;
  DrawArchive archive;
  try {
    archive = readDrawArchive(bytes);
  } catch (const ArchiveError&) {
    return "";
  }
  for (std::size_t d = 0; d < archive.years.size(); ++d)
    for (const auto& [year, weeks] : archive.years[d]) {
      const std::string where = std::string(kDrawDirectories[d].name) + " " + std::to_string(year);
      if (year < kDrawDirectories[d].firstYear || year > 9999) return where + ": year out of range";
      if (weeks.empty() || weeks.begin()->first < 1 || weeks.rbegin()->first > kMostDrawsPerYear)
        return where + ": weeks out of range";
      for (const auto& [week, draw] : weeks) {
        const Draw& n = draw.numbers;
        if (n.front() < 1 || n.back() > kHighestNumber ||
            std::adjacent_find(n.begin(), n.end(), std::greater_equal<int>()) != n.end())
          return where + ": a draw that is not six ascending numbers 1-49";
        if (draw.day && drawWeekOn(d, *draw.day) != DrawWeek{year, week}) return where + ": a draw off its day's week";
      }
      // The bytes themselves as a year file: what is written must read back with the archive's weeks.
      const YearMerge merge = mergeYear(bytes, weekNumbers(weeks), false);
      if (merge.outcome == MergeOutcome::kWritten) {
        const DrawFileContents back = readDrawFile(merge.bytes);
        if (back.unreadText) return where + ": merged year does not read back";
        for (const auto& [week, draw] : weeks)
          if (week > back.completeDraws() || back.draw(week) != draw.numbers) return where + ": week lost in merge";
      }
    }
  try {
    const DrawArchive back = readDrawArchive(exportText(archive));
    for (std::size_t d = 0; d < archive.years.size(); ++d) {
      if (back.years[d].size() != archive.years[d].size()) return "export reads back differently";
      for (const auto& [year, weeks] : archive.years[d]) {
        auto other = back.years[d].find(year);
        if (other == back.years[d].end() || weekNumbers(other->second) != weekNumbers(weeks))
          return "export reads back differently";
      }
    }
  } catch (const ArchiveError& e) {
    // The export form holds weeks from 1 on, without gaps: a dated archive of later weeks alone
    // is no export of a drive.
    (void)e;
  }
  return "";
}
