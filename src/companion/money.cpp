#include "companion/money.h"

#include <regex>

#include "companion/text_table.h"
#include "companion/tool.h"
#include "core/base/input_quote.h"

using namespace core;

namespace companion {

Cents centsOf(const std::string& text, const std::string& option, bool zeroAllowed) {
  static const std::regex form(R"(([0-9]{1,3})(?:[,.]([0-9]{1,2}))?)");
  std::smatch match;
  if (!std::regex_match(text, match, form))
    throw ToolError(option + ": \"" + quotedInput(text) + "\" ist kein Betrag in Euro (etwa 1,20)");
  std::string cents = match[2].str();
  if (cents.size() == 1) cents += "0";
  const Cents amount = std::stoul(match[1].str()) * 100 + (cents.empty() ? 0 : std::stoul(cents));
  if (amount == 0 && !zeroAllowed) throw ToolError(option + ": eine Reihe kostet mehr als 0,00 €");
  return amount;
}

std::string euroText(Cents cents) {
  const Cents rest = cents % 100;
  return groupedCount(cents / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest) + " €";
}

}  // namespace companion
