#include "draws/future_years.h"

#include <string>

#include "core/history/draw_directories.h"
#include "host/drives.h"
#include "host/empty_file.h"

using namespace host;
using namespace core;
using namespace state;

namespace draws {

using namespace console;

void createYearFilesAfter2030(Program& p) {
  const std::filesystem::path program = programDirectory(p.driveC);
  for (const DrawDirectory& d : kDrawDirectories)
    for (int year = kLastInstalledYear + 1; year <= p.draw.currentYear; ++year) {
      // An existing file, or a symbolic link under the name, is not touched; a file that cannot be
      // created is found missing when the year is loaded (error 53).
      (void)createEmptyIfMissing(program / d.name / std::to_string(year));
    }
}

}  // namespace draws
