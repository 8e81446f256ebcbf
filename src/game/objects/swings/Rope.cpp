/*
 * Dips a cord under a character who enters its trigger, then throws him up with one of three
 * strengths. Two things run side by side from the catch: the routine Charge() lowers `Point` and
 * then calls Throw(), while StateRope() keeps the rider on `Point` until `IsThrown` sends it to
 * Fly() instead. From the throw on, BounceBack() moves the cord and the rider flies without it.
 * UpdateMesh() draws the cord through wherever `Point` is, so the routines need to move only that
 * object.
 */
#include "game/objects/swings/Rope.h"

#include "engine/Physics.h"
#include "game/core/audio/Sounds.h"
#include "game/objects/swings/TubeRenderer.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

// Units.
constexpr float RestSag = 0.25f;
constexpr float ChargeSag = 2;     ///< below the rest position
constexpr float Overshoot = 2.25f; ///< above it
constexpr float CordRadius = 0.0625f;

constexpr float ChargeTime = 0.25f; ///< seconds
constexpr int CordSides = 6;
constexpr int MiddleKnot = 2;
constexpr int Strengths = 3;

} // namespace

ENGINE_REGISTER(Rope);

void Rope::Register(ClassTable<Rope>& table) {
    table.Base<Gimmick>();
    table.Field("Position", &Rope::Position);
    table.Field("SpeedLow", &Rope::SpeedLow);
    table.Field("SpeedMedium", &Rope::SpeedMedium);
    table.Field("SpeedHigh", &Rope::SpeedHigh);
    table.Field("TimeLow", &Rope::TimeLow);
    table.Field("TimeMedium", &Rope::TimeMedium);
    table.Field("TimeHigh", &Rope::TimeHigh);
    table.Field("Point", &Rope::Point);
    table.Field("NearEnd", &Rope::NearEnd);
    table.Field("FarEnd", &Rope::FarEnd);
    table.Field("Collider", &Rope::Collider);
    table.Field("TubeRenderer", &Rope::TubeRenderer);
    table.Field("Audio", &Rope::Audio);
    table.Field("ClipLow", &Rope::ClipLow);
    table.Field("ClipHigh", &Rope::ClipHigh);
    table.ReadOnly("Force", &Rope::Force);
    table.ReadOnly("Center", &Rope::Center);
    table.ReadOnly("ThisLength", &Rope::ThisLength);
    table.ReadOnly("Charging", &Rope::Charging);
    table.ReadOnly("StateTime", &Rope::StateTime);
    table.ReadOnly("LaunchTime", &Rope::LaunchTime);
    table.ReadOnly("LaunchSpeed", &Rope::LaunchSpeed);
    table.Method("StateRopeStart", &Rope::StateRopeStart);
}

void Rope::OnLoaded() {
    if (Position == Vector3::Zero) Position = FarEnd->Position();
    StretchToFarEnd();
    SetupSpline();
}

/// Turns the trigger along the cord, and leaves the models of the ends upright.
void Rope::StretchToFarEnd() {
    // The field `Position` hides the base class's method of that name, so the near end is read
    // through Object().
    const Vector3 nearEnd = Object().Position();
    const float span = Distance(nearEnd, Position);
    Object().LookAt(Position);
    Collider->SetSize(Collider->Size().WithZ(span));
    Collider->SetCenter(Collider->Center().WithZ(span / 2));

    const Quaternion heading = LookRotation(Forward().WithY(0));
    NearEnd->SetRotation(heading);
    FarEnd->SetPose(Position, heading * Euler(0, 180, 0));
}

void Rope::SetupSpline() {
    const Vector3 nearEnd = Object().Position();
    Center = (nearEnd + Position) / 2 + Vector3::Down * RestSag;
    Point->SetPosition(Center);
    // UpdateMesh() overwrites the knot at `MiddleKnot`, so the middle must stay third in this
    // list.
    Spline.knots = {nearEnd, nearEnd, Center, Position, Position};
    // The length is taken once, as two straight halves at rest: level ends 10 units apart give
    // about 10.01. It stays the same while the cord stretches.
    ThisLength = Distance(nearEnd, Center) + Distance(Center, Position);
}

void Rope::UpdateMesh() {
    if (!TubeRenderer) return;
    Spline.knots[MiddleKnot] = Point->Position();
    TubeRenderer->SetCord(Spline, ThisLength, CordRadius, CordSides);
    TubeRenderer->vertices.front().color = TubeRenderer->vertices.back().color = Color::Black;
}

