// A refused piece of input in a message: short, and UTF-8 text whatever the input's bytes.
#include <gtest/gtest.h>

#include "core/base/input_quote.h"

using namespace core;

namespace {

TEST(InputQuote, KeepsCharactersEscapesControlAndStrayBytesAndCutsWhole) {
  struct Case {
    std::string input;
    std::size_t most;
    std::string quoted;
  };
  const Case cases[] = {
      {"Größe 7€", 24, "Größe 7€"},
      {"a\x01\x7F"
       "b",
       24, "a\\x01\\x7Fb"},
      {"6\xDD\"", 24, "6\\xDD\""},       // a lead byte without its continuation
      {"\xE2\x82x", 24, "\\xE2\\x82x"},  // a three-byte character cut short
      {"\x80\xC0\xAF\xF5\x80\x80\x80", 24, "\\x80\\xC0\\xAF\\xF5\\x80\\x80\\x80"},
      {"12345€", 5, "12345…"},
      {"1234€5", 5, "1234…"},  // never half of the €
  };
  for (const Case& c : cases) EXPECT_EQ(quotedInput(c.input, c.most), c.quoted) << c.input;
}

}  // namespace
