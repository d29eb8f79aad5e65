#pragma once
// The companion's own files in the program directory (the date file, the quota file): one entry
// a line, a header first, LF (a CR before it is taken too); a missing file is an empty one.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace core {

struct CompanionLine {
  int number = 0;           // from 1
  std::string_view asRead;  // up to its LF
  std::string_view text;    // without a CR at its end
};

// Every line but the empty ones and a first line that is `header`.
std::vector<CompanionLine> companionLines(std::string_view bytes, std::string_view header);

// The bytes of `file`; none (and no failure) when it does not exist.
std::error_code readCompanionFile(const std::filesystem::path& file, std::string& bytes);

}  // namespace core
