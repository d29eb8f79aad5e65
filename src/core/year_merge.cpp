#include "core/year_merge.h"

#include <algorithm>

#include "core/draw_archive.h"

namespace {

YearMerge conflictOr(YearMerge conflict, const std::vector<Draw>& archive, bool replace) {
  if (!replace) {
    conflict.outcome = MergeOutcome::kConflict;
    return conflict;
  }
  YearMerge replaced;
  replaced.outcome = MergeOutcome::kReplaced;
  replaced.bytes = yearFileBytes(archive);
  replaced.addedDraws = static_cast<int>(archive.size());
  return replaced;
}

// What the program reads back from `bytes` is exactly `draws`, and nothing stays unread.
bool readsAs(std::string_view bytes, const std::vector<Draw>& draws) {
  DrawFileContents read = readDrawFile(bytes);
  if (read.unreadText || read.numbers.size() != draws.size() * kNumbersPerDraw) return false;
  for (std::size_t w = 0; w < draws.size(); ++w)
    if (read.draw(static_cast<int>(w) + 1) != draws[w]) return false;
  return true;
}

}  // namespace

YearMerge mergeYear(std::string_view fileBytes, const std::vector<Draw>& archive, bool replace) {
  const DrawFileContents contents = readDrawFile(fileBytes);
  YearMerge conflict;
  if (contents.unreadText) {
    conflict.conflict = ConflictKind::kUnreadText;
    conflict.stopLine = contents.stopLine;
    conflict.bareLineFeeds = contents.bareLineFeeds;
    return conflictOr(conflict, archive, replace);
  }
  const int inFile = contents.completeDraws();
  const int common = std::min(inFile, static_cast<int>(archive.size()));
  for (int week = 1; week <= common; ++week) {
    if (contents.draw(week) == archive[static_cast<std::size_t>(week - 1)]) continue;
    conflict.week = week;
    conflict.fileDraw = contents.draw(week);
    conflict.archiveDraw = archive[static_cast<std::size_t>(week - 1)];
    return conflictOr(conflict, archive, replace);
  }
  if (inFile >= static_cast<int>(archive.size())) return {};
  if (contents.numbers.size() % kNumbersPerDraw != 0) {
    conflict.conflict = ConflictKind::kIncompleteDraw;
    conflict.week = inFile + 1;
    return conflictOr(conflict, archive, replace);
  }

  // Where the program's own append writes: at the first end-of-file mark, else at the end.
  YearMerge appended;
  appended.outcome = MergeOutcome::kAppended;
  appended.bytes = std::string(fileBytes.substr(0, std::min(fileBytes.find(kEndOfFileMark), fileBytes.size())));
  appended.addedDraws = static_cast<int>(archive.size()) - inFile;
  for (std::size_t w = static_cast<std::size_t>(inFile); w < archive.size(); ++w)
    appended.bytes += drawRecord(archive[w]);
  // Blank lines after the last draw would hide the appended draws from the reader.
  if (!readsAs(appended.bytes, archive)) {
    conflict.conflict = ConflictKind::kUnreadText;
    conflict.stopLine = readDrawFile(appended.bytes).stopLine;
    return conflictOr(conflict, archive, replace);
  }
  return appended;
}
