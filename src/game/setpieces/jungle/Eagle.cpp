/*
 * Moves the bird through a chain of phases in the physics step, while the frame step watches the
 * rider and the buttons. OnStarted measures the curve: an open one leads through StateAppear,
 * StateWait, StateTurn, StateFly and StateFlyAway, a closed one starts in StateFly and stays
 * there. OnVolumeEnter begins a carry in whatever phase the bird is in, and OnHoldExit ends it for
 * a jump, a hit or the end of the path alike. The phases write Rotation_ and PathTime, and
 * IsCarrying ties the flight to the rider's own StateHold.
 */
#include "game/setpieces/jungle/Eagle.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

using Helper::MakePlanar;

constexpr float LoopGap = 1; ///< ends closer than this make a closed loop
constexpr float ArrivalDistance = 0.25f;
constexpr float ApproachSpeed = 17;
constexpr float HangDepth = 0.75f;
constexpr float RegrabDelay = 0.5f; ///< seconds
constexpr float ReturnDelay = 2;    ///< seconds of climbing before a bird whose rider let go comes back
constexpr float DeathDelay = 2;

using enum PlayerBase::Prefab;
constexpr PlayerBase::Prefab Refused[] = {snow_board, brakkus, ironel, princess, veska, pemmo};

} // namespace

ENGINE_REGISTER(Eagle);

void Eagle::Register(ClassTable<Eagle>& table) {
    table.Base<Gimmick>();
    table.Priority(AfterPlayer);
    table.Field("TargetSpline", &Eagle::TargetSpline);
    table.Field("Speed", &Eagle::Speed);
    table.Field("LockPlayer", &Eagle::LockPlayer);
    table.Field("StateMachine", &Eagle::StateMachine);
    table.Field("_Rigidbody", &Eagle::_Rigidbody);
    table.Field("AttachTransform", &Eagle::AttachTransform);
    table.Field("Animator", &Eagle::Animator);
    table.Field("Audio", &Eagle::Audio);
    table.Field("WaitFlap", &Eagle::WaitFlap);
    table.Field("FlyFlap", &Eagle::FlyFlap);
    table.Field("FeathersFX", &Eagle::FeathersFX);
    table.Field("EagleSCollider", &Eagle::EagleSCollider);
    table.ReadOnly("EagleState", &Eagle::EagleState);
    table.ReadOnly("IsCarrying", &Eagle::IsCarrying);
    table.ReadOnly("PathTime", &Eagle::PathTime);
    table.ReadOnly("EagleMode", &Eagle::EagleMode);
    table.Method("StateWaitStart", &Eagle::StateWaitStart);
    table.Method("StateTurnStart", &Eagle::StateTurnStart);
    table.Method("StateFlyStart", &Eagle::StateFlyStart);
    table.Method("StateFlyAwayStart", &Eagle::StateFlyAwayStart);
    table.Method("StateFlyAwayEnd", &Eagle::StateFlyAwayEnd);
    table.Method("StateHoldStart", &Eagle::StateHoldStart);
    table.Method("WingFlap", &Eagle::WingFlap);
    table.Method("EagleSPCollider", &Eagle::EagleSPCollider);
}

// Asked both for the homing tag and for the grab, so that a character who cannot be carried is not
// drawn to the talons either.
bool Eagle::Refuses(const PlayerBase& player) {
    return std::ranges::any_of(Refused, [&](PlayerBase::Prefab prefab) { return player.Is(prefab); });
}

void Eagle::Go(game::StateMachine::PlayerState state) { StateMachine->ChangeState(state); }

