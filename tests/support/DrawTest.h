#pragma once

#include "engine/render/Image.h"
#include "tests/support/WorldTest.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* out);

/// Compares red, green and blue.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

/// Makes sure that there is a GL context, which tests then share.
void RequireGlContext();

/// A world that can be drawn, on a small screen and without post-processing.
class DrawTest : public WorldTest {
public:
    static constexpr PixelSize ScreenSize{160, 120};

    DrawTest();

    /// What the cameras show now.
    Image Picture();
};

} // namespace engine
