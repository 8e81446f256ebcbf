#pragma once

#include "game/core/options/Settings.h"
#include "game/ui/UI.h"
#include "tests/support/Dummy.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Eight rings from z = 3 to z = 17, on a curve that runs on past both of them.
inline std::string RingLine(float height, bool isReversed) {
    return Format(R"([
        {{"name": "Stage", "children": [{{"name": "Splines", "children": [{{"name": "line", "components": [
            {{"type": "BezierCurve", "Track": {{"start": [0, {0}, 0], "pieces": [{{"length": 40}}]}}, "From": {1}, "To": {2}}}]}}]}}]}},
        {{"template": "@LightDashRing", "position": [0, {0}, 3],
          "row": {{"count": 8, "step": [0, 0, 2]}},
          "components": [{{"type": "Ring", "SplineName": "line", "GroundLightDash": {3}}}]}}])",
                  height, isReversed ? 40 : 0, isReversed ? 0 : 40, height < 1 ? "true" : "false");
}

/// Plays a character at one of the frame rates.
class ControllerTest : public FrameRatePlayTest {
public:
    static constexpr const char* A = "Button A";
    static constexpr const char* B = "Button B";
    static constexpr const char* X = "Button X";
    static constexpr const char* Y = "Button Y";
    static constexpr const char* Trigger = "Right Trigger";

    /// A wall across the way, with its face at z = 40.
    static constexpr const char* WallAhead = R"([{"layer": "PlayerCollision", "position": [0, 20, 40.5],
        "components": [{"type": "BoxCollider", "Size": [100, 40, 1]}]}])";

    /// A climbable face across the way at z = 6, `height` high, with a floor on top.
    static std::string ClimbableWall(float height) {
        return Format(R"([{{"layer": "PlayerCollision", "tag": "ClimbableWall", "position": [0, {0}, 9],
            "components": [{{"type": "BoxCollider", "Size": [20, {1}, 6]}}]}}])",
                      height / 2, height);
    }

    /// How far a time may be off: a frame at each end, at the lowest rate.
    static constexpr float Slack = 0.07f;

    Vector3 Feet() const { return Player().Position() - Player().Up() * PlayerBase::StandingHeight; }

    void RunUpTo(float speed) {
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return Player().CurSpeed >= speed; }));
    }

    /// Jumps, and lets go of the button high enough for a move in the air.
    void JumpUp() {
        Hold(A);
        RunSeconds(0.4f);
        Release(A);
        RunSeconds(0.05f);
        ASSERT_EQ(State(), "Jump");
    }

    /// Runs until the present state ends, and returns the seconds that this took.
    float TimeState(Name state) {
        EXPECT_EQ(State(), state);
        const float start = Now();
        EXPECT_TRUE(RunUntil([&] { return State() != state; }));
        return Now() - start;
    }

    /// Runs until the character is back on the ground, and returns the greatest height on the way.
    float PeakOfFlight() {
        float peak = 0;
        EXPECT_TRUE(RunUntil([&] {
            peak = Max(peak, Feet().y);
            return peak > 0.1f && State() == "Ground";
        }));
        return peak;
    }

    float& Gauge() const { return Player().HUD->ActionDisplay; }
};

} // namespace game
