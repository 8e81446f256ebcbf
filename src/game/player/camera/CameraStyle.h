#pragma once

#include "game/core/options/Settings.h"

namespace game {

/// How the camera follows, as the option `CameraType` chooses.
struct CameraStyle {
    float Distance;
    float FieldOfView; ///< degrees
    float Altitude;    ///< units that the camera may sit above or below its target
    float Spring;      ///< share of the correction that is made in each step
    float FastSpring;  ///< the same behind the high-speed character

    static CameraStyle Chosen() {
        switch (Settings::Options().CameraType) {
        case 0: return {7, 45, 4, 0.98f, 0.98f};
        case 1: return {5.5f, 45, 2, 0.18f, 0.2f};
        case 2: return {3, 55, 2, 0.18f, 0.2f};
        default: return {7, 45, 2, 0.18f, 0.2f};
        }
    }
};

} // namespace game
