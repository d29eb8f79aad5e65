#pragma once
// --von, --bis and --letzte of the commands that read the stored draws: a span of draws.
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "companion/run_context.h"
#include "core/history/stored_history.h"

namespace companion {

// --von and --bis: a year JJJJ, or a day TT.MM.JJJJ; empty text is no bound. Wrong text, a day
// that is none, --von after --bis or --letzte below 1 is a ToolError.
std::optional<core::DrawBound> boundOf(const std::string& text, const char* option);
core::DrawSpan spanOf(const std::string& from, const std::string& to, std::optional<int> last);

// " von 1990 bis Ende", or nothing without bounds.
std::string spanWords(const core::DrawSpan& span, const std::string& from, const std::string& to);

// --ziehung of the commands over one draw type (samstag by default): the type of that name;
// another name is a ToolError.
core::DrawType drawTypeOption(const std::string& name);
void declareDrawTypeOption(CLI::App& command, std::string& drawType);

// --ziehung, --von, --bis and --letzte of the commands over one draw type's span.
struct OneTypeSpan {
  std::string drawType = "samstag";
  std::string from, to;
  std::optional<int> last;
};
void declareOneTypeSpan(CLI::App& command, OneTypeSpan& span);

// The stored draws of the type within the span, in the order they were held; the problems
// named as reportProblems does. `words` gets " von 1990 bis Ende" for a message.
core::StoredHistory spanDraws(ToolRun& run, const OneTypeSpan& span, std::string* words = nullptr);

}  // namespace companion
