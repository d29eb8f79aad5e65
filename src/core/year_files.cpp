#include "core/year_files.h"

#include <algorithm>

std::vector<int> yearFilesIn(const std::filesystem::path& dir, int firstYear) {
  std::vector<int> years;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != 4 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    if (int year = std::stoi(name); year >= firstYear) years.push_back(year);
  }
  std::sort(years.begin(), years.end());
  return years;
}
