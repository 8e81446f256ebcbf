#include "engine/platform/RunStats.h"
#include "engine/platform/Memory.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using RunStatsTest = WorldTest;

TEST(SpreadTest, IsExactForAShortRunAndCloseForALongOne) {
    Spread few;
    EXPECT_EQ(few.Summary(1), "none");
    for (int value = 100; value >= 1; --value) few.Add(value);
    EXPECT_EQ(few.Summary(2), "mean 50.50, median 50.00, 99th percentile 99.00, most 100.00");

    // Rising values, of which a sample of the first ones alone would be far too low.
    Spread many;
    constexpr int Count = 1'000'000;
    for (int value = 0; value < Count; ++value) many.Add(value);
    EXPECT_EQ(many.Count(), Count);
    EXPECT_DOUBLE_EQ(many.Mean(), (Count - 1) / 2.0);
    EXPECT_EQ(many.Most(), Count - 1);
    EXPECT_NEAR(many.Percentile(50), Count * 0.5, Count * 0.01);
    EXPECT_NEAR(many.Percentile(99), Count * 0.99, Count * 0.002);
}

TEST_F(RunStatsTest, ALongRunTakesNoMoreMemoryThanAShortOne) {
    RunStats stats;
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            stats.BeginFrame();
            stats.EndFrame();
        }
    };
    run(2 * Spread::KeptSamples);
    const double heap = HeapInUse();
    run(500'000);
    // Frames that were each kept would take 30 MiB.
    EXPECT_LT(HeapInUse() - heap, 1);
    EXPECT_THAT(stats.Report(), HasSubstr(Format("frames: {} (0 drawn)", 2 * Spread::KeptSamples + 500'000)));
}

} // namespace
} // namespace engine
