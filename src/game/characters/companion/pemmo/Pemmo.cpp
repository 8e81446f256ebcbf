/*
 * Turns the buttons into Pemmo's moves and runs the moves as states. ReadInput picks a state from
 * the buttons and the present PlayerState; its Start function sets timers and flags, its main
 * function then runs step by step until it enters another state, and an End function, where there
 * is one, clears up. The gauge allows and tires a flight through HUD->ActionDisplay, while
 * FlyReleasedKey and CanRegenFly tell the gauge's rule how to drain and refill. Bombs are made and
 * armed here, then steer and burst by themselves.
 */
#include "game/characters/companion/pemmo/Pemmo.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/companion/pemmo/PemmoEffects.h"
#include "game/characters/companion/pemmo/PemmoTuning.h"
#include "game/characters/companion/shots/RingBombs.h"
#include "game/core/audio/Sounds.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Pemmo_Lua;

namespace {

const CharacterTraits PemmoTraits{
    .c_player_name = "pemmo",
    .c_player_name_short = "pm",
    .Tuning = Movement,
    .States = {"Fly", "TailSwipe", "AerialTailSwipe", "DummyRingBomb", "RainbowRing"},
    .Snapped = {"TailSwipe", "DummyRingBomb", "Hurt"},
    .WeakAttacks = {"Jump"},
    .StrongAttacks = {"TailSwipe", "AerialTailSwipe"},
    .IdleCount = 2,
};

// Seconds.
constexpr float LongPress = 0.25f;     ///< X held this long aims
// Between bombs of one flight; the first goes at once, since CanAirThrow is set whenever he is not
// flying.
constexpr float AirThrowSpacing = 0.3f;
constexpr float SwipeSteerLock = 0.15f;
constexpr float SwipeLength = 0.35f;
constexpr float QuickHold = 0.15f;     ///< a quick bomb leaves the hand after this
constexpr float AimedHold = 0.4f;      ///< an aimed one no sooner than this
constexpr float Rearm = 0.45f;         ///< after an aimed throw, before X readies another
// Counted from the throw. It outlasts Rearm by 0.1 s, and in that gap a held X readies the next
// aimed bomb.
constexpr float ThrowRecover = 0.55f;

// Units per second, and their squares.
constexpr float ClimbCap = 5, SinkCap = -25;
constexpr float SwipePush = 20;        ///< on top of the run
constexpr float SwipeBounce = 12;
constexpr float SwipeRadius = 1.3f;
constexpr float WhirrSpeed = c_run_speed_max - 2;

// Impulses on the bomb.
constexpr float GroundThrow = 600, AirThrowForce = 300, TiredThrowForce = 150;

// Units: the grip behind the hand.
constexpr float Grip = 0.3f;

// Voice groups.
constexpr int TiredVoice = 5, ThrowVoice = 6, FlyVoice = 7;

} // namespace

ENGINE_REGISTER(Pemmo);

void Pemmo::Register(ClassTable<Pemmo>& table) {
    table.Base<Character>();
    table.Field("PemmoEffects", &Pemmo::PemmoEffects);
    table.Field("HandPoint", &Pemmo::HandPoint);
    table.Field("HandItem", &Pemmo::HandItem);
    table.Field("HandItemFX", &Pemmo::HandItemFX);
    table.Field("TiredFlySound", &Pemmo::TiredFlySound);
    table.Field("TailSwipeSound", &Pemmo::TailSwipeSound);
    table.Field("BombThrowSound", &Pemmo::BombThrowSound);
    table.Field("BombSnipeSound", &Pemmo::BombSnipeSound);
    table.Field("flySource", &Pemmo::flySource);
    table.ReadOnly("CanRegenFly", &Pemmo::CanRegenFly);
    table.ReadOnly("CanAirThrow", &Pemmo::CanAirThrow);
    table.ReadOnly("AttackState", &Pemmo::AttackState);
    table.ReadOnly("DRBState", &Pemmo::DRBState);
    table.ReadOnly("DRSnipe", &Pemmo::DRSnipe);
    table.ReadOnly("FlyReleasedKey", &Pemmo::FlyReleasedKey);
    table.ReadOnly("FlyingTired", &Pemmo::FlyingTired);
    table.ReadOnly("ThrowItem", [](const Pemmo& self) { return self.ThrowItem.Item; });
    table.Method("StateFlyStart", &Pemmo::StateFlyStart);
    table.Method("StateFlyEnd", &Pemmo::StateFlyEnd);
    table.Method("StateTailSwipeStart", &Pemmo::StateTailSwipeStart);
    table.Method("StateAerialTailSwipeStart", &Pemmo::StateAerialTailSwipeStart);
    table.Method("StateDummyRingBombStart", &Pemmo::StateDummyRingBombStart);
    table.Method("StateDummyRingBombEnd", &Pemmo::StateDummyRingBombEnd);
}

