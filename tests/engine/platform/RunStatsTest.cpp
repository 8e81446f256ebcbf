#include "engine/platform/RunStats.h"
#include "engine/platform/Memory.h"
#include "engine/render/gl/ShaderProgram.h"
#include "tests/support/DrawTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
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

// A frame that stalls on a shader or a new target is named with what it made, so that the loading frame can be taught
// to make it instead.
TEST_F(RunStatsTest, NamesTheShaderThatAFrameOfPlayCompiled) {
    RequireGlContext();
    RunStats stats;
    const auto frame = [&](auto&& work) {
        stats.BeginFrame();
        work();
        stats.EndFrame();
        RunFrames(1);
    };
    frame([] {});
    frame([] { ShaderProgram::Find("Unlit", std::array{Name("TEXTURED"), Name("ADDITIVE")}); });
    frame([] { ShaderProgram::Find("Unlit", std::array{Name("TEXTURED"), Name("ADDITIVE")}); });
    const std::string report = stats.Report();
    EXPECT_THAT(report, HasSubstr("made in play, frame 1 in "));
    EXPECT_THAT(report, HasSubstr("not drawn; compiled Unlit TEXTURED ADDITIVE\n"));
    EXPECT_THAT(report, Not(HasSubstr("made in play, frame 2 ")));
    EXPECT_THAT(report, HasSubstr("slow frame 1 in "));
}

} // namespace
} // namespace engine
