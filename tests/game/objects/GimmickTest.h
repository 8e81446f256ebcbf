#pragma once

#include "tests/game/objects/PropTest.h"

namespace game {

/// A stage with one object, which the lead runs or drops into.
class GimmickTest : public PropTest {
public:
    static constexpr float ArcGravity = 9.81f;
    static constexpr float FreeGravity = 25;

    StageSetup Setting; ///< of the stage that `Place` starts

    /// Places the template as "It". `fields` are those of its own component; `keys` are further keys of the object.
    void Place(std::string_view kind, Vector3 at, std::string_view fields = "", std::string_view keys = "") {
        Play(Format(R"([{{"template": "@{0}", "name": "It", "position": [{1}, {2}, {3}], {4}
                          "components": [{{"type": "{0}" {5} {6}}}]}}])",
                    kind, at.x, at.y, at.z, keys.empty() ? "" : std::string(keys) + ",", fields.empty() ? "" : ",",
                    fields),
             Setting);
    }

    /// The player's machine runs a state that is not the player's own.
    bool IsTakenOver() const { return Player().StateMachine->Current().Holder != Player(); }

    /// Runs ahead until something takes the player over, and lets go of the stick.
    void RunIn() {
        Stick(0, 1);
        EXPECT_TRUE(RunUntil([&] { return IsTakenOver(); }));
        Stick(0, 0);
    }

    /// Runs until the player is handed back, and returns the greatest height of the origin on the way.
    float RideOut() {
        float peak = 0;
        EXPECT_TRUE(RunUntil([&] {
            peak = Max(peak, Player().Position().y);
            return !IsTakenOver();
        }));
        return peak;
    }
};

/// Runs each `TEST_P` at every frame rate.
class GimmickRateTest : public GimmickTest, public testing::WithParamInterface<int> {
public:
    GimmickRateTest() { FramesPerSecond = GetParam(); }
};

} // namespace game
