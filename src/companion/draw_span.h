#pragma once
// --von, --bis and --letzte of the commands that read the stored draws: a span of draws.
#include <optional>
#include <string>

#include "core/history/stored_history.h"

namespace companion {

// --von and --bis: a year JJJJ, or a day TT.MM.JJJJ; empty text is no bound. Wrong text, a day
// that is none, --von after --bis or --letzte below 1 is a ToolError.
std::optional<core::DrawBound> boundOf(const std::string& text, const char* option);
core::DrawSpan spanOf(const std::string& from, const std::string& to, std::optional<int> last);

// " von 1990 bis Ende", or nothing without bounds.
std::string spanWords(const core::DrawSpan& span, const std::string& from, const std::string& to);

}  // namespace companion