Pemmo::Pemmo() : Character(PemmoTraits) { PlayerPrefab = Prefab::pemmo; }

void Pemmo::OnCreated() {
    Character::OnCreated();
    PlayerManager->pemmo = *this;
}

void Pemmo::SetUIGauge() { HUD->OpenGauge(GaugeModule, c_gauge_max, c_gauge_heal, c_gauge_heal_delay); }

// Keeps the target fresh for AirThrow; a throw from the ground looks for its own in ThrowFromHand.
void Pemmo::UpdateTarget() {
    if (PlayerState == "Fly") HomingTarget = FindHomingTarget(true);
}

// The base goes first, so that the flight's limit of 17 replaces whatever it chose.
void Pemmo::UpdateSpeedLimit() {
    Character::UpdateSpeedLimit();
    if (PlayerState == "Fly") MaximumSpeed = c_flight_speed_max;
}

// ---- The frame

void Pemmo::FrameTick() {
    Character::FrameTick();
    UpdateFlySound();
}

// An air swipe clears CanRegenFly, and it stays clear through the fall until he lands or something
// locks his controls.
void Pemmo::UpdatePowers() {
    if (!CanRegenFly && (IsGrounded() || LockControls)) CanRegenFly = true;
}

// PlayedFlySource marks that the whirr has had its start: the volume jumps to full once, and
// FadeVolume works on it from then on. Leaving flight or the fast run clears the mark, so the next
// start is loud again.
void Pemmo::UpdateFlySound() {
    if (!flySource) return;
    if (PlayerState == "Fly" || (PlayerState == "Ground" && CurSpeed >= WhirrSpeed)) {
        if (!std::exchange(PlayedFlySource, true)) {
            flySource->Volume = 1;
            if (!flySource->IsPlaying()) flySource->Play();
        }
        FadeVolume(*flySource, 0, 1);
    } else {
        PlayedFlySource = false;
        FadeVolume(*flySource, 0, 5);
    }
}

// ---- Button map: each test sees the state that the tests before it have left.

void Pemmo::ReadInput(const GameInput& input) {
    // HoldTime follows the clock while X is up, so Since(HoldTime) is the length of the present
    // press. AttackState starts at 0, so an X already down at the first reading does nothing until
    // it has been let go.
    if (!input.XButton.Holding) HoldTime = Now();
    else if (AttackState == 1) AttackState = 2;
    if (PlayerState == "Ground") ReadGroundInput(input);
    // Reset after the ground test, because the frame of release must still see 2 there. After a
    // tap of 0.1 s, HoldTime has just been set to now, the measured press is 0, and the Released
    // branch throws a quick bomb.
    if (!input.XButton.Holding) AttackState = 1;

    ReadAirInput(input);
    if (PlayerState == "Fly") ReadFlightInput(input);
    else CanAirThrow = true;

    // Start is called directly, not through Enter, so StateDummyRingBombEnd does not run and the
    // aim is not ended between the two bombs.
    if (PlayerState == "DummyRingBomb" && DRSnipe && DRBState == 1 && Since(DRBTimer) > Rearm &&
        input.XButton.Holding) {
        DRBState = 0;
        StateDummyRingBombStart();
    }
    if (PlayerState == "TailSwipe" && input.AButton.Pressed) Enter(STATE(*this, StateJump));
}

// Every test runs on what the state was on entry: a later change replaces an earlier one.
void Pemmo::ReadGroundInput(const GameInput& input) {
    if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
    if (input.BButton.Pressed && ShouldAlignOrFall(false) && !IsSinking) Enter(STATE(*this, StateTailSwipe));
    if (AttackState != 2 || IsOnWall || IsSinking) return;
    if (Since(HoldTime) > LongPress) {
        DRSnipe = true;
        Enter(STATE(*this, StateDummyRingBomb));
        if (Camera) Camera->ChangeState(PlayerCamera::State::FirstPerson);
    } else if (input.XButton.Released) {
        DRSnipe = false;
        Enter(STATE(*this, StateDummyRingBomb));
    }
}

// From a jump, flight also waits for ReleasedKey, while a swipe does not. With A and B pressed
// together, the swipe is entered last and replaces the flight.
void Pemmo::ReadAirInput(const GameInput& input) {
    const bool isLaunched = PlayerState.IsAnyOf("Spring", "WideSpring", "JumpPanel", "RainbowRing");
    if (isLaunched && LockControls) return;
    const bool mayFly = (PlayerState == "Jump" && ReleasedKey) || isLaunched || PlayerState.IsAnyOf("Air", "SlowFall");
    const bool maySwipe = isLaunched || PlayerState.IsAnyOf("Jump", "Air", "SlowFall");
    if (mayFly && HUD->ActionDisplay != 0 && input.AButton.Pressed) Enter(STATE(*this, StateFly));
    if (maySwipe && input.BButton.Pressed) {
        CanRegenFly = false;
        Enter(STATE(*this, StateAerialTailSwipe));
    }
}

