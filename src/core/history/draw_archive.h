#pragma once
// Draw archives: the project's CSV of public draws, the common public JSON form and the
// companion's own export form, told apart by their content and read into the draws of every
// year of each draw directory. A bad record refuses the whole archive, naming its line (or JSON
// record) and what is wrong.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/draw_calendar.h"
#include "core/history/draw_directories.h"
#include "core/history/draw_file_format.h"

namespace core {

// One draw of an archive: its numbers, and in the dated forms its day and, where known, its
// Superzahl.
struct ArchiveDraw {
  Draw numbers{};
  std::optional<DrawDay> day;
  std::optional<int> superzahl;
  bool operator==(const ArchiveDraw&) const = default;
};

using ArchiveYear = std::map<int, ArchiveDraw>;   // week -> its draw
using ArchiveYears = std::map<int, ArchiveYear>;  // year -> its weeks

struct DrawArchive {
  std::array<ArchiveYears, kDrawDirectories.size()> years;  // per draw directory
};

// The numbers of an archive year's weeks.
std::map<int, Draw> weekNumbers(const ArchiveYear& year);

// What is wrong with an archive, in German, starting with where: "Zeile 7: ..." or
// "Datensatz 3: ...".
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The header line of the export form.
constexpr std::string_view kExportHeader = "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6";

// The header line of the public record's own form, which `export --form archiv` writes too.
constexpr std::string_view kCsvHeader = "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl";

// Throws ArchiveError for anything but a whole, valid archive in one of the three forms. A dated
// draw goes to the week of its day in the draw calendar; a day that is no draw day of its type,
// lies before the type's first draw or after `upTo` (today) is refused.
DrawArchive readDrawArchive(std::string_view bytes, DrawDay upTo);
DrawArchive readDrawArchive(std::string_view bytes);

// The export form: the header, then one line a draw, directories and years in order.
std::string exportText(const DrawArchive& archive);

// The public record's form for every dated draw, in date order (samstag, mittwa, mittwb on one
// day), LF: the project's record imported into an empty drive comes back byte for byte.
std::string archiveText(const DrawArchive& archive);

// A year file holding exactly these draws, as the program's own appends would write them.
std::string yearFileBytes(const std::vector<Draw>& draws);

}  // namespace core
