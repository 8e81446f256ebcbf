#pragma once

#include "game/Engine.h"

namespace game {

/// The values of `CameraParameters::Mode`. Any other value is stored and does nothing.
namespace CameraMode {
inline constexpr int TrailFadeIn = 1;        ///< eases in behind the player, facing `Position`, and keeps out of walls
inline constexpr int Fixed = 3;              ///< stands at `Position`, facing `Target`
inline constexpr int Watch = 4;              ///< stands at `Position`, facing the player
inline constexpr int Trail = 5;              ///< stays behind the player, facing `Position`
inline constexpr int FixedFadeIn = 30;       ///< eases into `Fixed`
inline constexpr int WatchThenFollow = 40;   ///< `Watch`; the follow resumes already while it fades out
inline constexpr int WatchThenCut = 41;      ///< `Watch`; ends with a cut to behind the player
inline constexpr int WatchThenFreeFade = 42; ///< `Watch`; fades out through walls
inline constexpr int TrailFreeFadeIn = 50;   ///< eases into `Trail`
inline constexpr int PlayerRelative = 100;   ///< `Position` and `Target` are offsets in the player's frame
inline constexpr int DoubleDistance = 101;   ///< the normal follow from twice as far

constexpr bool Watches(int mode) {
    return mode == Watch || mode == WatchThenFollow || mode == WatchThenCut || mode == WatchThenFreeFade;
}
constexpr bool Trails(int mode) { return mode == Trail || mode == TrailFreeFadeIn; }
} // namespace CameraMode

/// A request to take the camera away from the normal follow.
struct CameraParameters {
    int Mode = 0;
    Vector3 Position;
    Vector3 Target;

    CameraParameters() = default;
    CameraParameters(int mode, Vector3 position, Vector3 target) : Mode(mode), Position(position), Target(target) {}

    static void Register(ClassTable<CameraParameters>& table);
};

/// The requester and the camera share one record, and only that same record can withdraw the request.
using CameraRequest = std::shared_ptr<CameraParameters>;

inline CameraRequest MakeCameraRequest(int mode, Vector3 position, Vector3 target) {
    return std::make_shared<CameraParameters>(mode, position, target);
}

/// `{"Mode": 3, "Position": [x, y, z], "Target": [x, y, z]}`
void Decode(const Data& data, CameraRequest& value);
void Encode(JsonWriter& out, const CameraRequest& value);

} // namespace game
