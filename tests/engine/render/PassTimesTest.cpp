/*
 * Times nested scopes and a drawn picture, and checks which passes the shared PassTimes service
 * lists and for how long. The fixture switches the service on and opens a frame before the test
 * body runs, so what is measured lands in that frame, and switches it off at the end.
 */
#include "engine/render/PassTimes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/DrawTest.h"

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

class PassTimesTest : public DrawTest {
public:
    PassTimesTest() {
        Times.IsOn = true;
        Times.BeginFrame();
    }
    ~PassTimesTest() override { Times.IsOn = false; }

    double Of(std::string_view pass) const {
        // A pass that is not in the frame gives -1, so the lower bounds below fail for it.
        const auto found = std::ranges::find_if(Times.Frame(), [&](const auto& each) { return each.Pass == pass; });
        return found == Times.Frame().end() ? -1 : found->Milliseconds;
    }

    PassTimes& Times = Service<PassTimes>();
};

TEST_F(PassTimesTest, APassLeavesOutThePassesWithinItAndKeepsWhatHasNoNameOfItsOwn) {
    {
        const PassTimes::Scope outer("outer");
        {
            const PassTimes::Scope inner("inner");
            std::this_thread::sleep_for(30ms);
        }
        // Its 30 ms must go to the outer pass, which then has about 30; with the inner sleep
        // counted too it would have 60.
        const PassTimes::Scope unnamed{Name()};
        std::this_thread::sleep_for(30ms);
    }
    EXPECT_GE(Of("inner"), 30);
    EXPECT_GE(Of("outer"), 30);
    EXPECT_LT(Of("outer"), 60) << "the inner pass is not counted twice";
    EXPECT_EQ(Times.Frame().size(), 2u);
}

TEST_F(PassTimesTest, ThePictureHasTheScenesPassesAndACameraOffTheScreenIsOnePass) {
    Spawn(R"({"position": [0, 0, -5], "components": [{"type": "Camera"}]})");
    Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad"}}]})");
    const auto probe = Spawn(R"({"name": "Probe", "components": [{"type": "Camera"}]})")->GetComponent<Camera>();
    // A target takes this camera off the screen, so it is listed once, as Probe.
    probe->Target = std::make_shared<RenderTexture>(PixelSize{16, 16}, TargetFormat::ColorAndDepth);
    Picture();
    std::vector<std::string> passes;
    for (const PassTimes::Figure& figure : Times.Frame()) passes.push_back(figure.Pass.Text());
    EXPECT_THAT(passes, testing::UnorderedElementsAre("Probe", "gathering", "shadows", "opaque", "sky", "transparent",
                                                      "post", "finish"));
}

} // namespace
} // namespace engine
