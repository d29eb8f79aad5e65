#include "host/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace host;

namespace {

// No reason is ever the system's English text; the ones the programs meet have words of their
// own, any other is named by its number.
TEST(ReasonText, IsGermanForEveryError) {
  for (int e = 1; e < 134; ++e) {
    const std::string text = reasonText({e, std::generic_category()});
    EXPECT_NE(text, std::strerror(e)) << e;
    EXPECT_FALSE(text.empty()) << e;
  }
  EXPECT_EQ(reasonText({ENAMETOOLONG, std::generic_category()}), "Name zu lang");
  EXPECT_EQ(reasonText({EMFILE, std::generic_category()}), "zu viele offene Dateien");
  EXPECT_EQ(reasonText({ECHILD, std::generic_category()}), "Systemfehler 10 (ECHILD)");
}

}  // namespace