void Rope::OnVolumeEnter(engine::Collider& other) {
    const auto player = Arrival(other);
    if (!player || !player->Is(PlayerBase::Prefab::varko_new)) return;
    // After a throw the rider may still pass through the trigger on his way up, and must not be
    // caught again; on the way down he may. A rope not yet used catches him even while he rises
    // from another one.
    const bool isPassingUp = Charging && player->GetState() == "Rope" && player->Velocity().y > 0;
    if (isPassingUp || (IsRiding() && !IsThrown)) return;
    TakeOver(*player, STATE(*this, StateRope));
    StopRoutines(); // the cord may still be bouncing from the last throw
    StartRoutine(Charge());
}

// Neither this routine nor those it starts touch the rider, so the cord finishes its movement even
// if he is taken off meanwhile.
Routine Rope::Charge() {
    const float start = Now();
    // Turns the point's forward across the cord and keeps its up square to it, which Crouch() uses
    // to stand the player on the cord.
    Point->SetRotation(LookRotation(Position - Object().Position()) * Euler(0, -90, 0));
    Charging = true;
    while (Since(start) < ChargeTime) {
        const float left = 1 - Since(start) / ChargeTime;
        // The dip is fast at first and slows toward the bottom: halfway through the time, `left`
        // is 0.5 and the cord is already 1.75 of its 2 units down.
        Point->SetPosition(Center + Vector3::Down * ChargeSag * Clamp01(1 - left * left * left));
        co_await NextStep();
    }
    if (Force == 0) Throw(SpeedLow, TimeLow, ClipLow);
    else if (Force == 1) Throw(SpeedMedium, TimeMedium, ClipLow);
    else Throw(SpeedHigh, TimeHigh, ClipHigh);
    // The strength moves on only after a throw, and nothing resets it when the rider leaves, so
    // his next visit goes on from there.
    Force = (Force + 1) % Strengths;
}

void Rope::Throw(float speed, float time, const Asset<AudioClip>& clip) {
    PlayOn(*Audio, clip);
    StartRoutine(BounceBack(speed));
    StateTime = Now();
    // With the default times the straight rise lasts 0.25 seconds, which is 3.5 units at the low
    // speed and 6 at the high one.
    LaunchTime = time / 2;
    LaunchSpeed = speed;
    IsThrown = true;
}

/// The middle shoots up, and then bounces on a floor that rises to its rest position.
Routine Rope::BounceBack(float speed) {
    constexpr float Done = 2; // the floor rises from 1 on
    const float start = Now(), ceiling = Center.y + Overshoot;
    float rise = speed;
    for (float progress = 0; progress < Done; co_await NextStep()) {
        // The bounce lasts twice the speed divided by the gravity, so a stronger throw shakes the
        // cord for longer. A speed of zero can't be divided by, and goes straight to the end.
        progress = speed > 0 ? Since(start) / speed * Flight::FreeGravity : Done;
        Vector3 place = progress < Done ? Point->Position() : Center;
        // At a progress of 1.5 the floor is one unit below the rest position.
        const float floor = Lerp(Center.y - ChargeSag, Center.y, progress - 1);
        rise -= Gravity * StepLength;
        // The step added below can carry the point past a limit. Abs() fixes the direction back
        // inward, so a point still outside on the next pass isn't turned outward again.
        if (place.y > ceiling) rise = -Abs(rise) / 2;
        else if (place.y < floor) rise = Abs(rise) / 2;
        Point->SetPosition(place.WithY(Clamp(place.y, floor, ceiling) + rise * StepLength));
    }
}

void Rope::StateRopeStart() {
    Rider().SetState("Rope");
    IsThrown = false;
    // The flight starts without speed, since the strength is not settled until the charge ends;
    // Fly() fills it in.
    Arc.Start(Rider(), Vector3::Zero, 0);
}

void Rope::StateRope() {
    PlayerBase& player = Rider();
    player.SetState("Rope");
    const bool isRisingStraight = IsThrown && Since(StateTime) < LaunchTime;
    player.LockControls = !IsThrown || isRisingStraight;
    if (IsThrown) Fly(isRisingStraight);
    else Crouch();
    player.PoseMesh();
}

void Rope::Crouch() {
    PlayerBase& player = Rider();
    player.PlayAnimation("Crouch", "On Crouch");
    player.SetPosition(Point->Position() + Point->Up() * PlayerBase::StandingHeight);
    Arc.Move();
}

void Rope::Fly(bool isRisingStraight) {
    PlayerBase& player = Rider();
    if (isRisingStraight) {
        player.CurSpeed = 0;
        // Set anew at each step, so the rise keeps its full speed until `LaunchTime` has passed.
        Arc.LaunchVelocity = Vector3::Up * LaunchSpeed;
        Arc.Move();
    } else {
        Arc.FlyFree();
    }
    Arc.Animate(Arc.LaunchVelocity.y >= 0);
    if (!isRisingStraight) Arc.LandIfGrounded();
}

} // namespace game
