#pragma once
// Small German texts of the companion's messages.
#include <string>

#include "core/draw_file_format.h"

// "3 11 19 27 38 45"
std::string drawText(const Draw& draw);

// "1 Jahr", "2 Jahre"
std::string counted(int n, const char* one, const char* many);
