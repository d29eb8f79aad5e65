#pragma once
// Bringing an archive's draws of one year into its year file, week by week: a week the file
// holds is compared, the weeks that follow the file's last draw are appended after it (the
// existing bytes stay), and a week the archive skips leaves the year alone. A week that holds
// another draw in the file is a conflict; replacing on request changes exactly those weeks and
// keeps every other draw of the file.
#include <map>
#include <string>
#include <string_view>

#include "core/history/draw_file_format.h"

namespace core {

enum class MergeOutcome {
  kUnchanged,  // nothing to write
  kWritten,    // bytes = the new year file
  kConflict,   // left alone
};

enum class ConflictKind {
  kDifferentDraw,   // week `week` holds fileDraw in the file, archiveDraw in the archive
  kIncompleteDraw,  // the file ends with fewer than six numbers of week `week`
  kUnreadText,      // the program stops reading at line `stopLine`, before text it never reads
  kMissingWeeks,    // weeks `week` to `lastMissing` are in neither the file nor the archive
  // The file's weeks are not the calendar's: the archive's draw of week `week` stands in the
  // file's later week `fileWeek` (the file's year began earlier than the calendar's first draw),
  // or the file holds `fileWeek` draws where the calendar has only `week`. Never replaced.
  kShiftedWeeks,
};

struct YearMerge {
  MergeOutcome outcome = MergeOutcome::kUnchanged;
  std::string bytes;
  int added = 0;     // weeks appended
  int replaced = 0;  // weeks whose draw was replaced (or would be, in a conflict)
  int left = 0;      // weeks of the archive the file already holds alike
  ConflictKind conflict = ConflictKind::kDifferentDraw;
  int week = 0;
  int lastMissing = 0;
  int stopLine = 0;
  int fileWeek = 0;
  bool bareLineFeeds = false;  // with kUnreadText: the file has lines ended by LF alone
  Draw fileDraw{};
  Draw archiveDraw{};
};

// `archive`: week (1-53) -> draw. With `replace`, differing weeks (and an incomplete last draw
// that the archive holds) are replaced instead of being a conflict; missing weeks, shifted weeks
// and text the program never reads stay conflicts. `calendarWeeks`: the draws the calendar holds
// in the whole year, 0 where it has none.
YearMerge mergeYear(std::string_view fileBytes, const std::map<int, Draw>& archive, bool replace,
                    int calendarWeeks = 0);

}  // namespace core
