/*
 * Runs a creature that rises into view and breathes fire, and in its one moving mode also wanders,
 * runs and leaps. Appear starts the state machine, ToAttackState picks the next attack by
 * distance, and both attacks finish through StandBy. The states share StateEnd and StateTime as
 * deadlines, so these must be set before a state's step reads them. Flames, harm and sound start
 * in StateFireBreath and are put out together in StateFireBreathEnd.
 */
#include "game/enemies/creatures/cBiter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/GroundAlign.h"

namespace game {
namespace {

const EnemyTraits Biter{.GaugeOffset = 2,
                        .TeleportOffset = {0, 0, -1}, // behind it
                        .RoamTime = 2.5f};

enum Animations { Rising = 0, Idle = 1, Breath = 4, Sprint = 5, Crouch = 6, Airborne = 8, LandingBite = 9 };

constexpr Vector3 GentleFall = Vector3::Down * (Gravity / 2);
constexpr float RiseLength = 2.5f;
constexpr float WanderSpeed = 3;
constexpr float RunSpeed = 5;
constexpr float GroundProbe = 1;
constexpr float GiveUpDistance = 40;

constexpr float BreathRange = 9.45f;
constexpr float LeapRange = 18.9f;

constexpr float FlameDelay = 0.4f; ///< seconds into the breath
constexpr float BreathLength = 3;
constexpr float BreathRest = 5;

constexpr float CrouchLength = 1;
constexpr float LeapSpeed = 8;        ///< along forward and up, each
constexpr float LandingDelay = 0.25f; ///< before it looks for the ground
constexpr float LandingRest = 1;

} // namespace

ENGINE_REGISTER(cBiter);

void cBiter::Register(ClassTable<cBiter>& table) {
    table.Base<Enemy>();
    table.Field("CreatureMode", &cBiter::CreatureMode);
    table.Field("EnemyType", &cBiter::EnemyType);
    table.Field("FX", &cBiter::FX);
    table.Field("FireArea", &cBiter::FireArea);
    table.Field("AppearSound", &cBiter::AppearSound);
    table.Field("JumpSound", &cBiter::JumpSound);
    table.Field("BiteSound", &cBiter::BiteSound);
    table.Field("SighSound", &cBiter::SighSound);
    table.Field("FireBreathSources", &cBiter::FireBreathSources);
    table.ReadOnly("StartFire", &cBiter::StartFire);
    table.ReadOnly("Jumped", &cBiter::Jumped);
    table.ReadOnly("Landed", &cBiter::Landed);
    table.ReadOnly("StateEnd", &cBiter::StateEnd);
    table.Method("ManageFireFX", &cBiter::ManageFireFX);
    table.Method("StateAppearStart", &cBiter::StateAppearStart);
    table.Method("StateFireBreathStart", &cBiter::StateFireBreathStart);
    table.Method("StateFireBreathEnd", &cBiter::StateFireBreathEnd);
    table.Method("StateJumpAttackStart", &cBiter::StateJumpAttackStart);
}

cBiter::cBiter() : Enemy(Biter) {}

// StateAppearStart sets the deadline that StateAppear reads, so it runs before the machine is
// given that state. The slow fall lasts until StateAppear zeroes the velocity; on a wall the body
// is kinematic and hangs in place.
void cBiter::Appear() {
    _Rigidbody->SetVelocity(GentleFall);
    if (OnWall()) _Rigidbody->SetKinematic(true);
    Object().SetPose(AppearPosition, StartRotation);
    EnemyState = "Appear";
    StateAppearStart();
    StateMachine->Initialize(STATE(*this, StateAppear));
}

void cBiter::StateAppearStart() {
    Animate(Rising);
    StateEnd = Now() + RiseLength;
    PlaySound(AppearSound);
}

void cBiter::StateAppear() {
    EnemyState = "Appear";
    if (Now() <= StateEnd) return;
    _Rigidbody->SetVelocity(Vector3::Zero);
    StandBy();
}

// Finds the ground anew and replaces the velocity on each call, so the moving states call it every
// step.
void cBiter::Run(float speed) {
    const Vector3 ground = AlignToGround(Object(), 0.5f, GroundProbe);
    _Rigidbody->SetVelocity(SetMoveVel(AlongGround(Mesh->Forward(), ground) * speed));
}

// ---- Wandering and running after the player

void cBiter::StateRoam() {
    EnemyState = "Move";
    Run(WanderSpeed);
    if (Now() > StateEnd) Enter(STATE(*this, StateSearch));
}

void cBiter::ToAttackState() {
    if (!Moves()) return Enter(STATE(*this, StateFireBreath));
    if (!SubOnRangeAttack()) Enter(STATE(*this, StateFollowPlayer));
}

// At 6 units it breathes and at 12 it leaps. From 18.9 on it enters nothing and returns false, on
// which ToAttackState starts the run.
bool cBiter::SubOnRangeAttack() {
    const float distance = GetDistance();
    if (distance < BreathRange) Enter(STATE(*this, StateFireBreath));
    else if (distance < LeapRange) Enter(STATE(*this, StateJumpAttack));
    else return false;
    return true;
}

void cBiter::StateFollowPlayerStart() { Animate(Sprint); }

void cBiter::StateFollowPlayer() {
    EnemyState = "FollowPlayer";
    // The target is tested first, so the distance is asked only while there is one.
    if (!Target || GetDistance() > GiveUpDistance) {
        Target = nullptr;
        return StandBy();
    }
    Run(RunSpeed);
    TrackPlayer();
    TurnToTarget(Traits.TurnSpeed);
    SubOnRangeAttack();
}

// ---- The fire

void cBiter::StateFireBreathStart() {
    Animate(Breath);
    StateEnd = Now() + BreathLength;
    StateTime[0] = Now() + FlameDelay;
    IsResting = StartFire = false;
}

// Counted from the start, the flames light after 0.4 seconds and go out after 3; with 5 seconds of
// rest, StandBy comes after 8.
void cBiter::StateFireBreath() {
    EnemyState = "FireBreath";
    if (IsResting) {
        if (Now() > StateTime[1]) StandBy();
        return;
    }
    if (Now() > StateTime[0] && StateTime[0] < StateEnd) {
        ManageFireFX(true);
        LoopedSound{FireBreathSources}.Play();
        StartFire = true;
        // No time exceeds infinity, so the flames are lit once per breath.
        StateTime[0] = Infinity;
    }
    if (StartFire) LoopedSound{FireBreathSources}.Keep();
    if (Now() <= StateEnd) return;
    StateTime[1] = Now() + BreathRest;
    IsResting = true;
    Animate(Idle);
    // The rest belongs to the same state, so the fire has to be put out here and not only when the
    // state is left.
    StateFireBreathEnd();
}

void cBiter::StateFireBreathEnd() {
    ManageFireFX(false);
    LoopedSound{FireBreathSources}.Stop();
    StartFire = false;
}

void cBiter::ManageFireFX(bool play) {
    for (const Ref<ParticleSystem>& flame : FX) {
        play ? flame->Play() : flame->Stop();
        FireArea->SetActive(play);
    }
}

// ---- The leap

void cBiter::StateJumpAttackStart() {
    Animate(Crouch);
    StateTime[0] = Now() + CrouchLength;
    Jumped = Landed = false;
    PlaySound(SighSound);
}

// StateTime[0] serves three stages in turn: the end of the crouch, the first look for ground and
// the end of the rest. Jumped and Landed tell which one is running.
void cBiter::StateJumpAttack() {
    EnemyState = "JumpAttack";
    if (Now() <= StateTime[0]) return;
    if (!Jumped) {
        // Equal parts forward and up make a leap at 45 degrees to the mesh's own floor, at about
        // 11.3 units per second.
        _Rigidbody->SetVelocity((Mesh->Forward() + Mesh->Up()) * LeapSpeed);
        Animate(Airborne);
        PlaySound(JumpSound);
        Jumped = true;
        // Without this wait, the ground it has just left could be found by the probe and taken for
        // a landing.
        StateTime[0] = Now() + LandingDelay;
    } else if (!Landed) {
        if (AlignToGround(Object(), 0.5f, GroundProbe, Collision_Mask()) == Vector3::Zero) return;
        Animate(LandingBite);
        PlaySound(BiteSound);
        Landed = true;
        StateTime[0] = Now() + LandingRest;
    } else {
        StandBy();
    }
}

} // namespace game
