#pragma once
// Small German texts of the companion's messages.
#include <cstdint>
#include <string>

#include "core/history/draw_file_format.h"

namespace companion {

// "3 11 19 27 38 45"
std::string drawText(const core::Draw& draw);

// "1 Jahr", "2 Jahre", "13.983.816 Reihen"
std::string counted(std::uint64_t n, const char* one, const char* many);

}  // namespace companion
