#pragma once
// The Scheine as text, 80 columns wide, box-drawing characters: one block per Schein with its
// twelve fields in four bands of three, the draws, the stake and the numbers of each field,
// then the total and the duplicate rows.
#include <string>

#include "companion/slip_document.h"

namespace companion {

// With `highlight` (for a terminal) a crossed number is shown in reverse video; without, it is
// marked by a "*" after it.
std::string slipText(const SlipDocument& doc, bool highlight);

}  // namespace companion