void Pemmo::ReadFlightInput(const GameInput& input) {
    FlyReleasedKey = FlyingTired || !input.AButton.Holding;
    // The swipe shares the bombs' wait: after an air throw, B too is ignored for 0.3 s.
    const bool isReady = CanAirThrow || Since(AirThrowTime) > AirThrowSpacing;
    if (input.XButton.Pressed && isReady) AirThrow();
    if (input.BButton.Pressed && isReady) {
        CanRegenFly = false;
        Enter(STATE(*this, StateAerialTailSwipe));
    }
}

// ---- Flight

void Pemmo::StateFlyStart() {
    PlayerState = "Fly";
    Shout(FlyVoice);
    FlyReleasedKey = false;
    FlyingTired = false;
    if (PemmoEffects) PemmoEffects->CreateFlyFX();
    AirMotionVelocity = Velocity();
}

// Climbs or sinks by 17 units per second squared, up to 5 upwards or 25 downwards. From a fall of
// 10, holding A takes 15 / 17, about 0.9 s, to reach the full climb; a rise of 12 is cut to 5 at
// once. An empty gauge does not end the flight, it makes him sink until he lands.
void Pemmo::StateFly() {
    PlayerState = "Fly";
    if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
    PoseMesh();
    TurnUpright();
    if (FlyReleasedKey) AirMotionVelocity.y = Max(SinkCap, AirMotionVelocity.y - c_flight_acc * StepLength);
    else AirMotionVelocity.y = Min(ClimbCap, AirMotionVelocity.y + c_flight_acc * StepLength);

    // FlyingTired lets this happen once a flight. The sinking follows when ReadFlightInput next
    // turns it into FlyReleasedKey.
    if (HUD->ActionDisplay <= 0 && !FlyingTired) {
        FlyingTired = true;
        PlaySound(TiredFlySound);
        Shout(TiredVoice);
    }
    PlayAnimation(FlyingTired ? "Fly Tired" : "Fly", "On Fly");
    SetVelocity(AirMotionVelocity);
    if (IsGrounded()) Land();
}

void Pemmo::StateFlyEnd() { Animator->SetTrigger("Additive Idle"); }

// ---- Tail swipes

bool Pemmo::Swipe() {
    // The push grows with his pace: 20 from a stand, 36.5 at a run of 16.5.
    return AttackSphere(Position() + Up() * 0.25f, SwipeRadius, Forward() * (CurSpeed + SwipePush), 1);
}

void Pemmo::StateTailSwipeStart() {
    PlayerState = "TailSwipe";
    if (Audio) Audio->PlayOneShot(TailSwipeSound, 0.5f);
    PlayerVoice->PlayRandom({1, 6, 7}, true);
    SwipeTimer = Now();
    if (PemmoEffects) PemmoEffects->CreateTailSwipeFX();
}

// Swipe runs at every step, so things that come within reach during the 0.35 s can be struck too.
// The controls are locked for the first 0.15 s of it.
void Pemmo::StateTailSwipe() {
    PlayerState = "TailSwipe";
    PlayAnimation("Tail Swipe", "On Swipe");
    LockControls = Since(SwipeTimer) < SwipeSteerLock;
    PoseMesh();
    AlignToGround();
    MoveAlongGround();
    Swipe();
    if (!IsGrounded() || ShouldAlignOrFall(true)) Enter(STATE(*this, StateAir));
    if (Since(SwipeTimer) > SwipeLength) Enter(STATE(*this, StateGround));
}

void Pemmo::StateAerialTailSwipeStart() {
    PlayerState = "AerialTailSwipe";
    if (Audio) Audio->PlayOneShot(TailSwipeSound, 0.5f);
    PlayerVoice->PlayRandom({1, 6, 7}, true);
    AirSwipeTimer = Now();
    if (PemmoEffects) PemmoEffects->CreateTailSwipeFX();
    AirMotionVelocity = Velocity();
}

void Pemmo::StateAerialTailSwipe() {
    PlayerState = "AerialTailSwipe";
    PlayAnimation("Air Tail Swipe", "On Air Swipe");
    if (CanSteerInAir()) AirMotionVelocity = (Forward() * CurSpeed).WithY(AirMotionVelocity.y);
    ApplyGravity();
    // A touch replaces the whole velocity, forward speed included, and comes after gravity so that
    // the full 12 stands for this step. If he can steer, the next step puts the forward speed back
    // from CurSpeed.
    if (Swipe()) AirMotionVelocity = Vector3::Up * SwipeBounce;
    Fly();
    LandOnWalkableGround();
    // A swipe out of flight does not lead back into it: flying again takes a new press of A and
    // some gauge.
    if (Since(AirSwipeTimer) > SwipeLength) Enter(STATE(*this, StateAir));
}

