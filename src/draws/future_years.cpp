#include "draws/future_years.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "core/draw_directories.h"
#include "host/drives.h"

void createYearFilesAfter2030(Program& p) {
  const std::filesystem::path program = programDirectory(p.driveC);
  for (const DrawDirectory& d : kDrawDirectories)
    for (int year = kLastInstalledYear + 1; year <= p.draw.currentYear; ++year) {
      const std::filesystem::path file = program / d.name / std::to_string(year);
      // Exclusive creation: an existing file, or a symbolic link under the name, is not touched.
      int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      // A file that cannot be created is found missing when the year is loaded (error 53).
      if (fd >= 0) ::close(fd);
    }
}
