#pragma once
// 176 REIHEN options 1-2.
#include "state/program.h"

void defineByHand(Program& p);     // 1 "Selbst definieren"
void defineByVersion(Program& p);  // 2 "Autodefinieren"
