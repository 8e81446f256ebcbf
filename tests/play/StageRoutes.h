#pragma once

#include "tests/play/PlaythroughTest.h"

namespace game {

/// A stage's route, written once and played on whichever game is given: by the stage's own tests, and by the story,
/// which plays every stage in turn on one game. A stage's file writes its route as a class on this base, with the
/// moves of a test of its own, and a method that plays the whole stage:
///
///     class OceanRoute : public StageRoute {
///     public:
///         using StageRoute::StageRoute;
///         testing::AssertionResult PlayTheStage(); // from the first section's start to the goal
///         Pilot Auto{*this};
///     };
///     using Ocean = RouteTest<OceanRoute>;                            // the fixture of the stage's own tests
///     const bool Registered = RegisterStageRoute<OceanRoute>("hqz_vk"); // under the medal that the stage gives
///
/// A route keeps its own state: it may be played on a game that has played other stages before.
class StageRoute {
public:
    explicit StageRoute(PlaythroughTest& game) : Game(game) {}

    /// The game played, so that `Pilot Auto{*this}` drives it.
    operator PlaythroughTest&() const { return Game; }

    // What a route asks of the game, named as a test asks it of itself.
    void Stick(float x, float y) const { Game.Stick(x, y); }
    void Hold(std::string_view input, float value = 1) const { Game.Hold(input, value); }
    void Release(std::string_view input) const { Game.Release(input); }
    void Press(std::string_view button) const { Game.Press(button); }
    void Tap(Control control, int times = 1) const { Game.Tap(control, times); }
    void Teleport(Vector3 feet) const { Game.Teleport(feet); }
    void RunFrames(int count) const { Game.RunFrames(count); }
    void RunSeconds(float seconds) const { Game.RunSeconds(seconds); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10) const {
        return Game.RunUntil(condition, seconds);
    }
    [[nodiscard]] bool RunUntilState(Name state, float seconds = 10) const { return Game.RunUntilState(state, seconds); }
    [[nodiscard]] bool RunUntilStage(Name scene) const { return Game.RunUntilStage(scene); }
    std::vector<std::string> TakeErrors() const { return Game.TakeErrors(); }
    PlayerCamera& TheCamera() const { return Game.TheCamera(); }
    PlayerBase& Player() const { return Game.Player(); }
    Name State() const { return Game.State(); }
    Vector3 Velocity() const { return Game.Velocity(); }
    template <class T> static Ref<T> The() { return FindComponent<T>(); }
    template <class T> static Ref<T> The(std::string_view name) { return FindObject(name)->GetComponent<T>(); }

    /// The pilot's legs so far, and then the way on into the next section.
    [[nodiscard]] testing::AssertionResult OnInto(const Pilot& pilot, Name scene) const;

protected:
    PlaythroughTest& Game;
};

/// The fixture of a stage's own tests, which play its route on the test's game. Where both have a name, the test's
/// own serves.
template <class Route> class RouteTest : public PlaythroughTest, public Route {
public:
    RouteTest() : Route(static_cast<PlaythroughTest&>(*this)) {}

    using PlaythroughTest::Hold, PlaythroughTest::Press, PlaythroughTest::Release, PlaythroughTest::RunFrames,
        PlaythroughTest::RunSeconds, PlaythroughTest::RunUntil, PlaythroughTest::RunUntilStage,
        PlaythroughTest::RunUntilState, PlaythroughTest::Stick, PlaythroughTest::Tap, PlaythroughTest::TakeErrors,
        PlaythroughTest::Teleport, PlaythroughTest::The, PlaythroughTest::TheCamera, PlaythroughTest::Player,
        PlaythroughTest::State, PlaythroughTest::Velocity;
};

/// Plays a stage on the game from the start of its first section, where the player has control, to its goal.
using StagePlay = std::function<testing::AssertionResult(PlaythroughTest&)>;

/// Keeps the way to play a stage under the medal that it gives.
bool AddStageRoute(std::string_view medal, StagePlay play);

/// The way to play the stage that gives that medal, or none.
const StagePlay* FindStageRoute(std::string_view medal);

/// For a namespace-scope constant, so that the route is known before any test runs.
template <class Route> bool RegisterStageRoute(std::string_view medal) {
    return AddStageRoute(medal, [](PlaythroughTest& game) { return Route(game).PlayTheStage(); });
}

} // namespace game
