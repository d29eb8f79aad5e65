#pragma once
// The program's one random generator lives in core, where the 176-row layout draws from it too.
#include "core/base/random_generator.h"
