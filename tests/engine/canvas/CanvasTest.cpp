/*
 * Checks how canvas rectangles are laid out and how fingers reach the controls on them, without
 * looking at pixels. Show spawns a root with a canvas and a PressCounter, and the pointer areas in
 * the JSON call that counter by method name through the target "..". Touch and Lift feed the input
 * and run one frame, so a test reads the result straight afterwards. Presses pile up in the
 * counter until TakePresses empties it.
 */
#include "engine/canvas/FloatingStick.h"
#include "engine/canvas/Slider.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

// Keeps presses and releases in one list, a release as the negative value, so that their order can
// be compared too. Values must not be 0, which would read the same both ways.
struct PressCounter : Component {
    void Down(int value) { Presses.push_back(value); }
    void Up(int value) { Presses.push_back(-value); }

    static void Register(ClassTable<PressCounter>& table) {
        table.Method("Down", &PressCounter::Down);
        table.Method("Up", &PressCounter::Up);
    }

    std::vector<int> Presses;
};
ENGINE_REGISTER(PressCounter);

class CanvasTest : public WorldTest {
public:
    void Show(std::string_view children) {
        Spawn(Format(R"({{"name": "Root", "components": [{{"type": "Canvas"}}, {{"type": "PressCounter"}}],
            "children": [{}]}})",
                     children));
    }

    /// In pixels of a screen of 1280 by 720.
    void Touch(int finger, float x, float y) {
        // The input takes shares of the screen, so 640 pixels across become 0.5.
        Inputs().Touch(finger, {x / 1280, y / 720});
        RunFrames(1);
    }
    void Lift(int finger) {
        Inputs().Lift(finger);
        RunFrames(1);
    }
    std::vector<int> TakePresses() { return std::exchange(FindComponent<PressCounter>()->Presses, {}); }
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    Show(R"({"name": "Bar", "position": [0, -10, 0], "components": [
        {"type": "CanvasRect", "Anchor": "FillTop", "Size": [-80, 50]}], "children": [
          {"name": "Corner", "position": [-5, 0, 0], "components": [{"type": "CanvasRect", "Anchor": "BottomRight"}]}]})");
    const auto corner = FindObject("Corner");
    // The bar is 1280 - 80 = 1200 wide and so ends at x 1240; its lower edge is at 720 - 10 - 50 =
    // 660. The corner sits 5 further left, at (1235, 660).
    EXPECT_THAT(corner->Position(), IsNear({1280 - 45, 720 - 60, 0}));

    // The bar is hidden while the screen changes, so its layout has to catch up when it is shown
    // again.
    FindObject("Bar")->SetActive(false);
    Service<Screen>().Window = {640, 480};
    RunFrames(1);
    FindObject("Root")->Child(0).SetActive(true);
    // The canvas now has half its scale, 640 / 1280, so the distances 45 and 60 become 22.5 and
    // 30.
    EXPECT_THAT(corner->Position(), IsNear({640 - 22.5f, 480 - 30, 0}));
    EXPECT_EQ(corner->GetComponent<CanvasRect>()->AnchoredPosition(), (Vector2{-5, 0}));
}

TEST_F(CanvasTest, ASliderStretchesItsBarAndMovesItsHandle) {
    Show(R"({"components": [{"type": "Slider", "Size": [200, 20], "Value": 0.25, "Bar": "Bar", "Handle": "Knob"}],
        "children": [{"name": "Bar", "components": [{"type": "CanvasImage"}]},
                     {"name": "Knob", "components": [{"type": "CanvasImage", "Size": [30, 30]}]}]})");
    const auto bar = FindObject("Bar")->GetComponent<CanvasRect>();
    // A quarter of the slider's 200. Its left edge is at 640 - 100 = 540, from which the handle is
    // measured.
    EXPECT_EQ(bar->LocalArea().Size(), (Vector2{50, 20}));
    EXPECT_THAT(FindObject("Knob")->Position(), IsNear({540 + 50, 360, 0}));

    // A value above the slider's range is held at its end, a full bar.
    FindComponent<Slider>()->SetValue(7);
    EXPECT_EQ(bar->LocalArea().Size(), (Vector2{200, 20}));
    EXPECT_THAT(FindObject("Knob")->Position(), IsNear({540 + 200, 360, 0}));
}

