#pragma once

namespace core {

// The DOS text files of the program (year files, reports): a 1Ah byte marks the end of the text.
constexpr char kEndOfFileMark = '\x1a';

}  // namespace core