void Eagle::OnStarted() {
    EagleSCollider->SetEnabled(true);
    Spline = BezierCurve::Find(TargetSpline.Text());
    // A curve needs two knots to have a start and an end. With fewer it counts as missing, and
    // both ticks then return at once.
    if (Spline && Spline->Knots().Count() < 2) Spline = nullptr;
    if (!Spline) return; // without a curve, it stays where it was placed
    Rotation_ = Rotation();
    const List<Knot>& knots = Spline->Knots();
    // The knots are stored relative to the curve's object; LoopGap is compared with a distance in
    // world space.
    const Vector3 first = Spline->Object().TransformPoint(knots.front().position);
    const Vector3 last = Spline->Object().TransformPoint(knots.back().position);
    if (Distance(first, last) <= LoopGap) {
        EagleMode = 0;
        // StateFly reads LastDirection to choose its speed before it works out a new one, so it
        // needs a value beforehand.
        Direction = LastDirection = Spline->GetTangent(0);
        StateMachine->Initialize(STATE(*this, StateFly));
    } else {
        EagleMode = 1;
        Animation = 1;
        TargetPosition = Spline->GetPosition(0);
        StateMachine->Initialize(STATE(*this, StateAppear));
    }
    Player = FindComponent<PlayerBase>();
}

void Eagle::MoveTo(Vector3 position) { _Rigidbody->MovePosition(position); }

void Eagle::PhysicsTick() {
    if (!Spline) return;
    StateMachine->UpdateStateMachine();
    // Applied after the state has run, so that the body turns to the heading of this step and not
    // the last.
    _Rigidbody->MoveRotation(Rotation_);
}

void Eagle::FrameTick() {
    if (!Spline) return;
    if (Player) {
        const bool hidden = Refuses(*Player) || IsCarrying || EagleState == State::FlyAway;
        // The tag is withdrawn whenever OnVolumeEnter would turn the player away, so homing does
        // not lead to a bird that cannot be grabbed.
        AttachTransform->SetTag(hidden ? "Untagged" : "HomingTarget");
    } else {
        Player = FindComponent<PlayerBase>();
    }
    if (Animator) Animator->SetInteger("Animation", Animation);

    // A rider whom a hit or anything else has taken out of the hold is no longer carried.
    if (IsCarrying && PM && (!IsRiding() || Rider().GetState() != "Hold")) {
        OnHoldExit(Rider(), true);
        return;
    }
    if (IsCarrying && PM && !GameManager::IsPaused() && Rider().GetState() == "Hold" && !LockPlayer) {
        const GameInput& input = Controls();
        PlayerBase& rider = Rider();
        if (input.AButton.Pressed) {
            // The rider's next state is chosen before the release, because OnHoldExit drops a
            // rider who is still in the hold into StateAir.
            rider.JumpOff();
            OnHoldExit(rider, true);
        } else if (input.XButton.Pressed) {
            rider.SetMachineState("StateAir");
            OnHoldExit(rider, true);
        }
    }
    if (IsCarrying && PM) {
        // Repeated on each frame of the carry, in case something has freed the body. A rider who
        // let go just above is left alone, as OnHoldExit has cleared IsCarrying.
        Rider()._Rigidbody->SetKinematic(true);
        Rider()._Rigidbody->Continuous = true;
    }
}

// Flight phases

void Eagle::StateAppear() {
    EagleState = State::Appear;
    // With a step of 0.02 seconds the bird covers 0.34 units, less than the 0.5 across the arrival
    // zone, so it cannot step over it.
    if (Distance(Position(), TargetPosition) < ArrivalDistance) Go(STATE(*this, StateWait));
    const Vector3 toward = Normalized(TargetPosition - Position());
    // Directly above or below the target there is no level direction to look along, and the old
    // heading is kept.
    if (const Vector3 level = MakePlanar(toward); level != Vector3::Zero) Rotation_ = LookRotation(level);
    MoveTo(Position() + toward * ApproachSpeed * StepLength);
}

void Eagle::StateWaitStart() { Animation = 0; }

void Eagle::StateWait() {
    EagleState = State::Wait;
    MoveTo(Position());
}

