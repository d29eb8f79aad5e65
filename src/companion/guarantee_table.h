#pragma once
// The guarantee matrix of a system as the companion prints it, and the small texts around it.
#include <string>
#include <vector>

#include "companion/text_table.h"
#include "core/systems/system_analysis.h"

namespace companion {

// "3 7 12"
std::string numbersText(const std::vector<int>& numbers);

// "4 wenn 5"
std::string guaranteeText(int t, int m);

// For m = 3-6 drawn and t = 2-6 hits: the share of the m-sets with a row of t hits, and the
// guarantee where it is 100 %.
TextTable matrixTable(const core::GuaranteeMatrix& g);

}  // namespace companion
