#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/Engine.h"

// What the ways of playing the game without a person have in common.

namespace game {

/// The tilt of the stick that steers along the level part of `way`, as a camera that faces `view` sees it.
inline Vector2 TiltToward(Vector3 way, Vector3 view) {
    const Vector3 level = Normalized(way.WithY(0)), ahead = Normalized(view.WithY(0));
    return {Dot(level, Cross(Vector3::Up, ahead)), Dot(level, ahead)};
}

/// Where to touch an object of a canvas, in fractions of the screen.
inline Vector2 PlaceOnScreen(const SceneObject& object) {
    const Vector2 size = Service<Screen>().Size().AsVector();
    return {object.Position().x / size.x, object.Position().y / size.y};
}

/// A thumb on the overlay's floating stick: it lands on the left of the screen and slides by the tilt.
class Thumb {
public:
    explicit Thumb(int finger) : Finger(finger) {}

    /// None lifts it.
    void Steer(Vector2 tilt) {
        constexpr Vector2 rest{0.25f, 0.3f}; // in fractions of the screen
        constexpr float travel = 0.15f;      // in screen heights: more than a full tilt
        const bool isTilted = tilt != Vector2{};
        const bool wasOnStick = std::exchange(IsOnStick, isTilted);
        if (!isTilted) return Inputs().Lift(Finger);
        if (!wasOnStick) Inputs().Touch(Finger, rest);
        Inputs().Touch(Finger, rest + Vector2{tilt.x / Service<Screen>().Size().Aspect(), tilt.y} * travel);
    }

private:
    int Finger;
    bool IsOnStick = false;
};

/// For the message of a failure.
inline std::string Describe(Vector3 place) { return Format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z); }

} // namespace game
