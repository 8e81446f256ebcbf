/*
 * Turns a route into named inputs, frame by frame, and reports the first leg that fails. Nearly
 * every move ends up in Leg, which runs the game until the move's condition holds, the player
 * dies, the scene changes or time runs out. The conditions do the steering as they are asked,
 * through SteerToward, Tilt and Set. Held remembers what was last set, so that unchanged inputs
 * are not sent again, and JumpHeldUntil lets a jump button stay down across several legs. Once
 * Failure has text, Leg returns at once.
 */
#include "tests/play/Pilot.h"

#include "tests/support/Hands.h"

namespace game {
namespace {

constexpr std::string_view JumpButton = "Button A";
constexpr std::string_view LightDashButton = "Button Y";

constexpr float WaypointReach = 4;
constexpr float LeastLookAhead = 6;   ///< units
// At 30 units per second this looks 12 units ahead. Below 15 the least look-ahead of 6 takes over.
constexpr float LookAheadTime = 0.4f; ///< seconds
constexpr float TrackSearch = 15;     ///< units past the last place on a track, too few to skip a loop
constexpr float SlowestPace = 4;      ///< units per second; a slower run along a track counts as stuck
constexpr float HomingJumpDistance = 11;
constexpr float AirBrakeTime = 0.2f; ///< seconds of flight before the landing place
constexpr float HeldRebound = 0.5f;  ///< seconds for which the button lifts the player off the last target
// Full lock is reached when the place lies about 10 degrees off the heading, where the sine is
// 1/6.
constexpr float WheelGain = 6;
constexpr float LightDashDistance = 7;
constexpr float StickSteps = 100; ///< rounding keeps a recording short

// Picks the enemy nearest to the player's place, but measures the radius from the centre of the
// fight, so a chase does not drag the player from one group to the next. Empty when none is left.
Ref<SceneObject> NearestEnemy(Vector3 place, Vector3 centre, float radius) {
    Ref<SceneObject> nearest;
    for (SceneObject* target : ObjectsWithTag("HomingTarget")) {
        if (target->GetLayer() != Layer("Enemy") || Distance(target->Position(), centre) > radius) continue;
        if (!nearest || Distance(target->Position(), place) < Distance(nearest->Position(), place)) nearest = *target;
    }
    return nearest;
}

} // namespace

Track Pilot::TrackAt(std::string_view resource, Name definition) {
    if (definition.IsEmpty()) return *Load<Track>(resource);
    const Document* file = Resources::Current().FindDocument(Format("resources/{}.json", resource));
    const Data* track = file ? file->Defined(definition) : nullptr;
    if (!track) throw Error(Format("{} defines no {}", resource, definition.Text()));
    return *Resources::Current().Load<Track>(*track);
}

Pilot& Pilot::RunTo(Vector3 place, float reach) {
    return RunUntil(place, [&] { return LevelDistanceTo(place) < reach; });
}

Pilot& Pilot::RunThrough(std::initializer_list<Vector3> places) {
    // Each place is a leg of its own, with its own time limit and its own number in a failure.
    for (const Vector3 place : places) RunTo(place, WaypointReach);
    return *this;
}

Pilot& Pilot::RunUntil(Vector3 toward, const Condition& isDone) {
    return Leg("running to " + Describe(toward), [&] {
        SteerToward(toward);
        return isDone();
    });
}

Pilot& Pilot::RunUntilState(Vector3 toward, Name state) {
    return RunUntil(toward, [&] { return Game.State() == state; });
}

Pilot& Pilot::Follow(const Track& track, float from, float to, float side) {
    float progress = from;
    const auto frame = [&] {
        // The search starts at the last progress and reaches only a little beyond it, so where a
        // track passes close to itself the player is not taken to be on the other stretch.
        progress = track.Nearest(Position(), progress, progress + TrackSearch);
        const Pose ahead = track.At(progress + Max(LeastLookAhead, Length(Game.Velocity()) * LookAheadTime));
        // Sideways, the stick would hop off a rail.
        if (Game.State().IsAnyOf("Grinding", "Path")) Tilt({0, 1});
        else SteerToward(ahead.Position + ahead.Rotation * Vector3{side, 0, 0});
        // A stretch may be given an end beyond the track's own: on a track 100 units long, 120
        // ends at 99.9.
        return progress >= Min(to, track.Length() - 0.1f);
    };
    // The time limit grows with the stretch: 244 units get 5 + 61 = 66 seconds.
    return Leg(Format("following a track from {} to {}", from, to), frame, 5 + (to - from) / SlowestPace);
}

Pilot& Pilot::Jump(float seconds) {
    // A button that is already down gives no new press, so it has to be seen up for the game to
    // notice the next one.
    Leg("letting go of the jump button", [&] {
        Set(JumpButton, 0);
        return !Inputs().IsDown(JumpButton);
    });
    // Only the time of release is noted here. Leg lets the button go when it comes, in whichever
    // leg is then playing.
    JumpHeldUntil = Now() + seconds;
    Set(JumpButton, 1);
    const Name before = Failure.empty() ? Game.State() : Name();
    return Leg(
        "jumping", [&] { return Game.State() != before; }, 1);
}

Pilot& Pilot::Land(Vector3 place) {
    return Leg("landing at " + Describe(place), [&] {
        // At 20 units per second the stick is let go 4.5 units before the place, and the player
        // drifts the rest.
        if (LevelDistanceTo(place) > 0.5f + Game.Player().CurSpeed * AirBrakeTime) SteerToward(place);
        else Tilt({});
        return IsOnFoot();
    });
}

void Pilot::Attack(Vector3 toward, bool mayJump) {
    SteerToward(toward);
    const bool isRising = Game.State().IsAnyOf("Jump", "Homing", "AfterHoming") && Game.Velocity().y >= 0;
    // On foot or with a target in reach, the button is hammered, as each jump or homing attack
    // needs a fresh press. Otherwise a button that is down stays down while the player rises,
    // which keeps the jump high, and is let go when he falls.
    if (IsOnFoot() ? mayJump : static_cast<bool>(Game.Player().HomingTarget)) Hammer(JumpButton);
    else Set(JumpButton, isRising && Inputs().IsDown(JumpButton) ? 1 : 0);
}

Pilot& Pilot::HomingChain(int count, Vector3 toward) {
    // A release still due from an earlier jump would cut into the hammering.
    JumpHeldUntil.reset();
    for (int target = 1; target <= count; ++target) {
        // Each target takes two legs, one until the homing starts and one until it ends. Without
        // the second, the next round would count the same attack again.
        Leg(Format("looking for homing target {} on the way to {}", target, Describe(toward)), [&] {
            if (Game.State() == "Homing") return true;
            Attack(toward, true);
            return false;
        });
        Leg("homing", [&] { return Game.State() != "Homing"; });
    }
    // If the last press is still down, it lasts into the next legs and lifts the rebound.
    JumpHeldUntil = Now() + HeldRebound;
    return *this;
}

Pilot& Pilot::Fight(Vector3 centre, float radius) {
    float lastSeen = Now();
    const auto frame = [&] {
        const auto enemy = NearestEnemy(Position(), centre, radius);
        if (enemy) lastSeen = Now();
        // Farther off than the jump distance the player just runs at the enemy. Once in the air,
        // Attack homes whatever this says.
        if (enemy) Attack(enemy->Position(), LevelDistanceTo(enemy->Position()) < HomingJumpDistance);
        else Tilt({});
        // Enemies may show up in waves, so the fight goes on for a second after the last one was
        // seen.
        return Now() - lastSeen > 1;
    };
    Leg("fighting around " + Describe(centre), frame, 60);
    Set(JumpButton, 0);
    return *this;
}

Pilot& Pilot::Fly(const Track& track, float from, float to, float height) {
    constexpr float SinkFor = 12; ///< units before the end, where the climb gives way to the descent
    JumpHeldUntil.reset();
    float progress = from;
    return Leg(Format("flying over the track from {} to {}", from, to), [&] {
        progress = track.Nearest(Position(), progress, progress + TrackSearch);
        const Pose ahead = track.At(progress + LeastLookAhead);
        SteerToward(ahead.Position);
        if (IsOnFoot()) {
            if (progress >= to) return true;
            Hammer(JumpButton);
        } else if (Game.State() == "Fly") {
            // Holding the button climbs and letting go sinks. With an end at 100 and a height of
            // 4, the player is kept about 4 units above the track until 88, and sinks from there.
            const bool climb = progress < to - SinkFor && Position().y < track.At(progress).Position.y + height;
            Set(JumpButton, climb ? 1 : 0);
        } else {
            Hammer(JumpButton);
        }
        return false;
    });
}

Pilot& Pilot::LightDash(Vector3 firstRing) {
    RunUntil(firstRing, [&] {
        if (LevelDistanceTo(firstRing) < LightDashDistance) Hammer(LightDashButton);
        return Game.State() == "LightDash";
    });
    // The hammering may have stopped on a press, which would otherwise stay down.
    Set(LightDashButton, 0);
    return Leg("dashing along rings", [&] { return Game.State() != "LightDash"; });
}

Pilot& Pilot::Tap(std::string_view button) {
    if (!Failure.empty()) return *this;
    Game.Press(button);
    // The press went past Set, so the remembered value is stale. Kept, a 1 in it would make the
    // next Set to 1 do nothing.
    Held.erase(std::string(button));
    return *this;
}

Pilot& Pilot::Await(Name state) {
    Tilt({});
    return Leg("waiting for the state " + state.Text(), [&] { return Game.State() == state; });
}

Pilot& Pilot::Await(const Condition& isDone) {
    Tilt({});
    return Leg("waiting", isDone);
}

Pilot& Pilot::Wait(float seconds) {
    // The end is fixed when the wait begins. Leg's default limit of 20 seconds still applies, so a
    // longer wait counts as stuck.
    return Await([end = Now() + seconds] { return Now() >= end; });
}

Pilot& Pilot::Leg(std::string_view description, const Condition& frame, float seconds) {
    if (!Failure.empty()) return *this;
    ++LegsPlayed;
    const Name scene = Scenes().ActiveScene();
    const auto hasLeft = [&] { return Scenes().ActiveScene() != scene || !FindComponent<PlayerCamera>(); };
    const auto isOver = [&] {
        if (JumpHeldUntil && Now() >= *JumpHeldUntil) {
            JumpHeldUntil.reset();
            Set(JumpButton, 0);
        }
        // The order matters: after a change of scene, neither the player nor the leg's own
        // condition is asked any more.
        return hasLeft() || Game.Player().IsDead || frame();
    };
    const bool isInTime = Game.RunUntil(isOver, seconds);
    // Leaving the scene is a success even if the condition never held. Otherwise a leg that ended
    // in time with a dead player died, and one that ran out of time got stuck.
    if (!hasLeft() && (!isInTime || Game.Player().IsDead)) {
        Failure = Format("{} in leg {}, {}: {}", isInTime ? "Died" : "Stuck", LegsPlayed, description, Whereabouts());
    }
    return *this;
}

void Pilot::SteerToward(Vector3 place) {
    const Vector3 way = Normalized((place - Position()).WithY(0));
    if (Game.Player().Is(PlayerBase::Prefab::varko_fast)) {
        // The stick turns this form like a wheel, whatever the camera does.
        return Tilt({Clamp(Dot(way, Game.Player().Right()) * WheelGain, -1.0f, 1.0f), 1});
    }
    Tilt(TiltToward(place - Position(), Game.TheCamera().Forward()));
}

void Pilot::Tilt(Vector2 stick) {
    Set("Left Stick X", Round(stick.x * StickSteps) / StickSteps);
    Set("Left Stick Y", Round(stick.y * StickSteps) / StickSteps);
}

void Pilot::Set(std::string_view input, float value) {
    const auto [held, isNew] = Held.try_emplace(std::string(input), value);
    // The new value is stored in any case. A first setting is passed on even though the exchange
    // finds it equal, so an initial 0 reaches the game too.
    if (std::exchange(held->second, value) != value || isNew) Game.Hold(input, value);
}

std::string Pilot::Whereabouts() const {
    return Format("{} at {} after {:.1f} s, state {}, velocity {}", Scenes().ActiveScene().Text(), Describe(Position()),
                  Attempt().time, Game.State().Text(), Describe(Game.Velocity()));
}

testing::AssertionResult Pilot::Outcome() const {
    return Failure.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << Failure;
}

} // namespace game
