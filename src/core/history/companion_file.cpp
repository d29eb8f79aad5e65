/*
 * Cuts the text of a small line-based file into numbered views and reads such a file from disk,
 * with a missing file reported as success.
 */
#include "core/history/companion_file.h"

#include <cerrno>

#include "host/read_file.h"

namespace core {

// The views point into `bytes`, so that buffer must outlive the returned lines.
std::vector<CompanionLine> companionLines(std::string_view bytes, std::string_view header) {
  std::vector<CompanionLine> lines;
  int number = 0;
  for (std::size_t start = 0; start < bytes.size();) {
    // Counted before a line can be skipped, so numbers match the file itself.
    ++number;
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view asRead = bytes.substr(start, end - start);
    std::string_view text = asRead;
    start = end + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if ((number == 1 && text == header) || text.empty()) continue;
    lines.push_back({number, asRead, text});
  }
  return lines;
}

std::error_code readCompanionFile(const std::filesystem::path& file, std::string& bytes) {
  std::error_code e = host::readRegularFile(file, bytes);
  if (e.value() == ENOENT) e.clear();
  return e;
}

}  // namespace core
