#include "core/history/year_merge.h"

#include <algorithm>
#include <vector>

#include "core/history/draw_archive.h"

namespace core {

namespace {

// What the program reads back from `bytes` is exactly `draws`, and nothing stays unread.
bool readsAs(std::string_view bytes, const std::vector<Draw>& draws) {
  DrawFileContents read = readDrawFile(bytes);
  if (read.unreadText || read.numbers.size() != draws.size() * kRowNumbers) return false;
  for (std::size_t w = 0; w < draws.size(); ++w)
    if (read.draw(static_cast<int>(w) + 1) != draws[w]) return false;
  return true;
}

YearMerge conflict(YearMerge m, ConflictKind kind) {
  m.outcome = MergeOutcome::kConflict;
  m.bytes.clear();
  m.conflict = kind;
  return m;
}

}  // namespace

YearMerge mergeYear(std::string_view fileBytes, const std::map<int, Draw>& archive, bool replace, int calendarWeeks) {
  const DrawFileContents contents = readDrawFile(fileBytes);
  YearMerge m;
  if (contents.unreadText) {
    m.stopLine = contents.stopLine;
    m.bareLineFeeds = contents.bareLineFeeds;
    return conflict(m, ConflictKind::kUnreadText);
  }
  const int inFile = contents.completeDraws();
  std::vector<Draw> draws;
  for (int week = 1; week <= inFile; ++week) draws.push_back(contents.draw(week));
  if (calendarWeeks > 0 && inFile > calendarWeeks) {
    m.week = calendarWeeks;
    m.fileWeek = inFile;
    return conflict(m, ConflictKind::kShiftedWeeks);
  }
  // A draw of the archive in a later week of the file: the file's year began before the
  // calendar's, and replacing would put later draws over earlier weeks. (In an earlier week of the
  // file, its year began later: the archive's earlier draws go before it, and the draw comes back
  // in its own week.)
  for (const auto& [week, given] : archive) {
    const Draw& draw = given;  // a structured binding cannot be captured in C++20
    if (week >= inFile || sameNumbers(draws[static_cast<std::size_t>(week - 1)], draw)) continue;
    auto at =
        std::find_if(draws.begin() + week, draws.end(), [&](const Draw& held) { return sameNumbers(held, draw); });
    if (at == draws.end()) continue;
    m.week = week;
    m.fileWeek = static_cast<int>(at - draws.begin()) + 1;
    m.archiveDraw = draw;
    return conflict(m, ConflictKind::kShiftedWeeks);
  }

  // The weeks the file holds: alike or differing.
  const Draw* firstDifferent = nullptr;
  for (const auto& [week, draw] : archive) {
    if (week > inFile) break;
    Draw& held = draws[static_cast<std::size_t>(week - 1)];
    if (sameNumbers(held, draw)) {
      ++m.left;
      continue;
    }
    if (!firstDifferent) {
      firstDifferent = &draw;
      m.week = week;
      m.fileDraw = held;
      m.archiveDraw = draw;
    }
    ++m.replaced;
    held = draw;
  }
  // The weeks after the file's last draw: one after the other, without a gap.
  int next = inFile + 1;
  for (auto it = archive.upper_bound(inFile); it != archive.end(); ++it, ++next) {
    if (it->first != next) {
      m.week = next;
      m.lastMissing = it->first - 1;
      return conflict(m, ConflictKind::kMissingWeeks);
    }
    draws.push_back(it->second);
    ++m.added;
  }
  const bool incomplete = contents.numbers.size() % kRowNumbers != 0;
  if (m.added > 0 && incomplete && !replace) {
    m.week = inFile + 1;
    return conflict(m, ConflictKind::kIncompleteDraw);
  }
  if (firstDifferent && !replace) return conflict(m, ConflictKind::kDifferentDraw);
  if (m.added == 0 && m.replaced == 0) return m;

  m.outcome = MergeOutcome::kWritten;
  if (m.replaced == 0 && !incomplete) {
    // Appended where the program's own append writes: at the first end-of-file mark, else at the end.
    m.bytes = std::string(fileBytes.substr(0, std::min(fileBytes.find(kEndOfFileMark), fileBytes.size())));
    for (std::size_t w = static_cast<std::size_t>(inFile); w < draws.size(); ++w) m.bytes += drawRecord(draws[w]);
    // Blank lines after the last draw would hide the appended draws from the reader.
    if (readsAs(m.bytes, draws)) return m;
    m.stopLine = readDrawFile(m.bytes).stopLine;
    if (!replace) return conflict(m, ConflictKind::kUnreadText);
  }
  m.bytes = yearFileBytes(draws);
  // The numbers of an incomplete last draw that the archive does not hold stay after it.
  if (incomplete && m.added == 0)
    for (std::size_t k = draws.size() * kRowNumbers; k < contents.numbers.size(); ++k)
      m.bytes += " " + std::to_string(contents.numbers[k]) + " \r\n";
  return m;
}

}  // namespace core
