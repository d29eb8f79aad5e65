// Does not build: the rooms of core see only the rooms they link; systems stands beside history.
#include "core/base/lotto_row.h"
#include "core/history/draw_archive.h"
