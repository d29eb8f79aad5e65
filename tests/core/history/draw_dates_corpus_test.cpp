// The date file fuzzer's seed corpus, read as files: every one holds to the fuzzer's checks.
#include <gtest/gtest.h>

#include "../../../fuzz/draw_dates_invariants.h"
#include "support/fuzz_corpus.h"

namespace {

TEST(DrawDatesCorpus, EverySeedReadsBackAsItWasRead) {
  const std::vector<CorpusSeed> seeds = fuzzCorpus("draw_dates");
  ASSERT_GE(seeds.size(), 4u);
  for (const CorpusSeed& seed : seeds) EXPECT_EQ(drawDatesReadingFault(seed.bytes), "") << seed.name;
}

}  // namespace
