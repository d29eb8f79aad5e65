// The companion's words: arguments named as given, and ASCII where the locale is not UTF-8.
#include <gtest/gtest.h>

#include <cstdio>

#include "companion/ascii_output.h"
#include "companion/tool_fixture.h"
#include "support/tmux_pane.h"

namespace {

TEST(Messages, UnexpectedArgumentsAreNamedInTheOrderGiven) {
  TempDrive drive;
  const ToolResult r = runToolOn(drive, {"pruefen", "eins", "zwei", "drei"});
  EXPECT_EQ(r.status, kWrongUse);
  EXPECT_NE(r.err.find("unerwartete Angabe: eins zwei drei (Hilfe:"), std::string::npos) << r.err;
}

TEST(AsciiFallback, WritesEveryCharacterAsAscii) {
  struct Case {
    const char* utf8;
    const char* ascii;
  };
  const Case cases[] = {
      {"Häufigkeit, Lücken, Größe, Übersicht, Maß", "Haeufigkeit, Luecken, Groesse, Uebersicht, Mass"},
      {"1,20 € je Reihe; 3 × 7; σ = 2", "1,20 EUR je Reihe; 3 x 7; s = 2"},
      {"█▉▌ ▒", "### #"},
      {"┌─┐│└┘", "+-+|++"},
      {"a\xff"
       "b\xc3",
       "a?b"},  // a byte that is no UTF-8, a character cut off at the end
  };
  for (const Case& c : cases) {
    AsciiFallback fallback;
    EXPECT_EQ(fallback(c.utf8), c.ascii) << c.utf8;
  }
  // A character split between two writes comes out whole.
  AsciiFallback split;
  EXPECT_EQ(split("Gr\xc3"), "Gr");
  EXPECT_EQ(split("\xb6\xc3\x9f"
                  "e"),
            "oesse");
}

// The real program under LANG=C writes ASCII only; under a UTF-8 locale its own words.
TEST(AsciiFallback, TheProgramWritesAsciiUnderTheCLocale) {
  const std::string tool = std::string(QUINTOB2_BIN_DIR) + "/quintob2-werkzeug";
  const std::string ascii = commandOutput("env -u LANGUAGE LC_ALL=C " + shellWord(tool) + " statistik --help");
  EXPECT_NE(ascii.find("Haeufigkeit"), std::string::npos) << ascii;
  for (char c : ascii) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << ascii;
  const std::string utf8 = commandOutput("LC_ALL=C.UTF-8 " + shellWord(tool) + " statistik --help");
  EXPECT_NE(utf8.find("Häufigkeit"), std::string::npos) << utf8;
}

}  // namespace
