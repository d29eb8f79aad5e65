#pragma once
// Numbers as the companion's options take them.
#include <cstddef>
#include <string>
#include <vector>

namespace companion {

// "3,7,12": whole numbers of 0-99 separated by commas, blanks around them allowed. A bad item
// is a ToolError naming `option`.
std::vector<int> numberList(const std::string& text, const std::string& option);

// The numbers of --zahlen: `fewest` to 49 numbers of 1-49, each once; ascending. The program's
// systems have 8 or more; a system built to a guarantee may have 7 (the official System 007).
std::vector<int> systemNumbers(const std::string& text, std::size_t fewest);

}  // namespace companion
