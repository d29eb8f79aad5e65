#include "companion/money.h"

#include "companion/money_texts.h"
#include "companion/tool_errors.h"

using namespace core;

namespace companion {

Cents centsOf(const std::string& text, const std::string& option, bool zeroAllowed) {
  const Quota amount = centsOf(text, option.c_str());
  if (amount == 0 && !zeroAllowed) throw ToolError(option + ": eine Reihe kostet mehr als 0,00 €");
  return static_cast<Cents>(amount);
}

std::string euroText(Cents cents) { return euroText(static_cast<Quota>(cents)); }

}  // namespace companion
