/*
 * Moves a character through a glide, a climb on a wall and the hop over the wall's top. A press of
 * A starts the glide, whose steps work out speed and sink, strike enemies and look for a climbable
 * wall ahead. The climb then leads to the hop at the top edge, to the air at a side edge, to a
 * wall jump or back to the ground. The start methods set the timers and speeds that the steps
 * count on, and AirMotionVelocity carries the vertical speed from one glide step to the next.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Queries.h"
#include "game/characters/Character.h"
#include "game/core/audio/Sounds.h"
#include "game/core/input/GameInput.h"

namespace game {
namespace {

constexpr float GlideSpacing = 0.3f;    ///< seconds between the starts of two glides in one flight
constexpr float CapEasing = 0.25f;      ///< per second
constexpr float SettledSink = 2;        ///< units per second
constexpr float SinkEasing = 0.5f;      ///< per second, of a sink rate that grows
constexpr float SinkPull = 6;           ///< per second
constexpr float RisingSink = 9;         ///< units per second squared, while still rising
constexpr float GlideBounce = 6;        ///< units per second, upward off an enemy
constexpr float GlideHitRadius = 0.9f;
constexpr float GlideHitHeight = 0.5f;
constexpr float GlideRamming = 10;      ///< units per second
constexpr float GlideSoundFade = 2;     ///< per second

constexpr float ClimbSlew = 50;         ///< units per second squared
constexpr float WallGap = 0.25f;        ///< units from the wall, and below the hit
constexpr float WallRay = 0.5f;
constexpr float TopRayHeight = 0.5f;
constexpr float SideRayOffset = 0.25f;
constexpr float SteepestWall = 0.75f;   ///< the upward share of a normal beyond which a face is floor or ceiling
constexpr float SettleOnWall = 0.1f;    ///< seconds before the top can be climbed over
constexpr float WallJumpShare = 1.5f;   ///< the running speed, divided by this

constexpr float HopRise = 10;           ///< units per second
constexpr float HopSpeed = 3;           ///< units per second, forward
constexpr float HopLocked = 0.25f;      ///< seconds
constexpr float HopLanding = 0.5f;      ///< seconds before the ground ends the hop

} // namespace

const GlideTuning& Character::Glider() const {
    // Static, so that the returned reference stays valid for a character without glide numbers.
    static constexpr GlideTuning None;
    return Traits.Glide ? *Traits.Glide : None;
}

void Character::ReadGlideInput(const GameInput& input) {
    if (!input.AButton.Pressed || !HasState("Glide")) return;
    // With CanGlide set, a glide starts at once. Without it, 0.3 seconds must have passed since
    // the last start: a second press after 0.2 seconds is ignored, one after 0.35 glides again.
    if (!CanGlide && Since(GlideLockTime) <= GlideSpacing) return;
    CanGlide = false;
    GlideLockTime = Now();
    Enter(STATE(*this, StateGlide));
}

void Character::ReadWallJumpInput(const GameInput& input) {
    if (PlayerState != "Climb" || !input.AButton.Pressed) return;
    // With the stick pulled back the character turns round first, so that the jump leads away from
    // the wall. Otherwise it keeps facing the wall.
    if (input.LeftStick.Y < 0) SetRotation(LookRotation(-Forward()));
    CurSpeed = Tuning.c_run_speed_max / WallJumpShare;
    Enter(STATE(*this, StateJump));
}

// Turns true after the same quarter of a second for which StateClimbUp locks the controls.
bool Character::IsClimbUpReady() const { return PlayerState == "ClimbUp" && Since(ClimbUpTime) > HopLocked; }

void Character::UpdateGlideSound() {
    if (!GlideSources.Loop) return;
    // Comes on at full volume at once, but fades out over several ticks after the glide.
    if (PlayerState == "Glide") GlideSources.Loop->Volume = 1;
    else FadeVolume(*GlideSources.Loop, 0, GlideSoundFade);
}

void Character::StateGlideStart() {
    PlayerState = "Glide";
    Animator->SetTrigger("On Glide Start");
    if (GlideSources.WindUp) GlideSources.Start();
    // Starts at zero so that an eased sink builds up from nothing in each glide.
    GlideYGrav = 0;
    GlideSpeed = CurSpeed;
    GlideSpeedInc = Glider().c_flight_speed_max;
    AirMotionVelocity = Velocity();
    // A rise is cut off at the start, while a fall keeps its speed and is slowed by the steps that
    // follow.
    AirMotionVelocity.y = Min(AirMotionVelocity.y, 0.0f);
    SetVelocity(AirMotionVelocity);
    OnGlideBegun();
}

void Character::StateGlide() {
    const GlideTuning& glide = Glider();
    PlayerState = "Glide";
    PlayAnimation("Glide", "On Glide");

    const bool isSteered = TargetDirection != Vector3::Zero;
    // The speed cap grows only while the stick steers at full speed or above. With a maximum of 20
    // and a boost of 1.5 it eases toward 30, and back toward 20 once the stick is let go. With a
    // boost of 1 or less it stays where the start put it.
    if (glide.SpeedBoost > 1) {
        const float boost = isSteered && GlideSpeed >= glide.c_flight_speed_max ? glide.SpeedBoost : 1;
        GlideSpeedInc = Lerp(GlideSpeedInc, glide.c_flight_speed_max * boost, StepLength * CapEasing);
    }
    if (isSteered) GlideSpeed += glide.c_flight_acc * StepLength;
    else if (GlideSpeed > glide.c_flight_speed_min) GlideSpeed -= glide.c_flight_acc * StepLength;
    // The inner Max keeps the upper limit from dropping below the lower one.
    GlideSpeed = Clamp(GlideSpeed, glide.c_flight_speed_min, Max(GlideSpeedInc, glide.c_flight_speed_min));
    CurSpeed = GlideSpeed;
    CarryForward();

    // A reference, so the changes below land in AirMotionVelocity, which is then handed to the
    // body.
    float& rise = AirMotionVelocity.y;
    if (glide.SinkEases) {
        // Here the sink limit itself grows toward 2, so a fresh glide hardly drops at first.
        GlideYGrav = Lerp(GlideYGrav, SettledSink, StepLength * SinkEasing);
        rise -= GlideYGrav * StepLength;
        if (rise < -GlideYGrav) rise = Lerp(rise, -GlideYGrav, StepLength * SinkPull);
    } else {
        GlideYGrav = SettledSink;
        rise -= (rise < 0 ? SettledSink : RisingSink) * StepLength;
        // A fall faster than the limit is eased back, not cut. With steps of 0.02 seconds, a fall
        // of 10 becomes 10.04 and then about 9.08.
        if (rise < -SettledSink) rise = Lerp(rise, -SettledSink, StepLength * SinkPull);
    }
    PoseMesh();
    TurnUpright();
    SetVelocity(AirMotionVelocity);

    const Vector3 ram = Forward() * (CurSpeed + GlideRamming);
    if (JumpAttackSphere(Position() + Up() * GlideHitHeight, GlideHitRadius, ram, 1)) {
        // Set after the velocity was handed over, so the bounce shows from the next step. Without
        // an eased sink, the loss of 9 per second uses up the 6 in about two thirds of a second.
        AirMotionVelocity.y = GlideBounce;
        GlideSpeed = glide.c_flight_speed_min;
    }
    if (GlideSources.WindUp) GlideSources.Sustain();
    DoWallNormal();
    CanClimb(false);
    if (!Controls().AButton.Holding) OnGlideReleased();
    LandOnWalkableGround();
}

// Stops only the wind-up; the loop is left to UpdateGlideSound, which fades it.
void Character::StateGlideEnd() {
    if (GlideSources.WindUp) GlideSources.WindUp->Stop();
}

void Character::CanClimb(bool cannotAttach) {
    if (cannotAttach || !FrontalCollision || !HasState("Climb")) return;
    const Ref<SceneObject> wall = FrontalHit.Object();
    if (!wall || wall->Tag() != "ClimbableWall" || FrontNormal == Vector3::Zero) return;
    // Rejects faces too close to floor or ceiling: a normal leaning 45 degrees has an upward share
    // of about 0.71 and can still be climbed.
    if (Abs(FrontNormal.y) >= SteepestWall) return;
    Enter(STATE(*this, StateClimb));
}

void Character::StateClimbStart() {
    PlayerState = "Climb";
    LeftStickX = LeftStickY = 0;
    // StateClimb measures from here how long the character has been on the wall.
    ClimbUpWait = Now();
}

void Character::StateClimb() {
    PlayerState = "Climb";
    LockControls = true;
    CurSpeed = 0;
    const float fastest = Glider().c_climb_speed * Glider().ClimbShare;
    const bool isBusy = StepOnWall();
    // While StepOnWall reports that the character is busy, the eased speeds are zeroed, so
    // movement afterwards builds up again from rest.
    if (isBusy) {
        LeftStickX = LeftStickY = 0;
        PlayAnimation("Climb Bomb Set", "On Bomb Set");
    } else {
        PlayAnimation(Velocity() == Vector3::Zero ? "Climb" : "Climb Move", "On Climb");
        const Vector2 stick{Controls().LeftStick.X, Controls().LeftStick.Y};
        // The speed follows the stick at 50 units per second squared, so a top speed of 5 takes a
        // tenth of a second to reach.
        LeftStickX = MoveTowards(LeftStickX, stick.x * fastest, ClimbSlew * StepLength);
        LeftStickY = MoveTowards(LeftStickY, stick.y * fastest, ClimbSlew * StepLength);
    }

    // Taken before the body is turned to the wall, so this step's movement uses the axes it began
    // with.
    const Vector3 right = Right(), up = Up();
    PoseMesh();
    if (FrontalHit.Normal != Vector3::Zero) SetRotation(LookRotation(-FrontalHit.Normal, Vector3::Up));
    SetVelocity(right * LeftStickX + up * LeftStickY);
    if (ClimbSource) {
        const bool moves = Velocity() != Vector3::Zero && !isBusy;
        if (!moves && ClimbSource->IsPlaying()) ClimbSource->Stop();
        else if (moves && !ClimbSource->IsPlaying()) ClimbSource->Play();
    }

    // A zero normal means there is no wall to hold on to. Otherwise the body is set back from the
    // hit along its new facing, which keeps the gap constant over uneven walls.
    if (FrontalHit.Normal == Vector3::Zero) Enter(STATE(*this, StateAir));
    else SetPosition(FrontalHit.Point - up * WallGap - Forward() * WallGap);

    const LayerMask wall = FrontalCol_Mask();
    // A ray from above the body that meets nothing marks the top edge. In the first tenth of a
    // second the character only halts there, so that grabbing a wall near its top does not turn
    // straight into a hop.
    if (!Raycast(Position() + Up() * TopRayHeight, Forward(), FrontalHit, WallRay, wall)) {
        if (Since(ClimbUpWait) > SettleOnWall) Enter(STATE(*this, StateClimbUp));
        else SetVelocity(Vector3::Zero);
    }
    // Both side rays must meet the wall. Either one missing means that a side edge has been
    // reached, and the character falls off.
    const Vector3 side = Right() * SideRayOffset;
    if (!Raycast(Position() - side, Forward(), FrontalHit, WallRay, wall) ||
        !Raycast(Position() + side, Forward(), FrontalHit, WallRay, wall)) {
        Enter(STATE(*this, StateAir));
    }
    if (IsGrounded() || Abs(FrontNormal.y) > SteepestWall) Land();
}

void Character::StateClimbEnd() {
    if (ClimbSource) ClimbSource->Stop();
}

void Character::StateClimbUpStart() {
    PlayerState = "ClimbUp";
    ClimbUpTime = Now();
    ClimbUpSpd = HopSpeed;
    // Keeps the speed along the ground and replaces the vertical one with the rise.
    AirMotionVelocity = Velocity().WithY(HopRise);
    SetVelocity(AirMotionVelocity);
    PlayAnimation("Roll And Fall", "On Roll And Fall");
    PlaySound(JumpSound);
}

void Character::StateClimbUp() {
    PlayerState = "ClimbUp";
    LockControls = Since(ClimbUpTime) < HopLocked;
    CurSpeed = ClimbUpSpd;
    CarryForward();
    ApplyGravity();
    Fly();
    // Ground is ignored for the first half second, so that contact at the start does not end the
    // hop.
    if (Since(ClimbUpTime) > HopLanding && IsGrounded()) Land();
}

} // namespace game
