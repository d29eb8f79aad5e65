#pragma once
// Prices and stakes in euro cents as the commands that build or lay out systems take and show
// them: the money texts of the winnings (money_texts.h) for a stake's unsigned cents.
#include <string>

#include "core/systems/slip_layout.h"

namespace companion {

// "1,20", "1.20" or "2" in cents. A bad amount is a ToolError naming `option`; zero only where
// `zeroAllowed`.
core::Cents centsOf(const std::string& text, const std::string& option, bool zeroAllowed);

// "1.234,50 €"
std::string euroText(core::Cents cents);

}  // namespace companion
