#include "tests/play/Masher.h"

#include "engine/canvas/PointerArea.h"
#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/core/options/Settings.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr int AxisCount = 6;   ///< they come first in `InputNames`
constexpr int LastKey = 82;    ///< the up arrow; letters, digits and mouse buttons come before it
constexpr int FingersUsed = 4; ///< at random, and one more steers on purpose
constexpr float SeekRadius = 30;
constexpr float SeekSeconds = 4; ///< for an object chosen on purpose

/// The keys that the game reads itself, past the pad's bindings: those that mount and leave a vehicle. Among the many
/// keys of a keyboard they would seldom come up, and a driver might never get off.
constexpr Key RideKeys[] = {Key::L, Key::K};
constexpr float RideKeyShare = 0.25f;

/// Keeps the pause menu from taking up most of a stage.
constexpr float PauseShare = 0.02f;

bool IsInStage() { return GameManager::Instance()->GameState == GameManager::State::Playing; }

/// The game then reads the overlay's stick and buttons, and no longer the pad's.
bool IsOverlayInUse() { return Settings::Options().TouchControlUI == 1 && IsInStage(); }

void LetGoOfKeys() {
    for (int key = 0; key <= LastKey; ++key) {
        if (Inputs().IsDown(static_cast<Key>(key))) Inputs().Set(static_cast<Key>(key), false);
    }
}

} // namespace

Masher::Masher(RandomGenerator& dice) : Dice(dice), SteeringThumb(FingersUsed) {}

void Masher::Act(float seconds) {
    FrameLength = seconds;
    MoodTimeLeft -= seconds;
    if (MoodTimeLeft <= 0) ChangeMood();

    switch (Current) {
    case Mood::Flail:
        for (int axis = 0; axis < AxisCount; ++axis) WorkAxis(InputNames.at(axis), 5);
        FollowTheStick();
        WorkButtons(8);
        WorkKeys(20);
        WorkFingers(8);
        break;
    case Mood::Wander:
        for (int axis = 0; axis < AxisCount; ++axis) WorkAxis(InputNames.at(axis), 1);
        FollowTheStick();
        WorkButtons(1.5f);
        WorkFingers(2);
        break;
    case Mood::Charge:
        if (Happens(0.5f)) Tilt({AnyTilt(), 1});
        WorkButtons(0.5f);
        break;
    case Mood::Seek:
        SteerToTarget();
        WorkButtons(0.7f);
        break;
    case Mood::Rest: break;
    }
}

void Masher::ChangeMood() {
    using enum Mood;
    static const List<Mood> inStage{Flail, Wander, Wander, Charge, Charge, Seek, Seek, Seek, Seek, Rest};
    static const List<Mood> inMenus{Flail, Wander, Wander};
    const List<Mood>& moods = IsInStage() ? inStage : inMenus;
    Current = moods[Dice.Range(0, moods.Count())];
    MoodTimeLeft = Dice.Range(0.3f, 3.0f);

    LetGoOfKeys();
    for (const std::string_view input : InputNames) Inputs().Set(input, 0);
    SteeringThumb.Steer({});
    // A stray finger left on the overlay's stick would hold it against the thumb through the next mood.
    if (IsOverlayInUse()) {
        for (int finger = 0; finger < FingersUsed; ++finger) Inputs().Lift(finger);
    }
    if (Current == Charge) Tilt({0, 1});
    if (Current == Seek) Target = AnyObjectNearby();
}

void Masher::Seek(Ref<Component> target) {
    ChangeMood();
    Current = Mood::Seek;
    Target = target;
    MoodTimeLeft = SeekSeconds;
}

float Masher::AnyTilt() {
    return Dice.Value() < 0.3f ? Dice.Range(-1.0f, 1.0f) : static_cast<float>(Dice.Range(-1, 2));
}

void Masher::WorkAxis(std::string_view axis, float rate) {
    if (Happens(rate)) Inputs().Set(axis, AnyTilt());
}

void Masher::WorkButtons(float rate) {
    for (const std::string_view button : std::span(InputNames).subspan(AxisCount)) {
        const bool isDown = Inputs().IsDown(button);
        const bool pauses = button == "Start" && IsInStage();
        const float pressRate = !pauses ? rate : MayPause ? rate * PauseShare : 0;
        if (Happens(isDown ? rate + 2 : pressRate)) Inputs().Set(button, !isDown);
    }
}

void Masher::WorkKeys(float rate) {
    if (!Happens(rate)) return;
    const auto key = Dice.Value() < RideKeyShare ? RideKeys[Dice.Range(0, static_cast<int>(std::size(RideKeys)))]
                                                 : static_cast<Key>(Dice.Range(1, LastKey + 1));
    const bool pauses = (key == Key::Return || key == Key::Escape) && IsInStage();
    if (MayPause || !pauses) Inputs().Set(key, !Inputs().IsDown(key));
    Inputs().Post(MouseMove{Dice.InsideUnitCircle() * 10});
}

void Masher::WorkFingers(float rate) {
    for (int finger = 0; finger < FingersUsed; ++finger) {
        if (Happens(rate)) Inputs().Touch(finger, AnyPlaceToTouch());
        if (Happens(rate)) Inputs().Lift(finger);
    }
}

/// As often on a button of the overlay as anywhere else.
Vector2 Masher::AnyPlaceToTouch() {
    const auto areas = FindComponents<PointerArea>();
    if (areas.empty() || Dice.Value() < 0.5f) return {Dice.Value(), Dice.Value()};
    return PlaceOnScreen(areas[Dice.Range(0, areas.Count())]->Object());
}

Ref<Component> Masher::AnyObjectNearby() {
    const auto player = FindComponent<PlayerBase>();
    if (!player) return {};
    auto objects = FindComponents<ObjectBase>();
    std::erase_if(objects, [&](auto object) { return Distance(object->Position(), player->Position()) > SeekRadius; });
    return objects.OrNone(Dice.Range(0, objects.Count()));
}

void Masher::SteerToTarget() {
    const auto camera = FindComponent<PlayerCamera>();
    if (!Target || !camera || !camera->PlayerBase) return Tilt({0, 1});
    Tilt(TiltToward(Target->Position() - camera->PlayerBase->Position(), camera->Forward()));
}

void Masher::Tilt(Vector2 tilt) {
    Inputs().Set("Left Stick X", tilt.x);
    Inputs().Set("Left Stick Y", tilt.y);
    if (IsOverlayInUse()) SteeringThumb.Steer(tilt);
}

void Masher::FollowTheStick() {
    if (IsOverlayInUse()) SteeringThumb.Steer({Inputs().Axis("Left Stick X"), Inputs().Axis("Left Stick Y")});
}

} // namespace game
