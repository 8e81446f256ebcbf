#pragma once

#include <functional>

#include "game/core/options/Settings.h"
#include "game/player/Harm.h"
#include "engine/physics/Collider.h"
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

    bool IsTakenOver() const { return Player().StateMachine->Current().Holder != Player(); }

    // ---- The template's states, which every character runs

    /// A floor 20 wide from z = -`length` / 2 to `length` / 2, with its top at y = 0 and open ends to fall off.
    static std::string FloorStrip(float length) {
        return Format(R"([{{"layer": "PlayerCollision", "position": [0, -1, 0],
            "components": [{{"type": "BoxCollider", "Size": [20, 2, {}]}}]}}])",
                      length);
    }

    /// Runs up to `speed`, pulls back into a brake, and rests once it has stopped.
    void RunAndBrake(float speed) {
        RunUpTo(speed);
        Stick(0, -1);
        ASSERT_TRUE(RunUntilState("Brake", 0.2f));
        ASSERT_TRUE(RunUntilState("Ground", 2));
        Stick(0, 0);
        RunSeconds(0.6f);
    }

    /// Jumps from rest, holding A for `held` seconds, and lands. `inJump` looks at the first frame of the jump.
    void JumpAndLand(float held = 0, const std::function<void()>& inJump = {}) {
        Hold(A);
        RunFrames(1);
        EXPECT_EQ(State(), "Jump");
        if (inJump) inJump();
        if (held > 0) RunSeconds(held);
        Release(A);
        EXPECT_GT(PeakOfFlight(), 0.5f);
    }

    /// Is hit while holding `rings`, loses them all, and gets up after the hurt state's 1.2 seconds.
    void LosesRingsAndGetsUp(int rings) {
        Attempt().rings = rings;
        Player().OnHurtEnter(HurtKind::Enemy);
        EXPECT_EQ(State(), "Hurt");
        EXPECT_EQ(Attempt().rings, 0);
        EXPECT_NEAR(TimeState("Hurt"), 1.2f, Slack);
    }

    /// Once the immunity after a hit is over, a hit with no rings kills.
    void DiesOfAHitWithoutRings() {
        RunSeconds(4);
        Attempt().rings = 0;
        Player().OnHurtEnter(HurtKind::Enemy);
        EXPECT_TRUE(Player().IsDead);
        EXPECT_EQ(State(), "Death");
    }

    /// Drops from high up, and opens a glide with A held.
    void GlideFromHighUp() {
        Teleport({0, 30, 0});
        RunSeconds(0.3f);
        ASSERT_EQ(State(), "Air");
        Hold(A);
        RunFrames(1);
        ASSERT_EQ(State(), "Glide");
    }

    /// Jumps onto the proving ground's rail and grinds it to its end.
    void GrindsTheRailToItsEnd(const char* character) {
        Play(R"([{"template": "Stages/Test/Rails", "position": [0, 0, 10]}])", {.Character = character});
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return Feet().z > 12; }));
        Press(A);
        ASSERT_TRUE(RunUntilState("Grinding", 2));
        Stick(0, 0);
        TimeState("Grinding");
        EXPECT_GT(Feet().z, 135);
        EXPECT_TRUE(State().IsAnyOf("SlowFall", "Air", "Ground")) << State().Text();
    }

    /// Is thrown by each stage object of `kinds` and handed back, standing on the floor. `onTaken` looks at the
    /// first frame of the ride.
    void IsLaunchedAndHandedBackByEach(const char* character, std::initializer_list<const char*> kinds,
                                       const std::function<void(Name kind)>& onTaken = {}) {
        for (const char* kind : kinds) {
            SCOPED_TRACE(Format("{} on {}", character, kind));
            Play(Format(R"([{{"template": "@{}", "name": "It", "position": [0, 0, 9]}}])", kind),
                 {.Character = character});
            Teleport({0, 0, 9});
            ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 1));
            if (onTaken) onTaken(kind);
            The<Collider>("It")->SetEnabled(false); // or an upright spring would throw again and again
            ASSERT_TRUE(RunUntil([&] { return !IsTakenOver(); }, 6));
            ASSERT_TRUE(RunUntilState("Ground", 6)) << State().Text();
            EXPECT_FALSE(Player().IsDead);
            EXPECT_NEAR(Player().Position().y, PlayerBase::StandingHeight, 0.1f);
        }
    }
};

} // namespace game
