#include "filters/number_classes.h"

void countNumberClasses(Program& p, int n) {
  NumberSet& s = p.set;
  s.decadeCount[static_cast<std::size_t>(n / 10)] += 1;
  if (n < 25) s.lowCount += 1;
  if (n > 24) s.highCount += 1;
  s.endDigitCount[static_cast<std::size_t>(n % 10)] += 1;
  s.evenCount += p.parityFlags[kEvenRow][static_cast<std::size_t>(n)];
  s.oddCount += p.parityFlags[kOddRow][static_cast<std::size_t>(n)];
}
