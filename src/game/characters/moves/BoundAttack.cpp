/*
 * Moves a character through a bound attack: a dive at a fixed speed, then a bounce that rises,
 * uncurls and falls. StartBoundAttack begins the dive, and StepBoundAttack runs Dive or RideBounce
 * according to BoundState. Both work on AirMotionVelocity, which the step then gives to the body.
 */
#include "game/characters/CharacterBase.h"

#include "game/characters/moves/BoundTuning.h"
#include "game/core/audio/Sounds.h"

namespace game {
namespace {

constexpr float DiveVolume = 0.35f;

// Units per second.
constexpr float DiveForce = 20;
constexpr float BounceForce = 10;
constexpr float UncurlSpeed = 0.25f; ///< the rise under which the ball opens, and the fall at which it has

} // namespace

bool CharacterBase::IsDiving() const { return PlayerState == "BoundAttack" && BoundState == BoundPhase::Diving; }

bool CharacterBase::IsCurledInBound() const {
    return IsDiving() || (PlayerState == "BoundAttack" && AirMotionVelocity.y > -UncurlSpeed);
}

void CharacterBase::StartBoundAttack() {
    PlayerState = "BoundAttack";
    AirMotionVelocity = Velocity();
    StartDive();
}

void CharacterBase::StartDive() {
    BoundState = BoundPhase::Diving;
    PlayOn(*Audio, BoundStart, DiveVolume);
}

void CharacterBase::StepBoundAttack(const BoundTuning& bound) {
    PlayerState = "BoundAttack";
    PoseMesh();
    TurnUpright();
    CarryForward();
    if (BoundState == BoundPhase::Diving) Dive(bound);
    else RideBounce(bound);
    SetVelocity(AirMotionVelocity);
    DoWallNormal();
}

void CharacterBase::Dive(const BoundTuning& bound) {
    PlayAnimation("Rolling", "On Roll");
    // Overwritten on each step, so the dive neither speeds up nor slows down.
    AirMotionVelocity.y = bound.c_boundjump_jmp;
    const bool strikesGround = IsGrounded();
    if (strikesGround) {
        BoundState = BoundPhase::Bouncing;
        BoundTime = Now();
        OnBounce();
    }
    // The wider hit lands once, on the step that strikes the ground, since the next step already
    // goes to RideBounce.
    AttackSphere_Dir(Position(), bound.Radius * (strikesGround ? 2.0f : 1.0f), DiveForce, bound.c_boundattack_damage);
}

void CharacterBase::RideBounce(const BoundTuning& bound) {
    const bool isRising = Since(BoundTime) <= bound.RiseTime;
    const bool isCurled = isRising || AirMotionVelocity.y >= UncurlSpeed;
    if (isCurled) PlayAnimation("Rolling", "On Roll");
    else PlayAnimation("Falling", "On Fall");
    if (bound.StrikesToTheTop ? isCurled : isRising) {
        AttackSphere_Dir(Position(), bound.Radius, BounceForce, bound.c_boundattack_damage);
    }

    if (isRising) {
        // Set again on each step of the rise, so the gravity applied below does not add up until
        // RiseTime has passed.
        AirMotionVelocity.y = BoundHeight;
        CurSpeed = Min(CurSpeed, bound.FastestBounce);
    } else {
        // Landing is checked only after the rise, as the ground just struck would otherwise end
        // the bounce at once.
        LandOnWalkableGround();
    }
    ApplyGravity();
}

} // namespace game
