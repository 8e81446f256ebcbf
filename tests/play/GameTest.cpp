/*
 * Turns abstract controls and stick tilts into input for the device chosen at launch, and builds
 * the walks through menus and stages from them. Launch picks the device, and SetControl and Steer
 * branch on it from then on, so the walks read the same for pad, keyboard and touch. Input only
 * takes effect as frames run, hence the frames or seconds that follow the taps. The waits report a
 * timeout as false.
 */
#include "tests/play/GameTest.h"

#include "engine/audio/AudioDevice.h"
#include "engine/canvas/DrawFrame.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/ui/menu/MainMenu.h"
#include "tests/support/DrawTest.h"
#include "tests/support/Hands.h"

namespace game {
namespace {

using enum Control;

// The sign of `PadValue` tells apart two controls on one pad input, and is also the tilt when
// touch has to steer instead.
struct Binding {
    std::string_view PadInput;
    float PadValue;
    std::string_view KeyName;
    std::string_view OverlayButton;
};

/// In the order of `Control`.
constexpr std::array<Binding, 7> Bindings{{
    {"Button A", 1, "Space", "A"},
    {"Button B", 1, "Backspace", "B"},
    {"Start", 1, "Return", "GLOBAL/Start"},
    {"D-Pad Y", 1, "Up", "DPad/Up"},
    {"D-Pad Y", -1, "Down", "DPad/Down"},
    {"D-Pad X", -1, "Left", "DPad/Left"},
    {"D-Pad X", 1, "Right", "DPad/Right"},
}};

// Differs from `StickFinger`, so a button and the stick can be touched at once.
constexpr int ButtonFinger = 1;
constexpr float KeyThreshold = 0.25f;     ///< the tilt from which a key is held

} // namespace

void GameTest::Launch(Device device, std::string_view scene) {
    Relaunch();
    Hands = device;
    // A new thumb, so nothing of an earlier launch's touch carries over.
    StickThumb = Thumb(StickFinger);
    if (device != Device::Touch) Service<Preferences>().SetDefault("TouchUI", 0);
    Scenes().LoadNow(scene);
    RunFrames(2);
}

void GameTest::SetControl(Control control, bool isDown) {
    const Binding& binding = Bindings.at(static_cast<std::size_t>(control));
    if (Hands == Device::Pad) Inputs().Set(binding.PadInput, isDown ? binding.PadValue : 0);
    else if (Hands == Device::Keyboard) Inputs().Set(ParseKey(binding.KeyName).value(), isDown);
    else SetByTouch(control, isDown);
}

void GameTest::SetByTouch(Control control, bool isDown) {
    // A press may have gone to a button or to the stick, so the release undoes both, without
    // looking up a button that the press may have removed.
    if (!isDown) {
        Inputs().Lift(ButtonFinger);
        return SteerByTouch({});
    }
    const Binding& binding = Bindings.at(static_cast<std::size_t>(control));
    const auto button = FindObject(binding.OverlayButton);

    // In a stage the overlay has no arrows for up and down: the stick moves through the pause menu.
    if (!button && (control == Up || control == Down)) SteerByTouch({0, binding.PadValue});
    else Inputs().Touch(ButtonFinger, PlaceOnScreen(*button));
}

void GameTest::Tap(std::initializer_list<Control> controls) {
    for (const Control control : controls) Tap(control);
}

// The frames after the release keep repeated taps apart: three taps take nine frames, and zero
// taps do nothing.
void GameTest::Tap(Control control, int times) {
    for (int tap = 0; tap < times; ++tap) {
        SetControl(control, true);
        RunFrames(1);
        SetControl(control, false);
        RunFrames(2);
    }
}

void GameTest::Steer(Vector2 tilt) {
    if (Hands == Device::Pad) return Stick(tilt.x, tilt.y);
    if (Hands == Device::Touch) return SteerByTouch(tilt);
    // A tilt of (0.7, 0.7) holds W and D, (0.2, 0.9) only W, and a zero tilt lets go of all four.
    Inputs().Set(Key::W, tilt.y > KeyThreshold);
    Inputs().Set(Key::S, tilt.y < -KeyThreshold);
    Inputs().Set(Key::D, tilt.x > KeyThreshold);
    Inputs().Set(Key::A, tilt.x < -KeyThreshold);
}

void GameTest::SteerByTouch(Vector2 tilt) { StickThumb.Steer(tilt); }

bool GameTest::RunTo(Vector3 place, float reach, const std::function<bool()>& isDone) {
    // The condition also does the steering, correcting the tilt at each check. Height is ignored:
    // with a reach of 1.5, a player 1 unit away on the level has arrived (1 < 2.25), however far
    // above or below.
    const auto steerUnlessThere = [&] {
        if (isDone && isDone()) return true;
        const Vector3 way = (place - Player().Position()).WithY(0);
        Steer(TiltToward(way, TheCamera().Forward()));
        return Dot(way, way) < Square(reach);
    };
    const bool hasArrived = RunUntil(steerUnlessThere, 30);
    // Centres the stick after a timeout too, so no tilt leaks into the next step.
    Steer({});
    return hasArrived;
}

bool GameTest::RunUntilScene(Name scene, float seconds) {
    return RunUntil([&] { return Scenes().ActiveScene() == scene; }, seconds);
}

bool GameTest::RunUntilStage(Name scene) {
    if (!RunUntilScene(scene)) return false;
    RunFrames(2);
    return GameState() == GameManager::State::Playing;
}

bool GameTest::OpenMainMenu() {
    for (const Name next : {"TitleScreen", "MainMenu"}) {
        RunSeconds(1);
        Tap(Start);
        if (!RunUntilScene(next)) return false;
    }
    RunSeconds(1);
    return true;
}

bool GameTest::ChooseStage(int entry) {
    Tap({A, A, A, A}); // single player, trial select, act trial, the lead
    RunSeconds(2);
    Tap(Down, entry);
    Tap(A);
    GameManager& game = *GameManager::Instance();
    const auto isLoading = [&] { return game.GameState == GameManager::State::Loading; };
    // `LoadingTo` is read only once loading has begun, for it names the stage to wait for.
    return RunUntil(isLoading) && RunUntilStage(game.LoadingTo);
}

bool GameTest::ChooseTestStage() {
    Tap({Down, Down, A, A, Up, A}); // extras, the game room, its last row
    return RunUntilStage("test_a_vk");
}

void GameTest::Pause() {
    Tap(Start);
    RunSeconds(0.3f);
}

Image GameTest::DrawSmallFrame() {
    RequireGlContext();
    // The window takes the picture's size while the frame is drawn, and gets its own back
    // afterwards.
    const PixelSize window = std::exchange(Service<Screen>().Window, DrawTest::ScreenSize);
    RenderTexture picture(DrawTest::ScreenSize, TargetFormat::Color);
    DrawFrame(picture);
    Service<Screen>().Window = window;
    return picture.ReadPixels();
}

bool GameTest::MixesCleanly() {
    std::array<float, 2048> samples{};
    RenderAudioLoopback(samples);
    // Infinities fail as NaN does; silence passes.
    return std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); });
}

MainMenu& GameTest::Menu() const { return *FindComponent<MainMenu>(); }

} // namespace game
