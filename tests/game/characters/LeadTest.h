#pragma once

#include "game/characters/lead/VarkoNew.h"
#include "game/core/options/Settings.h"
#include "game/ui/UI.h"
#include "tests/support/Dummy.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Plays the lead character at one of the frame rates.
class LeadTest : public FrameRatePlayTest {
public:
    static constexpr const char* A = "Button A";
    static constexpr const char* B = "Button B";
    static constexpr const char* X = "Button X";
    static constexpr const char* Y = "Button Y";
    static constexpr const char* Trigger = "Right Trigger";

    /// A wall across the way, with its face at z = 40.
    static constexpr const char* WallAhead = R"([{"layer": "PlayerCollision", "position": [0, 20, 40.5],
        "components": [{"type": "BoxCollider", "Size": [100, 40, 1]}]}])";

    /// How far a time may be off: a frame at each end, at the lowest rate.
    static constexpr float Slack = 0.07f;

    VarkoNew& Varko() const { return PlayerAs<VarkoNew>(); }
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

    void Equip(VarkoNew::Gem gem, int level = 0) {
        const int id = static_cast<int>(gem);
        List<int>& gems = *GameManager::Instance()->GetStoryData().ObtainedGems;
        if (!gems.Contains(id)) gems.push_back(id);
        Varko().SelectGem(id);
        Varko().HUD->ActiveGemLevel[id] = level;
        Gauge() = 100;
        RunFrames(1);
    }

    float& Gauge() const { return Varko().HUD->ActionDisplay; }
};

} // namespace game
