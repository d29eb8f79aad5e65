#pragma once
// Code page 437 is the character set of every screen cell and every file the program writes.
#include <cstdint>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point shown for a CP437 byte (0 shows as a blank).
char32_t toUnicode(std::uint8_t code);

// CP437 byte for a code point; '?' when the code page has no such character.
std::uint8_t fromUnicode(char32_t cp);

// UTF-8 source text to CP437 bytes.
std::string fromUtf8(std::string_view utf8);

// CP437 bytes to UTF-8 (for test read-back and the terminal).
std::string toUtf8(std::string_view bytes);

// One code point as UTF-8.
std::string utf8Of(char32_t cp);

}  // namespace cp437
