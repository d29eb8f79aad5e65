#include "core/year_files.h"

#include <algorithm>
#include <string>

#include "host/read_file.h"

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

std::vector<YearFileRead> readYearFiles(const std::filesystem::path& dir, int firstYear) {
  std::vector<YearFileRead> files;
  for (int year : yearFilesIn(dir, firstYear)) {
    std::string bytes;
    YearFileRead file{year, readRegularFile(dir / std::to_string(year), bytes), {}};
    if (!file.failure) file.contents = readDrawFile(bytes);
    files.push_back(std::move(file));
  }
  return files;
}