TEST_F(CanvasTest, AFingerBelongsToTheTopmostAreaThatItLandsOn) {
    Show(
        R"({"components": [{"type": "PointerArea", "Anchor": "Fill", "Down": "Down", "Up": "Up", "Value": 1, "Target": ".."}]},
            {"scale": [-2, 1, 1], "components": [
              {"type": "PointerArea", "Anchor": "Center", "Pivot": [0, 0.5], "Size": [100, 100],
               "Down": "Down", "Up": "Up", "Value": 2, "Target": ".."}]})");
    // The second area is on top. Its scale of -2 stretches it leftwards from the centre, over x
    // 440 to 640, so 450 and 630 hit it and 650 falls to the area behind.
    Touch(0, 450, 360);
    // A finger stays with the area that it landed on, even when it slides off.
    Touch(0, 100, 100);
    Touch(1, 630, 360);
    Touch(2, 650, 360);
    // Finger 1 still holds the area, so it is not released yet; its arrival caused no second press
    // either.
    Lift(0);
    EXPECT_THAT(TakePresses(), testing::ElementsAre(2, 1));
    Lift(1);
    Lift(2);
    EXPECT_THAT(TakePresses(), testing::ElementsAre(-2, -1));
}

TEST_F(CanvasTest, AnAreaHiddenUnderAFingerIsReleasedOnce) {
    Show(
        R"({"components": [{"type": "PointerArea", "Anchor": "Fill", "Down": "Down", "Up": "Up", "Value": 1, "Target": ".."}]})");
    const auto root = FindObject("Root");
    Touch(0, 50, 50);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_THAT(TakePresses(), testing::ElementsAre(1, -1));
    // The finger never left the screen, so moving it over the area that came back is no new press,
    // and lifting it releases nothing.
    Touch(0, 60, 60);
    Lift(0);
    EXPECT_THAT(TakePresses(), testing::IsEmpty());
}

TEST_F(CanvasTest, AStickAppearsUnderTheFirstFingerAndTiltsWithIt) {
    Show(
        R"({"components": [{"type": "FloatingStick", "Anchor": "Fill", "Base": "Base", "Handle": "Knob", "Range": 100}],
        "children": [{"name": "Base", "children": [{"name": "Knob"}]}]})");
    const auto stick = FindComponent<FloatingStick>();
    EXPECT_FALSE(FindObject("Base"));
    Touch(0, 200, 100);
    // Five pixels are too small a move to tilt the stick.
    Touch(0, 205, 100);
    EXPECT_EQ(stick->Tilt(), Vector2{});

    Touch(0, 500, 500);
    // A second finger neither moves the stick nor lets it go.
    Touch(1, 900, 100);
    Touch(1, 800, 100);
    Lift(1);
    // The finger is (300, 400) from where it landed, a distance of 500, which gives the direction
    // (0.6, 0.8). The handle stops at the range of 100, at (200 + 60, 100 + 80).
    EXPECT_EQ(stick->Tilt(), (Vector2{0.6f, 0.8f}));
    EXPECT_THAT(FindObject("Knob")->Position(), IsNear({260, 180, 0}, 0.01f));
    Lift(0);
    EXPECT_EQ(stick->Tilt(), Vector2{});
    EXPECT_FALSE(FindObject("Base"));

    // A finger far beyond any screen tilts it fully, and no further.
    Touch(0, 500, 500);
    // The square of such a distance overflows a float, yet the direction must survive.
    Touch(0, 3e38f, 500);
    EXPECT_EQ(stick->Tilt(), (Vector2{1, 0}));
    EXPECT_THAT(FindObject("Knob")->Position(), IsNear({600, 500, 0}, 0.01f));
}

} // namespace
} // namespace engine
