/*
 * Lets tests draw without a visible result: one GL context is made on first need and shared until
 * the test program ends, and each `DrawTest` renders its cameras into a texture and reads that
 * back.
 */
#include "tests/support/DrawTest.h"

#include "engine/render/Quality.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlContext.h"

namespace engine {
namespace {

/// Ends the shared context after the last test: the driver may be gone by the time that statics are destroyed.
struct SharedContext : testing::Environment {
    void TearDown() override { Context.reset(); }

    // Empty until the first `RequireGlContext`, so a run that draws nothing never makes a context.
    static inline std::optional<GlContext> Context;
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new SharedContext());

} // namespace

// GoogleTest finds this by its name and prints the channels when a colour doesn't match.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return testing::AllOf(testing::Field("r", &Color::r, testing::FloatNear(expected.r, tolerance)),
                          testing::Field("g", &Color::g, testing::FloatNear(expected.g, tolerance)),
                          testing::Field("b", &Color::b, testing::FloatNear(expected.b, tolerance)));
}

void RequireGlContext() {
    if (!SharedContext::Context) SharedContext::Context.emplace();
}

DrawTest::DrawTest() {
    RequireGlContext();
    Service<Screen>().Window = ScreenSize;
    Quality& quality = Service<Quality>();
    quality.AntiAliasing = AntiAliasingMode::None;
    quality.Bloom = quality.ColorGrading = false;
}

Image DrawTest::Picture() {
    // Sized by the window, so a test that changes `Window` after the constructor gets a picture of
    // that size.
    RenderTexture output(Service<Screen>().Window, TargetFormat::Color);
    DrawCameras(output);
    return output.ReadPixels();
}

} // namespace engine
