#pragma once

#include "engine/input/Input.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Plays a route through the named inputs alone, steering as seen from the camera. Each call plays one leg to its end.
/// The first leg that fails says where and in what state the player was; the legs after it do nothing.
///
///     const Track road = Pilot::TrackAt("Stages/Ocean/Tracks/Pier");
///     Pilot pilot(*this);
///     pilot.Follow(road, 0, 120).JumpTo({0, 2, 140}).HomingChain(3, {0, 4, 180}).Land({0, 4, 185});
///     ASSERT_TRUE(pilot.Outcome());
class Pilot {
public:
    using Condition = std::function<bool()>;

    explicit Pilot(PlayTest& game) : Game(game) {}

    /// The track of a ".track.json" resource, or the one that a template defines under that name.
    static Track TrackAt(std::string_view resource, Name definition = {});

    /// Of the active object with that name or path.
    static Vector3 PlaceOf(std::string_view object) { return FindObject(object)->Position(); }

    // ---- Running

    /// Runs until the place is within `reach`, whatever its height.
    Pilot& RunTo(Vector3 place, float reach = 2);
    Pilot& RunThrough(std::initializer_list<Vector3> places);
    Pilot& RunUntil(Vector3 toward, const Condition& isDone);
    Pilot& RunUntilState(Vector3 toward, Name state);

    /// Keeps `side` units to the right of a stretch of track, also on rails and paths and through the air.
    Pilot& Follow(const Track& track, float from, float to, float side = 0);

    // ---- Moves

    /// Presses the jump button and keeps it down for so long, while other legs steer.
    Pilot& Jump(float seconds = 0.7f);

    /// Steers through the air, holding back so as not to overshoot, until there is ground or a rail underfoot.
    Pilot& Land(Vector3 place);
    Pilot& JumpTo(Vector3 place) { return Jump().Land(place); }

    /// Jumps at once if on foot, heads for the place, and homes on `count` targets as they come in reach.
    Pilot& HomingChain(int count, Vector3 toward);

    /// Homes on every enemy within `radius` of the place, until none has shown for a second.
    Pilot& Fight(Vector3 centre, float radius);

    /// Heads for the first ring of a line, and dashes to its end.
    Pilot& LightDash(Vector3 firstRing);

    /// For a character who flies on the jump button: takes wing over a stretch of track, climbs to about `height` above
    /// it, sinks toward its end, and lands there or beyond.
    Pilot& Fly(const Track& track, float from, float to, float height = 4);

    /// Presses and releases, with the stick as it is.
    Pilot& Tap(std::string_view button);

    // ---- Waiting, with the stick at rest

    Pilot& Await(Name state);
    Pilot& Await(const Condition& isDone);
    Pilot& Wait(float seconds);

    // ---- For legs of one's own

    /// Calls `frame`, which sets the inputs, before every frame until it returns true. Fails on a death or when
    /// `seconds` run out. A change of scene ends any leg.
    Pilot& Leg(std::string_view description, const Condition& frame, float seconds = 20);
    void SteerToward(Vector3 place);
    void Tilt(Vector2 stick);

    testing::AssertionResult Outcome() const;

private:
    void Set(std::string_view input, float value);

    /// Presses the button in every other frame.
    void Hammer(std::string_view button) { Set(button, Inputs().IsDown(button) ? 0 : 1); }

    /// One frame of jumping at a target and homing on it.
    void Attack(Vector3 toward, bool mayJump);

    bool IsOnFoot() const { return Game.State().IsAnyOf("Ground", "Grinding", "Path", "Board", "Balancer"); }
    Vector3 Position() const { return Game.Player().Position(); }
    float LevelDistanceTo(Vector3 place) const { return Length((place - Position()).WithY(0)); }
    std::string Whereabouts() const;

    PlayTest& Game;
    std::map<std::string, float> Held; ///< the inputs as last set
    std::optional<float> JumpHeldUntil;
    int LegsPlayed = 0;
    std::string Failure;
};

} // namespace game
