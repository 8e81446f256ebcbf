/*
 * Checks what the HUD shows by setting the attempt, the game record or the settings, letting
 * frames pass and reading canvas objects by their paths. Tests that use the HUD call Play first. A
 * change of DisplayType is followed by another Play before anything is checked, while a change of
 * TextBoxType shows in the next message box. The last test needs only a camera, since it asks for
 * marker positions directly.
 */
#include "tests/game/ui/HudTest.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/canvas/DrawFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/stage/StageManager.h"
#include "game/ui/hud/Combo.h"
#include "game/ui/hud/Icon.h"
#include "game/ui/hud/ItemDisplay.h"
#include "game/ui/hud/ItemDisplayManager.h"
#include "game/ui/hud/ScreenMarker.h"
#include "tests/support/DrawTest.h"
#include "tests/support/Dummy.h"

#include <set>

namespace game {
namespace {

/// The pixel of the window at the middle of a rectangle of a screen's canvas, counted from the bottom left.
Vector2 PixelAtMiddle(const CanvasRect& rect) {
    // The x scale serves both axes, and so does the ratio of the widths, so the result holds for a
    // uniformly scaled canvas and a window of the same proportions as the screen.
    const Vector2 middle = rect.LocalArea().Center() * rect.Object().WorldScale().x;
    const float drawnToWindow = Service<Screen>().Window.AsVector().x / Service<Screen>().Size().AsVector().x;
    return Vector2{rect.Object().Position().x + middle.x, rect.Object().Position().y + middle.y} * drawnToWindow;
}

TEST_F(HudTest, CountersShowWhatTheyHaveRoomFor) {
    Play();
    // A running clock would add the frames below to the time that each case sets.
    GameManager::Instance()->CountTime = false;
    // The clock shows two digits of minutes, two of seconds and three of thousandths, cut and not
    // rounded, so 83.4567 reads 0123456. 7000 seconds are more than 99 minutes and stop at
    // 9959999. Rings are padded to three digits, score and lives are not. Too large a number shows
    // as all nines, and a negative one as zero.
    const struct {
        int Score, Rings, Lives;
        float Time;
        std::string_view Shown;
    } cases[] = {
        {9, 0, 5, 0, "9 000 5 0000000"},
        {10, 42, 10, 83.4567f, "10 042 10 0123456"},
        {123'456'789, 1000, 1000, 7000, "99999999 999 999 9959999"},
        {-5, -1, -1, -2, "0 000 0 0000000"},
    };
    for (const auto& [score, rings, lives, time, shown] : cases) {
        Attempt() = {score, time, rings, rings, {}};
        GameData::Instance()->Varko.Lives = lives;
        RunFrames(2);
        EXPECT_EQ(Format("{} {} {} {}", Digits("Score/Counter"), Digits("Rings/Counter"), Digits("Lives/Counter"),
                         Digits("Clock")),
                  shown);
    }
}

TEST_F(HudTest, TheLifeIconShowsTheFaceOfWhoeverPlays) {
    using Who = StageManager::PlayerName;
    Play();
    StageManager& stage = *FindComponent<StageManager>();
    // Names seen so far. insert reports false for a name that is already here, which is how two
    // characters with the same face are caught.
    std::set<std::string> faces;
    // Turning an index into a player relies on the enumerators running from 0 without gaps. A
    // newly added character is tested without a change here.
    for (std::size_t index = 0; index < EnumNames<Who>.size(); ++index) {
        const auto who = static_cast<Who>(index);
        SCOPED_TRACE(EnumName(who));
        stage.Player = who;
        RunFrames(1);
        const auto& face = The<CanvasImage>("Lives/Icon")->Sprite;
        ASSERT_TRUE(face);
        // The lead's fast and board forms are still him; everyone else has a face of their own.
        if (who == Who::Varko_New || who == Who::Varko_Fast || who == Who::Snow_Board) {
            EXPECT_EQ(face->SpriteName, "Varko");
        } else {
            EXPECT_NE(face->SpriteName, "Varko");
            EXPECT_TRUE(faces.insert(face->SpriteName).second) << face->SpriteName << " is already someone else's";
        }
    }
}

// Draws the same HUD over white and over black. A panel that lets a share of the background
// through differs by that share between the two pictures, so equal pixels mean that it is opaque.
// The tolerance of 0.004 is about one step of an 8-bit channel.
TEST_F(HudTest, NoSceneryShowsThroughThePanelsOfEitherStyle) {
    RequireGlContext();
    constexpr PixelSize screen{640, 360};
    // exchange gives the window the size of the picture and returns the old size, which the last
    // line of the test puts back. With both sizes equal, a pixel of the window is also the pixel
    // to read from the picture.
    const PixelSize window = std::exchange(Service<Screen>().Window, screen);
    for (const int style : {0, 1}) {
        Settings::Options().DisplayType = style;
        Play();
        RunFrames(2);
        Camera& camera = *FindComponent<Camera>();
        camera.CullingMask = LayerMask();
        camera.Clear = ClearMode::Color;
        std::vector<Ref<CanvasRect>> panels;
        for (const std::string_view name : {"Panels/Rings", "Panels/Lives", "Panels/Time", "Panels/Score"}) {
            const auto panel = FindObject(name);
            // Whatever lies on a panel could cover its middle and hide that the panel itself is
            // see-through.
            for (int child = 0; child < panel->ChildCount(); ++child) panel->Child(child).SetActive(false);
            panels.push_back(panel->GetComponent<CanvasRect>());
        }
        std::vector<Image> pictures;
        for (const Color behind : {Color::White, Color::Black}) {
            camera.Background = behind;
            RenderTexture picture(screen, TargetFormat::Color);
            DrawFrame(picture);
            pictures.push_back(picture.ReadPixels());
        }
        for (const auto& panel : panels) {
            const Vector2 middle = PixelAtMiddle(*panel);
            const int x = RoundToInt(middle.x), y = RoundToInt(middle.y);
            EXPECT_THAT(pictures[0].At(x, y), IsColor(pictures[1].At(x, y), 0.004f))
                << panel->Object().GetName().Text() << " of style " << style << " at " << x << ", " << y;
        }
    }
    Service<Screen>().Window = window;
}

// The alarm is read from the green of the digit's tint, near 0 while no ring is held and near 1
// afterwards. The test changes the count directly, so the HUD has to notice it by itself.
TEST_F(HudTest, TheRingAlarmLastsUntilARingIsHeld) {
    Play();
    RunSeconds(1);
    EXPECT_LT(The<CanvasImage>("Rings/Counter/Digit")->Tint.g, 0.01f);
    Attempt().rings = 1;
    RunSeconds(1);
    EXPECT_GT(The<CanvasImage>("Rings/Counter/Digit")->Tint.g, 0.99f);
    EXPECT_LT(The<CanvasImage>("Alert")->Tint.a, 0.01f);
}

TEST_F(HudTest, OnlyTheFirstStyleHasACheckpointBannerAndALeadingZeroInTheTime) {
    Play();
    Attempt().time = 83.4567f;
    GameManager::Instance()->CountTime = false;
    RunFrames(1);
    Hud().OnCheckpoint(0);
    EXPECT_EQ(The<CanvasText>("Checkpoint(Clone)/Time")->Text, "01'23\"456");
    RunSeconds(3.1f);
    EXPECT_FALSE(FindObject("Checkpoint(Clone)"));

    Settings::Options().DisplayType = 1;
    Play();
    Hud().OnCheckpoint(0);
    EXPECT_FALSE(FindObject("Checkpoint(Clone)"));
    // This style gives the minutes one digit, followed by two for seconds and three for
    // thousandths: six where the first style has seven.
    EXPECT_EQ(Digits("Clock").size(), 6u);
}

TEST_F(HudTest, EveryMessageBoxShowsItsTextForItsTime) {
    Play();
    for (const int style : {0, 1, 2}) {
        Settings::Options().TextBoxType = style;
        // This box still has 9 seconds to go when the next one is asked for. If it were not
        // replaced, the label would be wrong and a box would remain at the end of the round.
        Hud().StartMessageBox(Player(), "Replaced", "", 9);
        EXPECT_EQ(Hud().StartMessageBox(Player(), "Hello", "unrecorded", 2), 2);
        RunSeconds(2);
        EXPECT_EQ(The<CanvasText>("MessageBox(Clone)/Label")->Text, "Hello");
        // The box is still up at 2 seconds, and closing may take no more than another 0.6.
        RunSeconds(0.6f);
        EXPECT_FALSE(FindObject("MessageBox(Clone)"));
    }
}

TEST_F(HudTest, AMissingHintIsLoggedAndShowsNoBox) {
    Play();
    // The returned time of 0 tells the caller that no box opened, and the log holds exactly one
    // error, which names the hint.
    EXPECT_EQ(Hud().StartMessageBox(Player(), Hud().HintText("no_such_hint"), "", 2), 0);
    EXPECT_FALSE(Hud().MsgBoxObject);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_hint")));
}

TEST_F(HudTest, HintsNameTheButtonsOfTheDeviceInUse) {
    Play();
    // The frame comes first so that the input given just before the call decides the device before
    // ButtonText picks a name.
    const auto hint = [&] {
        RunFrames(1);
        Hud().StartMessageBox(Player(), Icon{Icon::Type::A}.ButtonText(), "", 1);
        return Hud().MsgBoxObject->GetComponentInChildren<CanvasText>()->Text;
    };
    Hold("Back");
    EXPECT_EQ(hint(), "<sprite=0>");
    Settings::Options().TextBoxType = 1;
    EXPECT_EQ(hint(), "<color=#28DD00>A</color>");
    // A key press moves the HUD from the pad to the keyboard, where the same button goes by the
    // name of its key.
    Inputs().Set(Key::W, true);
    EXPECT_THAT(hint(), testing::HasSubstr("Space"));
}

TEST_F(HudTest, NewerItemsPushOlderOnesLeftAndEachLeavesInItsOwnTime) {
    Play();
    for (const int item : {1, 4, 8}) {
        Hud().ItemDisplay->GotItemBox(item);
        RunSeconds(1);
    }
    // The indices below rely on the icons being listed from oldest to newest. The references stay
    // in the list after an icon goes and then test as false.
    const auto icons = FindComponents<ItemDisplay>();
    EXPECT_EQ(icons[2]->image->Sprite->SpriteName, "Shield");
    // Two newer items have each pushed the oldest icon left by its own width.
    EXPECT_NEAR(icons[0]->image->AnchoredPosition().x, -2 * icons[0]->image->Size().x, 0.1f);
    // The first icon is now 4.5 seconds old and the second 3.5, so these checks hold for a
    // lifetime between the two.
    RunSeconds(1.5f);
    EXPECT_FALSE(icons[0]);
    EXPECT_TRUE(icons[1]);
}

TEST_F(HudTest, PopupsRemoveThemselves) {
    Play();
    const int parts = Hud().Object().ChildCount();
    Hud().UseCrosshair(false);
    // Asking again while a crosshair is up must not add a second one. After 3 seconds the combo
    // popup has gone, so the HUD has just one child more than at the start, until
    // UseCrosshair(true) takes that away too.
    Hud().UseCrosshair(false);
    Instantiate(Hud().ComboBonusPrefab, Hud().Object())->GetComponent<Combo>()->OnComboFinish(15);
    RunSeconds(3);
    EXPECT_EQ(Hud().Object().ChildCount(), parts + 1);
    Hud().UseCrosshair(true);
    RunSeconds(1);
    EXPECT_EQ(Hud().Object().ChildCount(), parts);
}

TEST_F(HudTest, AFadingSpriteKeepsItsColourLosesItsOpacityEvenlyAndGoes) {
    Play();
    // With a life of 4 seconds the opacity falls by a quarter each second: 0.75 after one, 0.25
    // after three. At 4.1 seconds the object is gone and its reference tests as false.
    const auto sign = Spawn(R"({"components": [{"type": "SpriteRenderer", "Sprite": "Sprites/UI/Logo", "Color": "#FF8000"},
                                               {"type": "sprite_fading", "lifeSpan": 4}]})");
    RunSeconds(1);
    EXPECT_THAT(sign->GetComponent<SpriteRenderer>()->Color, IsColor({1, 0.5f, 0}, 0.01f));
    EXPECT_NEAR(sign->GetComponent<SpriteRenderer>()->Color.a, 0.75f, 0.02f);
    RunSeconds(2);
    EXPECT_NEAR(sign->GetComponent<SpriteRenderer>()->Color.a, 0.25f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_FALSE(sign);
}

TEST_F(HudTest, TheReticleLiesOnTheTargetWhileTheLeadJumps) {
    Service<Preferences>().SetDefault("HomingReticle", 1);
    Play();
    const Ref<Dummy> target = Dummy::Place({1, 2, 8});
    RunSeconds(0.2f);
    // A target within reach is not enough: on the ground there is no reticle.
    EXPECT_FALSE(FindObject("LockOn"));

    Hold("Button A");
    RunSeconds(0.3f);
    // Projected after the wait, so that the camera stands where it stood when the reticle was last
    // placed. The depth is dropped because the reticle lies flat on the canvas.
    const Vector3 pixel = TheCamera().Camera->WorldToScreenPoint(target->Position());
    EXPECT_THAT(FindObject("LockOn")->Position(), IsNear({pixel.x, pixel.y, 0}, 8));
    EXPECT_THAT(FindObject("LockOn/Circle")->LocalScale(), IsNear(Vector3::One));
    ASSERT_TRUE(RunUntilState("Ground"));
    EXPECT_FALSE(FindObject("LockOn"));
}

TEST_F(HudTest, WhatIsNotInViewIsMarkedAtTheEdge) {
    const Camera& camera = *CreateObject("Eye")->AddComponent<Camera>();
    const auto mark = [&](Vector3 point) { return ScreenMarker::For(camera, point, {{0, 0}, {1, 1}}, 20); };
    EXPECT_FALSE(mark({0, 0, 10}).IsOutOfScreen);
    EXPECT_TRUE(mark({0, 0, -10}).IsOutOfScreen) << "straight behind, it projects on to the middle";

    const ScreenMarker right = mark({50, 0, 10});
    // The marker keeps the margin of 20 from the right edge, 1280 - 20 = 1260, and stays at half
    // the height because the point is level with the camera.
    EXPECT_THAT(right.Place, IsNear({1260, 360, 0}, 0.1f));
    // An unturned marker points along negative x, so it is that axis which has to end up facing
    // right.
    EXPECT_THAT(right.Pointing * -Vector3::Right, IsNear(Vector3::Right));
}

} // namespace
} // namespace game
