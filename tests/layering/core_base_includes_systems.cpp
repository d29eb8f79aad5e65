// Does not build: the base room of core stands below every other room.
#include "core/base/lotto_row.h"
#include "core/systems/row_source.h"
