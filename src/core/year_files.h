#pragma once
// The year files present in a draw directory.
#include <filesystem>
#include <vector>

// The years (from `firstYear` on) that have a file named by their four digits in `dir`,
// ascending; none when the directory cannot be read.
std::vector<int> yearFilesIn(const std::filesystem::path& dir, int firstYear);