void Eagle::StateTurnStart() {
    Animation = 2;
    StartTime = Now();
    const Vector3 ahead = MakePlanar(Rotation_ * Vector3::Forward);
    const Vector3 right = LookRotation(ahead == Vector3::Zero ? Vector3::Forward : ahead) * Vector3::Right;
    // Positive when the curve sets off to the bird's right; StateTurn uses only the sign, to pick
    // the side to bank to.
    RollDirection = Dot(right, MakePlanar(Spline->GetTangent(0)));
}

void Eagle::StateTurn() {
    // Half the elapsed seconds, so the turn lasts two seconds. Forward speed grows from nothing
    // and reaches Speed at t = 0.5, one second in.
    const float t = (Now() - StartTime) * 0.5f;
    EagleState = State::Turn;
    if (t >= 1) Go(STATE(*this, StateFly));
    PathTime = Clamp01(PathTime + Lerp(0, Speed, 2 * t) / Spline->Length() * StepLength);

    const Vector3 tangent = Spline->GetTangent(PathTime);
    // The goal starts level and takes on the curve's true slope with t squared, which delays most
    // of the pitching to the end of the turn.
    const Quaternion goal = LookRotation(Slerp(MakePlanar(tangent), Normalized(tangent), t * t));
    Rotation_ = Slerp(Rotation_, goal, (7.5f * t + 2.5f) * StepLength);

    const Vector3 side = MakePlanar(Rotation_ * Vector3::Right);
    const Vector3 tilt = Normalized(RollDirection >= 0 ? Vector3::Up + side : Vector3::Up - side);
    // A short lean into the turn: 0 at the start, half at t = 0.05, full at 0.1 and gone by 0.2,
    // which is 0.4 seconds in.
    const float bank = Clamp01(1 - Abs(t - 0.1f) / 0.1f);
    Rotation_ = LookRotation(Rotation_ * Vector3::Forward, Slerp(Vector3::Up, tilt, bank));
    MoveTo(Spline->GetPosition(PathTime));
}

void Eagle::StateFlyStart() { Direction = LastDirection = Spline->GetTangent(0); }

void Eagle::StateFly() {
    EagleState = State::Fly;
    Animation = IsCarrying ? 2 : 1;
    // Climbs and closed loops are flown at three quarters, 15 for a Speed of 20. The slope is the
    // one stored by the previous step, after the flattening below.
    const float speed = LastDirection.y > 0 || EagleMode == 0 ? Speed * 0.75f : Speed;
    PathTime += speed / Spline->Length() * StepLength;
    MoveTo(Spline->GetPosition(PathTime));
    Direction = Normalized(Spline->GetTangent(PathTime));
    // A slow bird climbs with its body level. At a speed of 30 or less no upward pitch is shown,
    // at 45 half of it, from 60 all of it.
    if (Direction.y > 0) Direction = Slerp(MakePlanar(Direction), Direction, Clamp01((speed - 30) / 30));
    Rotation_ = Slerp(Rotation_, LookRotation(Direction), 20 * StepLength);
    LastDirection = Direction;
    if (Animator) Animator->SetFloat("Y Speed", Direction.y);
    // A loop takes 1 off instead of restarting at 0, so the overshoot is kept: 1.02 goes on from
    // 0.02.
    if (PathTime > 1) {
        if (EagleMode == 1) Go(STATE(*this, StateFlyAway));
        else PathTime -= 1;
    }
}

void Eagle::StateFlyAwayStart() {
    Animation = 1;
    DetachedPlayer = false;
    FlyAwayDir = Vector3::Up;
    FlyDirection = MakePlanar(Rotation_ * Vector3::Forward);
    GetBackTimer = Now();
}

