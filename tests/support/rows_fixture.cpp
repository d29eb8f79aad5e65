#include "support/rows_fixture.h"

#include <algorithm>


void defineSet(Program& p, const std::vector<int>& numbers) {
  NumberSet& s = p.set;
  s = NumberSet{};
  p.ui.numberMarks.fill(0);
  std::vector<int> sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  const int m = static_cast<int>(sorted.size());
  s.systemNumberCount = m;
  long long c = 1;
  for (int i = 0; i < 6; ++i) c = c * (m - i) / (i + 1);
  s.fullRowCount = static_cast<std::int32_t>(c);
  for (int k = 1; k <= m; ++k) {
    int x = sorted[static_cast<std::size_t>(k - 1)];
    s.systemNumbers[static_cast<std::size_t>(k)] = x;
    s.workNumbers[static_cast<std::size_t>(k)] = x;
    p.ui.numberMarks[static_cast<std::size_t>(x)] = 1;
    ++s.decadeCount[static_cast<std::size_t>(x / 10)];
    ++s.endDigitCount[static_cast<std::size_t>(x % 10)];
    (x < 25 ? s.lowCount : s.highCount)++;
    (x % 2 == 0 ? s.evenCount : s.oddCount)++;
  }
  ProbabilityValues& v = p.values;
  v.evenValue = std::min(6, s.evenCount);
  v.oddValue = std::min(6, s.oddCount);
  v.lowValue = std::min(6, s.lowCount);
  v.highValue = std::min(6, s.highCount);
  for (int d = 0; d < 5; ++d) v.decadeValue[static_cast<std::size_t>(d)] = std::min(6, s.decadeCount[static_cast<std::size_t>(d)]);
  for (int e = 0; e < 10; ++e) v.endDigitValue[static_cast<std::size_t>(e)] = std::min(5, s.endDigitCount[static_cast<std::size_t>(e)]);
}
