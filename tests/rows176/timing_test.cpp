// Not run by ctest: a measurement of the expansion and the whole listing for the performance
// notes. Run with --gtest_also_run_disabled_tests --gtest_filter='Timing.*'.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "rows176/expand_176.h"
#include "rows176/define_176.h"
#include "rows_script.h"

namespace {

TEST(Timing, DISABLED_ExpandAndListAllRows) {
  constexpr int kRuns = 2000;
  Scenario s;
  layOutByVersion(s.program, 1);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) {
    s.text(pastAllPages());
    EXPECT_FALSE(s.run(expand176Rows));  // runs out at the save question
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  std::printf("expand and list 176 rows: %.1f us per run (%d runs)\n", spent.count() / kRuns, kRuns);
}

}  // namespace
