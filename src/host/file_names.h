#pragma once
// A name typed for a file in one directory (a report's name): both programs take the same ones.
#include <string_view>

namespace host {

constexpr std::size_t kLongestFileName = 255;

// Refused: empty, "." or "..", holding "/", NUL or another control byte, longer than 255 bytes.
constexpr bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > kLongestFileName || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace host
