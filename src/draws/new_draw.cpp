// UTILITY option 2 "Neue Ziehung": one more draw appended to its year as week nextWeek.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>

#include "core/history/draw_file_format.h"
#include "draws/draw_file.h"
#include "draws/utility_options.h"
#include "draws/year_prompt.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "host/drive_lock.h"
#include "host/drives.h"
#include "host/error_text.h"
#include "state/print_form.h"
#include "state/program_error.h"

using namespace host;
using namespace core;
using namespace state;

namespace draws {

using namespace console;

using namespace frame;

using namespace colours;

namespace {

constexpr int kPromptRow = 4;
constexpr BoxGeometry kCountBox{10, 53, 12, 20};
// How long a store waits for an import to finish before it gives up.
constexpr std::chrono::milliseconds kLockPatience{2000};

// The companion may be replacing the year file: the year is read again under the drive's
// lock, and stored only if the week shown is still the next one. Returns why nothing was stored.
std::optional<std::string> storeUnderLock(Program& p, const std::array<int, 6>& draw, int shownWeek) {
  const DriveLock lock = lockDrive(programDirectory(p.driveC), kLockPatience);
  if (!lock)
    return lock.failure.value() == EWOULDBLOCK ? std::string("Ziehung NICHT gespeichert : Datei gerade in Benutzung")
                                               : "Ziehung NICHT gespeichert : Sperrdatei " + reasonText(lock.failure);
  loadDrawFile(p);
  if (p.year.nextWeek != shownWeek)
    return "Ziehung NICHT gespeichert : Datei " + p.year.yearText + " inzwischen geändert";
  // A draw stored where the reader never looks would be lost, and the same week offered again.
  if (p.year.nextWeek > kMostDrawsPerYear)
    return "Ziehung NICHT gespeichert : Jahr " + p.year.yearText + " hat schon " + std::to_string(kMostDrawsPerYear) +
           " Ziehungen";
  if (p.year.unreadText)
    return "Ziehung NICHT gespeichert : Datei " + p.year.yearText + " unlesbar ab Zeile " +
           std::to_string(p.year.stopLine);
  // After an incomplete last draw the new numbers would fill that week up and spill into the
  // next: the file would no longer hold the new draw as its week.
  const auto& partial = p.year.drawNumbers[static_cast<std::size_t>(p.year.nextWeek)];
  const auto partialCount = std::count_if(partial.begin() + 1, partial.end(), [](int x) { return x != 0; });
  if (partialCount > 0)
    return "Ziehung NICHT gespeichert : KW " + std::to_string(p.year.nextWeek) + " hat nur " +
           std::to_string(partialCount) + " Zahlen";
  try {
    appendDraw(p, draw);
  } catch (const ProgramError&) {
    // The file is as it was before; the player must not take the draw for stored.
    return "Ziehung NICHT gespeichert : Fehler beim Schreiben";
  }
  return std::nullopt;
}

}  // namespace

void enterNewDraw(Program& p) {
  showStatusLine(p, kStatusNumbersBelowTen);
  // The status line's colours: 7 on the backdrop.
  askYear(p, kPromptRow, kGrey, p.ui.backdropColour);

  drawEntryGrid(p);
  drawMenuBox(p, kCountBox);
  enterNumbers(p, 6);

  // The marks in ascending order are the draw.
  std::array<int, 6> draw{};
  std::size_t k = 0;
  for (int x = 1; x <= kHighestNumber; ++x) {
    auto& mark = p.ui.entryMarks[static_cast<std::size_t>(x)];
    if (mark == 1 && k < draw.size()) {
      draw[k++] = x;
      p.set.workNumbers[k] = x;
    }
    mark = 0;
  }

  const int shownWeek = p.year.nextWeek;
  if (!askYesNo(p, "ACHTUNG: " + p.year.yearText + "  KW " + numberText(shownWeek) + "  SPEICHERN")) return;

  // The lock is let go before the message waits for its key.
  if (const std::optional<std::string> fault = storeUnderLock(p, draw, shownWeek)) {
    showFault(p, *fault);
    return;
  }
  showStatusLine(p, kStatusMainMenu);
  waitKey(p);
}

}  // namespace draws
