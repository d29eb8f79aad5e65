#include "companion/draw_span.h"

#include <chrono>

#include "companion/stored_years.h"
#include "companion/tool_errors.h"
#include "core/base/input_quote.h"

using namespace core;

namespace companion {

namespace chrono = std::chrono;

std::optional<DrawBound> boundOf(const std::string& text, const char* option) {
  if (text.empty()) return std::nullopt;
  auto digits = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      v = 10 * v + (text[i] - '0');
    }
    return v;
  };
  const std::string wrong = std::string(option) + ": \"" + quotedInput(text) + "\"";
  if (text.size() == 4 && digits(0, 4) >= 0) return DrawBound{digits(0, 4), std::nullopt};
  if (text.size() != 10 || text[2] != '.' || text[5] != '.' || digits(0, 2) < 0 || digits(3, 2) < 0 || digits(6, 4) < 0)
    throw ToolError(wrong + " ist weder ein Jahr JJJJ noch ein Datum TT.MM.JJJJ");
  const DrawDay day{chrono::year{digits(6, 4)}, chrono::month{static_cast<unsigned>(digits(3, 2))},
                    chrono::day{static_cast<unsigned>(digits(0, 2))}};
  if (!day.ok()) throw ToolError(wrong + " ist kein Tag des Kalenders");
  return DrawBound{digits(6, 4), day};
}

DrawSpan spanOf(const std::string& fromText, const std::string& toText, std::optional<int> last) {
  const std::optional<DrawBound> from = boundOf(fromText, "--von"), to = boundOf(toText, "--bis");
  if (from && to && (from->day && to->day ? *from->day > *to->day : from->year > to->year))
    throw ToolError("--von " + fromText + " liegt nach --bis " + toText);
  if (last && *last < 1) throw ToolError("--letzte: " + std::to_string(*last) + ", mindestens 1");
  return {from, to, last};
}

std::string spanWords(const DrawSpan& span, const std::string& from, const std::string& to) {
  if (!span.from && !span.to) return "";
  return " von " + (span.from ? from : std::string("Anfang")) + " bis " + (span.to ? to : std::string("Ende"));
}

DrawType drawTypeOption(const std::string& name) {
  const std::optional<DrawType> type = drawTypeNamed(name);
  if (!type)
    throw ToolError("--ziehung: \"" + quotedInput(name) + "\" ist keine Ziehungsart (samstag, mittwa oder mittwb)");
  return *type;
}

void declareDrawTypeOption(CLI::App& command, std::string& drawType) {
  command.add_option("--ziehung", drawType, "samstag, mittwa oder mittwb (Standard samstag)")->option_text("ART");
}

void declareOneTypeSpan(CLI::App& command, OneTypeSpan& span) {
  declareDrawTypeOption(command, span.drawType);
  command.add_option("--von", span.from, "ab diesem Jahr oder Tag (Standard: Anfang)")->option_text("JJJJ|TT.MM.JJJJ");
  command.add_option("--bis", span.to, "bis zu diesem Jahr oder Tag (Standard: Ende)")->option_text("JJJJ|TT.MM.JJJJ");
  command.add_option("--letzte", span.last, "davon nur die letzten N Ziehungen")->option_text("N");
}

StoredHistory spanDraws(ToolRun& run, const OneTypeSpan& o, std::string* words) {
  const DrawType type = drawTypeOption(o.drawType);
  const DrawSpan span = spanOf(o.from, o.to, o.last);
  StoredHistory stored = storedHistory(run, {{type}});
  selectSpan(stored, span);
  reportProblems(run, stored, true);
  if (words) *words = spanWords(span, o.from, o.to);
  return stored;
}

}  // namespace companion