void Eagle::StateFlyAway() {
    EagleState = State::FlyAway;
    // Done on the first step only; StateFlyAwayStart has cleared the flag.
    if (!DetachedPlayer) {
        if (IsCarrying && PM) {
            PlayerBase& rider = Rider();
            rider.SetMachineState("StateAir");
            OnHoldExit(rider, false);
        }
        // A bird that brought its rider to the end is finished and goes. One whose rider let go
        // early is kept, since the branch below flies it back to the start.
        if (!PlayerJumpedOff) Destroy(Object(), DeathDelay);
        DetachedPlayer = true;
    }
    if (PlayerJumpedOff && Since(GetBackTimer) >= ReturnDelay) {
        const Vector3 toward = Normalized(TargetPosition - Position());
        if (const Vector3 level = MakePlanar(toward); level != Vector3::Zero) {
            Rotation_ = Slerp(Rotation_, LookRotation(level), 5 * StepLength);
        }
        MoveTo(Position() + toward * ApproachSpeed * StepLength);
        if (Distance(Position(), TargetPosition) < ArrivalDistance) {
            PathTime = 0;
            Go(STATE(*this, StateWait));
        }
    } else {
        // Bends the flight from level towards straight up. A Speed of 20 closes a tenth of the
        // angle in a step of 0.02 seconds, while the bird moves at half speed.
        FlyDirection = Normalized(Slerp(FlyDirection, FlyAwayDir, StepLength * Speed * 0.25f));
        MoveTo(Position() + FlyDirection * Speed * StepLength * 0.5f);
    }
}

void Eagle::StateFlyAwayEnd() { PlayerJumpedOff = false; }

// Carrying

void Eagle::OnVolumeEnter(Collider& other) {
    const Ref<PlayerBase> player = GetLivingPlayer(other);
    if (!player || Refuses(*player) || IsCarrying || EagleState == State::FlyAway) return;
    IsCarrying = true;
    if (EagleState == State::Wait) Go(STATE(*this, StateTurn));
    else if (EagleState == State::Appear || EagleState == State::Turn) Go(STATE(*this, StateFly));
    // A player already labelled as held is not taken over again; only PM is set, without which
    // FrameTick and OnHoldExit would ignore the carry.
    if (player->GetState() != "Hold") TakeOver(*player, STATE(*this, StateHold));
    else PM = player->PlayerManager;
}

void Eagle::StateHoldStart() {
    PlayerBase& rider = Rider();
    rider.SetState("Hold");
    Seat(AttachTransform, {.KeepWorldPose = true, .Hold = Seating::Body::Kinematic});
    rider.Object().SetLocalPosition(Vector3::Down * HangDepth);
    rider.Object().SetLocalRotation(Quaternion::Identity);
    // Stays off until RegrabDelay after the release, or the falling rider would be caught again at
    // once.
    EagleSCollider->SetEnabled(false);
}

void Eagle::StateHold() {
    PlayerBase& rider = Rider();
    HoldRider("Hold");
    rider.PlayAnimation("Hold", "On Hold");
    rider.GeneralMeshRotation = rider.Rotation();
}

void Eagle::OnHoldExit(PlayerBase& player, bool setJumpOff) {
    // A call for anyone but the current character changes nothing.
    if (!PM || PM->Base != player) return;
    IsCarrying = false;
    // A rider let go while still in the hold (its label lost to something that named no state of its own) falls,
    // rather than go on running the hold of an eagle that no longer carries it.
    const bool isStillHeld = IsRiding();
    ReleaseRider();
    if (isStillHeld) player.SetMachineState("StateAir");
    // StateFlyAway calls this method too, with EagleState already at FlyAway, so the phase is not
    // entered a second time. A closed loop simply flies on.
    if (EagleMode == 1 && (EagleState == State::Turn || EagleState == State::Fly)) Go(STATE(*this, StateFlyAway));
    // StateFlyAway reads this on its first step to decide whether the bird is destroyed or comes
    // back.
    PlayerJumpedOff = setJumpOff;
    // Found by its name, which has to match the entry in Register.
    Invoke("EagleSPCollider", RegrabDelay);
}

void Eagle::EagleSPCollider() { EagleSCollider->SetEnabled(true); }

void Eagle::WingFlap() {
    if (Random().Range(0, 2) == 1 && FeathersFX) Instantiate(FeathersFX, Position(), Rotation());
    if (Audio) Audio->PlayOneShot(Animation != 0 ? FlyFlap : WaitFlap);
}

} // namespace game
