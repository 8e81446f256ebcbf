#pragma once

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "tests/support/WorldTest.h"

namespace game {

/// How a test's stage differs from the usual one.
struct StageSetup {
    std::string Character = "varko_new";
    Vector3 Start;        ///< of the feet; the character faces +z
    bool HasFloor = true; ///< level at y = 0, and 2000 units wide
    std::string Stage = "other";
    std::string Section = "A";
    std::string Scene{}; ///< a name for the scene, which picks its part of the event table
};

/// A small stage with the real character, camera and HUD, played through the named inputs.
///
///     Play(R"([{"template": "@Spring", "position": [0, 0, 10]}])");
///     Stick(0, 1);
///     ASSERT_TRUE(RunUntilState("Spring"));
class PlayTest : public WorldTest {
public:
    /// Starts a stage that holds this JSON list of objects, and runs it until the player has control. In the list,
    /// "@Door" is short for the path of that stage object's template.
    void Play(std::string_view objects = "[]", const StageSetup& setup = {});

    // Inputs take effect from the next frame on. Buttons go by name, such as "Button A".
    void Stick(float x, float y);
    void Hold(std::string_view input, float value = 1);
    void Release(std::string_view input) { Hold(input, 0); }

    /// Holds the button for one frame and lets go for another.
    void Press(std::string_view button);

    [[nodiscard]] bool RunUntilState(Name state, float seconds = 10);

    /// Puts the player's feet there, with the camera as it stood to them.
    void Teleport(Vector3 feet);

    // These find the present ones, also after a restart or a change of character.
    PlayerCamera& TheCamera() const { return *FindComponent<PlayerCamera>(); }
    PlayerBase& Player() const { return *TheCamera().PlayerBase; }
    template <class T> T& PlayerAs() const { return *Player().GetComponent<T>(); }
    Name State() const { return Player().GetState(); }
    Vector3 Velocity() const { return Player().Velocity(); }

private:
    int StagesPlayed = 0;
};

/// Runs each `TEST_P` at every frame rate: `INSTANTIATE_TEST_SUITE_P(, MySuite, EveryFrameRate)`.
class FrameRatePlayTest : public PlayTest, public testing::WithParamInterface<int> {
public:
    FrameRatePlayTest() { FramesPerSecond = GetParam(); }
};

inline const auto EveryFrameRate = testing::Values(30, 60, 120);

} // namespace game
