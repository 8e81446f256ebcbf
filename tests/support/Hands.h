#pragma once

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

/// For the message of a failure.
inline std::string Describe(Vector3 place) { return Format("({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z); }

} // namespace game
