#pragma once
// The companion's output where the locale's character set is not UTF-8 (LANG=C, a Latin-1
// terminal): every character outside ASCII is written as ASCII instead, so that nothing comes
// out as mojibake. Umlauts become ae, oe, ue, ss; € EUR; σ s; × x; the bar and box characters
// # - | +; a dash -; "…" "..."; anything else "?".
#include <string>
#include <string_view>

namespace companion {

// Whether the locale set from the environment writes UTF-8 (nl_langinfo(CODESET)).
bool localeIsUtf8();

// Turns UTF-8 into ASCII as above. Bytes of a character cut off at the end of `text` are left
// in `pending` and taken before the next text; a byte that is no UTF-8 becomes "?".
class AsciiFallback {
 public:
  std::string operator()(std::string_view text);

 private:
  std::string pending_;
};

}  // namespace companion
