#pragma once
// The year files present in a draw directory, and what the program reads of them.
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/history/draw_file_format.h"

namespace core {

// The years (from `firstYear` on) that have a file named by their four digits in `dir`,
// ascending; none when the directory cannot be read, and then `dirFailure` (if given) tells why.
std::vector<int> yearFilesIn(const std::filesystem::path& dir, int firstYear, std::error_code* dirFailure = nullptr);

// A year file holds at most 53 draws of six short lines; one larger than this (blanks, leading
// zeros, a tail after its end-of-file mark and all) is no year file and is refused unread
// (EFBIG), so that a stray huge file is never held whole.
constexpr std::uint64_t kLongestYearFile = 1 << 20;

// One year file, read as the program reads it.
struct YearFileRead {
  int year;
  std::error_code failure;  // why the file could not be read; `contents` is then empty
  DrawFileContents contents;
  bool link = false;  // the name is a symbolic link, which neither program writes through
};

// Every year file that yearFilesIn lists, read; never through a FIFO or a directory.
std::vector<YearFileRead> readYearFiles(const std::filesystem::path& dir, int firstYear,
                                        std::error_code* dirFailure = nullptr);

}  // namespace core
