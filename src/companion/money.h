#pragma once
// Euro amounts as the companion's options take them and its outputs show them.
#include <string>

#include "core/systems/slip_layout.h"

namespace companion {

// "1,20", "1.20" or "2" in cents; up to 999,99. A bad amount is a ToolError naming `option`;
// zero only where `zeroAllowed`.
core::Cents centsOf(const std::string& text, const std::string& option, bool zeroAllowed);

// "1.234,50 €"
std::string euroText(core::Cents cents);

}  // namespace companion
