#include "engine/canvas/DrawFrame.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/ShaderProgram.h"
#include "tests/play/PlaythroughTest.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

using ReadyToDrawTest = PlaythroughTest;

constexpr int DrawnEvery = 4; ///< frames; what shows for longer than that is drawn

// The proving ground holds every stage object, enemy and effect. Walked round and drawn as in play, every fourth frame
// on a small screen, it compiles no shader after the frame that loaded it, as the game makes it ready there: each one
// would stall a frame that the player sees.
TEST_F(ReadyToDrawTest, AWalkRoundTheProvingGroundCompilesNoShaderAfterItsLoadingFrame) {
    RequireGlContext();
    Screen& screen = Service<Screen>();
    screen.Window = {160, 90};
    screen.IsDrawn = true;
    int frame = 0;
    TheWorld->Draw = [&screen, &frame] {
        if (screen.IsDrawn) {
            RenderTexture output(screen.Window, TargetFormat::ColorAndDepth);
            DrawFrame(output);
        }
        screen.IsDrawn = ++frame % DrawnEvery == 0;
    };
    Scenes().LoadNow("test_a_vk");
    PrepareFrame();
    const auto compiled = static_cast<std::size_t>(ShaderProgram::CompiledCount());

    ASSERT_TRUE(RunUntilStage("test_a_vk"));
    Pilot pilot(*this);
    pilot.RunTo({6, 0, -3}).RunTo({70, 0, -3}).RunTo({70, 0, 90}).RunTo({70, 0, -3}).RunTo({-45, 0, -3});
    pilot.RunTo({-45, 0, 90}).RunTo({-45, 0, 16}).RunTo({-5, 0, 16}).RunTo({0, 0, 0});
    ASSERT_TRUE(pilot.Outcome());
    const std::span<const std::string> inPlay = ShaderProgram::Compiled().subspan(compiled);
    EXPECT_THAT(std::vector(inPlay.begin(), inPlay.end()), testing::IsEmpty());
}

} // namespace
} // namespace game
