#pragma once
// The start-up tables moved to the application layer; this forwarding header keeps the row
// engine benchmark building until its include names app/menus.h.
#include "app/menus.h"