// ---- Ring bombs

void Pemmo::Arm(Ref<SceneObject> bomb, Ref<SceneObject> target) const {
    if (!bomb) return;
    const auto component = bomb->GetComponent<DummyRingBomb>();
    if (!component) return;
    // Filled in before the component is enabled, so that it starts with its owner and target
    // known.
    component->Player = Object();
    component->ClosestTarget = target;
    component->SetEnabled(true);
}

// Makes its own bomb at the hand instead of going through ThrowItem, and he stays in flight
// meanwhile.
void Pemmo::AirThrow() {
    CanAirThrow = false;
    Animator->SetTrigger("On Air Bomb Throw");
    AirThrowTime = Now();
    PlaySound(BombThrowSound);
    PlayerVoice->PlayRandom(ThrowVoice, true, false);
    const Ref<SceneObject> bomb = HandItem ? Instantiate(HandItem, HandPoint->Position(), {}) : nullptr;
    if (!bomb) return;
    IgnoreCollisions(Object(), *bomb);
    if (const auto body = bomb->GetComponent<RigidBody>()) {
        // A kinematic body ignores forces, so this must come before the impulse.
        body->SetKinematic(false);
        body->AddForce(Forward() * (FlyingTired ? TiredThrowForce : AirThrowForce), ForceMode::Impulse);
    }
    Arm(bomb, HomingTarget);
    Instantiate(HandItemFX, bomb->Position(), bomb->Rotation());
    ThrowItem.Item = nullptr;
}

void Pemmo::StateDummyRingBombStart() {
    PlayerState = "DummyRingBomb";
    if (DRSnipe) {
        PlayAnimation("Snipe Charge", "On Snipe Charge");
        HUD->UseCrosshair(false);
    } else {
        PlaySound(BombThrowSound);
        Shout(ThrowVoice);
    }
    DRBTimer = Now();
    DRBState = 0;
    ThrowItem.Take(HandItem, *HandPoint, Grip, HandPoint->Rotation());
    if (!ThrowItem.Item) return;
    ThrowItem.Item->SetPosition(ThrowItem.Item->Position() + Vector3::Up * 0.3f);
    IgnoreCollisions(Object(), *ThrowItem.Item);
    Instantiate(HandItemFX, ThrowItem.Item->Position(), ThrowItem.Item->Rotation());
}

void Pemmo::StateDummyRingBomb() {
    PlayerState = "DummyRingBomb";
    if (!DRSnipe) PlayAnimation("Bomb Throw", "On Bomb Throw");
    LockControls = true;
    CurSpeed = 0;
    AlignToGround();
    SetVelocity(Vector3::Zero);
    PoseMesh();

    if (DRBState == 1) {
        if (Since(DRBTimer) > ThrowRecover) Enter(STATE(*this, StateGround));
        return;
    }
    const float held = Since(DRBTimer);
    if (DRSnipe) {
        FirstPersonAim::TurnToView(*this, c_rotation_speed);
        // Letting go early does not cancel: X released at 0.2 s still throws once 0.4 s has
        // passed. While X is held, the aim has no time limit here.
        if (held > AimedHold && !Controls().XButton.Holding) {
            PlayAnimation("Snipe Throw", "On Snipe Throw");
            PlaySound(BombSnipeSound);
            Shout(ThrowVoice);
            HUD->UseCrosshair(true);
            ThrowFromHand();
            return;
        }
        HoldBomb();
    } else if (held <= QuickHold) {
        HoldBomb();
    } else {
        ThrowFromHand();
    }
}

void Pemmo::HoldBomb() { ThrowItem.Keep(*HandPoint, Grip, Rotation()); }

// An aimed bomb goes where the camera looks and homes on nothing; a quick one leaves along his own
// heading with the target found at this moment. Restarting the timer and setting DRBState to 1
// switches StateDummyRingBomb from holding to recovering.
void Pemmo::ThrowFromHand() {
    const Vector3 forward = DRSnipe && Camera ? Camera->Forward() : Forward();
    const Ref<SceneObject> target = DRSnipe ? nullptr : FindHomingTarget(true);
    Arm(ThrowItem.Throw(forward, forward * GroundThrow), target);
    DRBTimer = Now();
    DRBState = 1;
}

// Whatever is still in the hand goes with the move, so that no bomb is left hanging where it was dropped.
void Pemmo::StateDummyRingBombEnd() {
    ThrowItem.Drop();
    FirstPersonAim::End(*this);
}

} // namespace game
