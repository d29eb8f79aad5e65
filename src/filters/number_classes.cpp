#include "filters/number_classes.h"

#include "core/systems/filter_values.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;

namespace filters {

void countNumberClasses(Program& p, int n) {
  NumberSet& s = p.set;
  at(s.decadeCount, decadeOf(n)) += 1;
  if (isLowNumber(n))
    s.lowCount += 1;
  else
    s.highCount += 1;
  at(s.endDigitCount, endDigitOf(n)) += 1;
  s.evenCount += at(p.parityFlags[kEvenRow], n);
  s.oddCount += at(p.parityFlags[kOddRow], n);
}

}  // namespace filters
