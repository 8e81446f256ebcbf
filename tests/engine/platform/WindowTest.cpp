#include "engine/platform/Window.h"

#include "engine/core/Format.h"
#include "tests/support/Program.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

/// The window opens in a process of its own, so that its GL context leaves the tests' shared one alone.
TEST(WindowDeathTest, ASurfaceThatCannotGrowIsDrawnAtItsOwnSizeThroughAltEnterAndBack) {
    if (IsEmulated()) GTEST_SKIP() << "an emulated program cannot start itself again";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // This driver's surface keeps the size that it was made with, whatever the window is told.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            Window window("test", {320, 200});
            std::string sizes;
            for (int toggles = 0; toggles < 3; ++toggles) {
                if (toggles > 0) window.ToggleFullScreen();
                sizes += Format("{}x{} ", window.Size().Width, window.Size().Height);
            }
            std::fprintf(stderr, "drawn at %s\n", sizes.c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "drawn at 320x200 320x200 320x200");
}

} // namespace
} // namespace engine
