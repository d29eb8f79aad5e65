#include "core/history/year_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "host/read_file.h"

namespace core {

using namespace host;

std::vector<int> yearFilesIn(const std::filesystem::path& dir, int firstYear, std::error_code* dirFailure) {
  std::vector<int> years;
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != 4 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    if (int year = std::stoi(name); year >= firstYear) years.push_back(year);
  }
  if (ec) years.clear();
  if (dirFailure) *dirFailure = ec;
  std::sort(years.begin(), years.end());
  return years;
}

std::vector<YearFileRead> readYearFiles(const std::filesystem::path& dir, int firstYear, std::error_code* dirFailure) {
  std::vector<YearFileRead> files;
  for (int year : yearFilesIn(dir, firstYear, dirFailure)) {
    const std::filesystem::path path = dir / std::to_string(year);
    std::string bytes;
    YearFileRead file{year, readRegularFile(path, bytes, false, kLongestYearFile), {}};
    struct stat named {};
    file.link = ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
    if (!file.failure) file.contents = readDrawFile(bytes);
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace core
