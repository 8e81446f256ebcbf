/*
 * Throws the player from the launch point and steers the flight step by step until it lands or
 * hits a wall. A contact fixes the flight mode, then Launch hands the player to StateSpring, whose
 * start places and aims them. Each step flies straight while the timer runs and otherwise goes
 * through FlyArc, which reads the mode to decide how much control the player has.
 */
#include "game/objects/launchers/Spring.h"

#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float FarTarget = 25;

// The upward share of the direction from which a launch counts as steep.
constexpr float SteepAtTarget = 0.5f;
constexpr float SteepAlongAxis = 0.75f;

} // namespace

ENGINE_REGISTER(Spring);

void Spring::Register(ClassTable<Spring>& table) {
    table.Base<AimedLauncher>();
    table.Field("SpringMode", &Spring::SpringMode);
    table.ReadOnly("LaunchAnimMode", &Spring::LaunchAnimMode);
    table.Method("StateSpringStart", &Spring::StateSpringStart);
}

Vector3 Spring::Direction(const SceneObject& from) const {
    if (!HasTarget()) return Forward();
    const Vector3 toTarget = Normalized(TargetPosition - from.Position());
    // FixedLanding only ever raises the aim. With toTarget.y at 0.2 and Forward().y at 0.6, the
    // height becomes 0.6 and normalizing brings it to about 0.52, so the heading stays on the
    // target.
    return SpringMode == Mode::FixedTarget ? toTarget : Normalized(toTarget.WithY(Max(toTarget.y, Forward().y)));
}

Spring::FlightMode Spring::ChooseMode() const {
    using enum FlightMode;
    // The rise is the sine of the launch angle, so 0.5 stands for 30 degrees and 0.75 for about
    // 49.
    const float rise = Direction(LaunchPoint()).y;
    if (!HasTarget()) return rise < SteepAlongAxis || UseTimerToExit ? spring_b : spring_c;
    if (Distance(LaunchPoint().Position(), TargetPosition) < FarTarget)
        return rise < SteepAtTarget ? spring_b : spring_c;
    return UseTimerToRelease ? spring_b : spring_a;
}

void Spring::OnVolumeEnter(Collider& other) {
    const auto player = Arrival(other);
    if (!player) return;
    // Chosen before Launch, because the flight steps read the mode of this contact.
    LaunchAnimMode = ChooseMode();
    Launch(*player, STATE(*this, StateSpring));
}

void Spring::StateSpringStart() {
    Rider().SetState("Spring");
    const SceneObject& point = LaunchPoint();
    StartFrom(point.Position() - point.Up() * PlayerBase::StandingHeight, Direction(point), Flight::LeaningPitch);
}

void Spring::StateSpring() {
    Rider().SetState("Spring");
    if (IsFlyingStraight()) {
        Arc.Animate(true);
        Arc.TurnMesh(Arc.Aimed(Flight::HeadFirstPitch));
        Arc.Move();
        Arc.FlyLocked(0);
    } else {
        FlyArc();
    }
    FinishStep();
}

bool Spring::IsReleased() const {
    // With UseTimerToExit the arc starts at once but stays locked until Timer; with
    // UseTimerToRelease alone the arc starts at Timer, so release comes with its first step.
    return LaunchAnimMode == FlightMode::spring_b && (UseTimerToExit || UseTimerToRelease) && !AlwaysLocked &&
           RideTime() >= Timer;
}

void Spring::FlyArc() {
    const float climb = Arc.Climb();
    const bool isSteep = LaunchAnimMode == FlightMode::spring_c;
    // A steep flight levels the mesh at the same climb speed at which its animation changes; the
    // others level it as soon as they stop climbing.
    const bool isHeadFirst = isSteep ? climb > Flight::SinkingSpeed : climb >= 0;
    Arc.Animate(climb > Flight::SinkingSpeed);
    Arc.TurnMesh(isHeadFirst ? Arc.Aimed(Flight::HeadFirstPitch) : Arc.Level());

    if (IsReleased()) {
        if (!UseTimerToRelease) Arc.CapSpeed();
        Arc.FlyReleased();
    } else if (!isSteep || AlwaysLocked) {
        Arc.FlyLocked(Flight::ArcGravity);
    } else if (climb > 0) {
        Arc.FlyLocked(Flight::FreeGravity);
    } else {
        Rider().PoseMesh();
        Arc.FlyFree();
    }
}

} // namespace game
