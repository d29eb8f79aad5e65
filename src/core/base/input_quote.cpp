#include "core/base/input_quote.h"

#include <cstdio>

namespace core {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `s`, 0 when there is none.
std::size_t utf8CharLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s.front());
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!isContinuationByte(s[i])) return 0;
  return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
  out += escaped;
}

}  // namespace

std::string quotedInput(std::string_view input, std::size_t most) {
  std::string_view piece = input.substr(0, most);
  // Never half a character: a cut in the middle of one drops the rest of it.
  if (piece.size() < input.size())
    while (!piece.empty() && isContinuationByte(input[piece.size()])) piece.remove_suffix(1);
  std::string out;
  // Control bytes and bytes that are no UTF-8 character are written as \xNN, so that the
  // message stays UTF-8 text.
  for (std::size_t at = 0; at < piece.size();) {
    const auto byte = static_cast<unsigned char>(piece[at]);
    const std::size_t length = utf8CharLength(piece.substr(at));
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      appendEscaped(out, byte);
      ++at;
    } else {
      out += piece.substr(at, length);
      at += length;
    }
  }
  if (piece.size() < input.size()) out += "…";
  return out;
}

}  // namespace core
