#pragma once
// Four draws for the fixtures of the archive and import tests.
#include "core/history/draw_file_format.h"

using namespace core;

namespace sample {
constexpr Draw kA{3, 11, 19, 27, 38, 45};
constexpr Draw kB{1, 2, 3, 4, 5, 6};
constexpr Draw kC{7, 14, 21, 28, 35, 42};
constexpr Draw kD{9, 10, 20, 30, 40, 49};
}  // namespace sample
