#pragma once
// Bringing an archive's draws of one year into its year file. The draws the program reads from
// the file must be the first draws of the archive's year: then the rest is appended after them
// and the existing bytes stay; a file that already holds them all (and perhaps later ones typed
// in) is left alone. Anything else is a conflict, which only replacing the year overrides.
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_file_format.h"

enum class MergeOutcome {
  kUnchanged,  // nothing to write
  kAppended,   // bytes = the old file with the missing draws appended
  kReplaced,   // bytes = the archive's draws alone (a conflict, replaced on request)
  kConflict,   // left alone
};

enum class ConflictKind {
  kDifferentDraw,   // week `week` holds fileDraw in the file, archiveDraw in the archive
  kIncompleteDraw,  // the file ends with fewer than six numbers of week `week`
  kUnreadText,      // the program stops reading at line `stopLine`, before text it never reads
};

struct YearMerge {
  MergeOutcome outcome = MergeOutcome::kUnchanged;
  std::string bytes;
  int addedDraws = 0;
  ConflictKind conflict = ConflictKind::kDifferentDraw;
  int week = 0;
  int stopLine = 0;
  bool bareLineFeeds = false;  // with kUnreadText: the file has lines ended by LF alone
  Draw fileDraw{};
  Draw archiveDraw{};
};

// `archive` holds at most 53 draws. With `replace`, a conflict becomes kReplaced.
YearMerge mergeYear(std::string_view fileBytes, const std::vector<Draw>& archive, bool replace);
