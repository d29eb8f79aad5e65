#include "companion/ascii_output.h"

#include <langinfo.h>

#include <cstdint>
#include <cstring>

namespace companion {

namespace {

// The ASCII of one character outside ASCII.
const char* asciiOf(std::uint32_t c) {
  switch (c) {
    case U'ä': return "ae";
    case U'ö': return "oe";
    case U'ü': return "ue";
    case U'Ä': return "Ae";
    case U'Ö': return "Oe";
    case U'Ü': return "Ue";
    case U'ß': return "ss";
    case U'€': return "EUR";
    case U'σ': return "s";
    case U'×': return "x";
    case U'–':
    case U'—': return "-";
    case U'…': return "...";
    case U'·': return ".";
    case U'°': return " Grad";
    case U'µ': return "u";
    case U'≤': return "<=";
    case U'≥': return ">=";
    case U'±': return "+/-";
    default: break;
  }
  // Blocks and bars (U+2580-U+259F): #; box drawing (U+2500-U+257F): - | +.
  if (c >= 0x2580 && c <= 0x259F) return "#";
  if (c >= 0x2500 && c <= 0x257F) {
    if (c == 0x2500 || c == 0x2501 || c == 0x2550) return "-";
    if (c == 0x2502 || c == 0x2503 || c == 0x2551) return "|";
    return "+";
  }
  return "?";
}

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool localeIsUtf8() {
  const char* codeset = ::nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string AsciiFallback::operator()(std::string_view text) {
  std::string in = pending_;
  in.append(text);
  pending_.clear();
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    const auto lead = static_cast<unsigned char>(in[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t length = sequenceLength(lead);
    if (length == 0) {
      out += '?';
      ++i;
      continue;
    }
    if (i + length > in.size()) {
      pending_ = in.substr(i);  // the rest of the character comes with the next text
      break;
    }
    std::uint32_t c = lead & (0xFFu >> (length + 1));
    bool valid = true;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(in[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3Fu);
    }
    out += valid ? asciiOf(c) : "?";
    i += valid ? length : 1;
  }
  return out;
}

}  // namespace companion
