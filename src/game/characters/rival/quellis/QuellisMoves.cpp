/*
 * Runs the moves that spend the psychic gauge outside of holding and throwing: riding a crate,
 * setting off a mark sphere, hovering, dashing, diving and firing a ball. Each move is a state
 * with a Start method that stamps a time and resets its flags, a step method that compares the
 * time passed with the constants below, and for some an End method that undoes what must not
 * outlast the state. Two moves pay at a single moment here, while the drain of hovering, dashing
 * and riding is in the gauge rules, which go by state name. The smash off a crate borrows Hold and
 * DoPsychoThrow from the psychokinesis code.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/rival/quellis/Quellis.h"
#include "game/characters/rival/quellis/QuellisEffects.h"
#include "game/characters/rival/quellis/QuellisTuning.h"
#include "game/characters/rival/shots/HomingShots.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/objects/props/Parasol.h"
#include "game/objects/psychic/Common_PsiMarkSphere.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerEvents.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Quellis_Lua;

namespace {

constexpr float UpheaveGauge = 33.333332f; ///< a ride needs more than this
// The ray starts 0.25 above his origin, so it finds a crate no more than 0.35 below it.
constexpr float UpheaveProbe = 0.6f;

// Seconds.
constexpr float RideReady = 0.45f, LetGoAfter = 0.55f, LetGoLength = 0.5f;
// Counted from the start of the state and not from RideReady, so the crate is driven upwards for
// 1.75 - 0.45 = 1.3 seconds and then only steered.
constexpr float LiftLength = 1.75f;
constexpr float SmashBoostLength = 0.5f, SmashBlind = 0.25f;
constexpr float ShockRelease = 0.15f, ShockStill = 0.8f, ShockMoving = 0.5f;
constexpr float ShotFire = 0.25f, ShotLength = 0.95f;

// Units per second, and per second squared.
constexpr float LiftSpeed = 5, RideSpeed = 8, RideEasing = 6;
// While X is held the boost nearly cancels gravity: 24 - 25 leaves -1, so a rise of 6 is still
// about 5.5 after the half second and turns into a fall near 0.72 seconds. With X let go at once
// he starts to fall after 6 / 25 = 0.24 seconds.
constexpr float SmashRise = 6, SmashBoost = 24, SmashGravity = 25, MaxRise = 12;
// HoverSink is a downward speed so close to zero that he all but hangs in place.
constexpr float HoverSink = -0.001f, LevitateEasing = 6, DashEasing = 8;
constexpr float ShockFall = -20;
constexpr float ShotGravity = 25;

constexpr float EmptyGauge = 0.1f;
constexpr float SmashRayLength = 0.75f;
constexpr float ShockPush = 800;
constexpr float ShockRadius = 7;

// Voice groups.
constexpr int SmashVoice = 6;

Ref<RigidBody> BodyOf(const SceneObject& object) {
    if (const auto own = object.GetComponent<RigidBody>()) return own;
    return object.GetComponentInChildren<RigidBody>(Search::All);
}

} // namespace

// ---- Upheave: he lifts the crate that he stands on, and rides it

bool Quellis::OnUpheave() {
    // The gauge guards the crate alone. With too little of it, or with no fitting crate below, the
    // mark sphere further down still gets its turn.
    if (Gauge() > UpheaveGauge) {
        engine::RaycastHit hit;
        const bool isHit = Raycast(Position() + Up() * 0.25f, -Up(), hit, UpheaveProbe);
        const Ref<SceneObject> below = isHit ? hit.Object() : nullptr;
        // The body has to sit on the object that was hit, not on a child, because DoUpheave reads
        // the velocity from that same object.
        if (below && below->GetComponent<RigidBody>() && below->GetLayer() == Layer("BreakableObj") &&
            !below->GetComponent<Parasol>()) {
            UpheaveObj = below;
            Enter(STATE(*this, StateUpheave));
            return true;
        }
    }
    // A sphere counts only while it shows and he is in the Ground state. True is returned once one
    // of the two states has been entered.
    if (HotspotObj && HotspotObj->Appear && PlayerState == "Ground") {
        Enter(STATE(*this, StateHotspot));
        return true;
    }
    return false;
}

void Quellis::StateUpheaveStart() {
    PlayerState = "Upheave";
    PlayAnimation("Upheave Start", "On Upheave");
    UpheaveTime = Now();
    UpheaveState = 0;
    SetVelocity(Vector3::Zero);
    StartUpheave = false;
}

void Quellis::StateUpheave() {
    PlayerState = "Upheave";
    LockControls = true;
    CurSpeed = 0;
    if (UpheaveState == 0) {
        // For the first 0.45 seconds he just stands on the crate; after that DoUpheave has to run
        // on every step, since it is what steers the crate.
        if (Since(UpheaveTime) > RideReady) {
            DoUpheave(true);
            // The exchange sets the flag as it reads it, so the burst appears on the first riding
            // step and not again until the next Start.
            if (!std::exchange(StartUpheave, true) && QuellisEffects) QuellisEffects->CreateUpheaveFX();
        } else {
            MoveAlongGround();
        }
        // Letting go of the trigger counts only after 0.55 seconds, so even a short tap gives
        // about 0.1 seconds of ride. An empty gauge ends it without that wait.
        if ((!Controls().RightTrigger.Holding && Since(UpheaveTime) > LetGoAfter) || Gauge() < EmptyGauge) {
            UpheaveState = 1;
            // The same clock now times the letting go, which lasts LetGoLength before he returns
            // to the ground state.
            UpheaveTime = Now();
            PlayAnimation("Upheave Start", "On Upheave End");
            // This also clears IsRiding, so StateUpheaveEnd does not send the crate a second
            // release.
            DoUpheave(false);
            Object().SetParent(nullptr);
        }
    } else if (Since(UpheaveTime) > LetGoLength) {
        Enter(STATE(*this, StateGround));
    }
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
    PoseMesh();
    AlignToGround();
}

void Quellis::StateUpheaveEnd() {
    // Left by a fall, a hit or death, he lets go of the crate; the smash throws it first.
    if (IsRiding && !IsSmashingOff) DoUpheave(false);
    // Done on both ways out, so that he does not stay a child of the crate.
    Object().SetParent(nullptr);
}

void Quellis::DoUpheave(bool raise) {
    // The crate can break under him. Clearing the flag here stops StateUpheaveEnd from treating
    // him as still riding.
    if (!UpheaveObj) {
        IsRiding = false;
        return;
    }
    if (!raise) {
        IsRiding = false;
        UpheaveObj->Send("OnUpheaveRelease");
        return;
    }
    IsRiding = true;
    if (Object().Parent() != UpheaveObj) Object().SetParent(UpheaveObj);
    // Steering follows the camera, flattened so that its tilt does not drive the crate up or down.
    // Without a camera the world axes serve.
    const Vector3 cameraForward = Camera ? Helper::MakePlanar(Camera->Forward()) : Vector3::Forward;
    const Vector3 cameraRight = Camera ? Helper::MakePlanar(Camera->Right()) : Vector3::Right;
    const auto& stick = Controls().LeftStick;
    // Normalizing drops how far the stick is tilted: half a push steers at the full RideSpeed,
    // just as a full push does.
    const Vector3 steer = Normalized(cameraRight * stick.X + cameraForward * stick.Y);
    const float lift = Since(UpheaveTime) < LiftLength ? LiftSpeed : 0;
    const Ref<RigidBody> body = UpheaveObj->GetComponent<RigidBody>();
    const Vector3 velocity = body ? body->Velocity() : Vector3::Zero;
    const Vector3 target = steer * RideSpeed + Vector3::Up * lift;
    // Closes a part of the gap to the target on each step. With a step of 0.02 seconds the part is
    // 6 * 0.02 = 0.12, so a crate at rest with a target lift of 5 gets 0.6 on the first step. The
    // clamp keeps a long step from overshooting.
    const Vector3 next = velocity + (target - velocity) * Clamp01(RideEasing * StepLength);
    // The new velocity travels in the message; nothing is written to the body here.
    UpheaveObj->Send("OnUpheave", HitInfo{Object(), next, 1});
}

void Quellis::StateUpheaveSmashStart() {
    PlayerState = "UpheaveSmash";
    IsSmashingOff = false;
    // DoPsychoThrow throws only what is in the held list, so the crate has to join it first. It is
    // added unplaced, because it is thrown from where it is and not brought above his head.
    if (UpheaveObj && !PickedObjects.Contains(UpheaveObj)) Hold(*UpheaveObj, false);
    PlayerVoice->PlayRandom(SmashVoice, true, false);
    // A full charge makes DoPsychoThrow throw everything held, so whatever he carried besides the
    // crate flies too. The position and radius passed below matter only if nothing live is held.
    ThrowForce = c_psychosmash_power;
    DoPsychoThrow(Position() + Up() * 0.65f + Forward() * 1.25f, 0.85f);
    if (QuellisEffects) QuellisEffects->CreatePsychoSmashFX();
    UpheaveSmashTime = Now();
    ReleasedUpheaveKey = false;
    AirMotionVelocity = Vector3::Up * SmashRise;
    SetVelocity(AirMotionVelocity);
    Animator->SetTrigger("On Upheave Smash");
    // The release must come after the throw, which is why StateUpheaveEnd skips it when the smash
    // takes over.
    DoUpheave(false);
    Object().SetParent(nullptr);
    LogInfo("Upheave Smash State");
    UpheadSmashCanUseMoves = false;
}

void Quellis::StateUpheaveSmash() {
    PlayerState = "UpheaveSmash";
    CarryForward();
    AirMotionVelocity.y = Min(AirMotionVelocity.y, MaxRise) - SmashGravity * StepLength;
    // A latch: once X has been seen up, pressing it again in the same jump gives no more boost.
    if (!Controls().XButton.Holding) ReleasedUpheaveKey = true;
    if (!GameManager::IsPaused() && !ReleasedUpheaveKey && Since(UpheaveSmashTime) < SmashBoostLength) {
        AirMotionVelocity += Vector3::Up * (SmashBoost * StepLength);
    }
    if (AirMotionVelocity.y < 0) UpheadSmashCanUseMoves = true;
    // For the first quarter second the ray has no length, and the landing test below waits just as
    // long, so that the take-off does not count as a landing.
    MaxRayLenght = Since(UpheaveSmashTime) < SmashBlind ? 0 : SmashRayLength;
    Fly();
    if (IsGrounded() && ShouldAlignOrFall(false) && Since(UpheaveSmashTime) > SmashBlind) Land();
}

// Restores the ray length in case the state is left within the blind time, which would otherwise
// leave it at zero.
void Quellis::StateUpheaveSmashEnd() { MaxRayLenght = SmashRayLength; }

// ---- Hotspot: he sets off the mark sphere that he stands in

void Quellis::StateHotspotStart() {
    PlayerState = "Hotspot";
    PlayAnimation("Upheave Start", "On Upheave");
    HotspotTime = Now();
    HotspotState = 0;
    StartHotspot = false;
}

void Quellis::StateHotspot() {
    PlayerState = "Hotspot";
    LockControls = true;
    CurSpeed = 0;
    if (HotspotState == 1) {
        if (Since(HotspotTime) > LetGoLength) Enter(STATE(*this, StateGround));
    } else {
        // Fires once, at 0.45 seconds. Letting go is not looked at before 0.55, so a mere tap of
        // the trigger still sets the sphere off.
        if (Since(HotspotTime) > RideReady && !std::exchange(StartHotspot, true)) {
            if (QuellisEffects) QuellisEffects->CreateUpheaveFX();
            // The sphere may have gone since the state was entered, so it is checked again.
            if (HotspotObj) HotspotObj->OnHotspot(Object());
            PlaySound(UpheaveSound);
        }
        if (!Controls().RightTrigger.Holding && Since(HotspotTime) > LetGoAfter) {
            HotspotState = 1;
            HotspotTime = Now();
            PlayAnimation("Upheave Start", "On Upheave End");
        }
    }
    MoveAlongGround();
    PoseMesh();
    AlignToGround();
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

// ---- Levitate and the teleport dash

void Quellis::StateLevitateStart() {
    PlayerState = "Levitate";
    // The first sound is for a start from standstill; the second plays either way.
    if (CurSpeed <= 0) PlaySound(LevitateSounds[0]);
    PlaySound(LevitateSounds[1]);
    AirMotionVelocity = Velocity();
}

void Quellis::StateLevitate() {
    PlayerState = "Levitate";
    PlayAnimation("Levitate", "On Levitate");
    CarryForward();
    // Eases a rise or a fall towards the hover. With a step of 0.02 seconds a fall of 10 loses 12
    // percent and becomes about 8.8.
    AirMotionVelocity.y = Lerp(AirMotionVelocity.y, HoverSink, LevitateEasing * StepLength);
    Fly();
    if (!Controls().AButton.Holding || Gauge() < EmptyGauge) Enter(STATE(*this, StateAir));
    LandOnWalkableGround();
}

void Quellis::StateDashStart() {
    PlayerState = "Dash";
    DashTime = Now();
    if (QuellisEffects) QuellisEffects->CreateTeleDashFX();
    // The price of setting off, paid once. The gauge rules drain more for as long as the dash
    // lasts.
    HUD->DrainActionGauge(c_psi_gauge_teleport_dash);
    AirMotionVelocity = Velocity();
}

void Quellis::StateDash() {
    PlayerState = "Dash";
    PlayAnimation("Dash", "On Dash");
    CurSpeed = c_tele_dash_speed;
    CarryForward();
    AirMotionVelocity.y = Lerp(AirMotionVelocity.y, HoverSink, DashEasing * StepLength);
    Fly();
    // The dash time is a minimum: holding A carries the dash on until the gauge runs out or he
    // meets something in front.
    const bool isDone = Since(DashTime) > c_tele_dash_time && !Controls().AButton.Holding;
    if (isDone || Gauge() < EmptyGauge || FrontalCollision) {
        // Brings him back from dash speed, so that the air state does not start with it.
        CurSpeed = TopSpeed;
        Enter(STATE(*this, StateAir));
    }
    LandOnWalkableGround();
}

// ---- Psycho Shock: a dive that throws back whatever is around where he lands

void Quellis::StatePsychoShockStart() {
    PlayerState = "PsychoShock";
    ShockRelease = false;
    ShockState = 0;
    PlaySound(LevitateSounds[1]);
    AirMotionVelocity = Velocity();
    PlayAnimation("Shock Fall", "On Shock");
}

void Quellis::StatePsychoShock() {
    PlayerState = "PsychoShock";
    LockControls = ShockState == 1;
    PoseMesh();
    if (ShockState == 1) AlignToGround();
    else TurnUpright();
    if (ShockState == 0) {
        CarryForward();
        // Set afresh on every step, so the dive falls at a constant 20 and does not gather speed.
        AirMotionVelocity.y = ShockFall;
        SetVelocity(AirMotionVelocity);
        DoWallNormal();
        if (IsGrounded() && ShouldAlignOrFall(false)) {
            PlayAnimation("Shock Land", "On Shock");
            ShockTime = Now();
            // ShockTime starts at the landing, not at the start of the dive, so the height of the
            // fall does not shorten the time on the ground.
            PlayerManager->PlayerEvents->CreateLandFXAndSound();
            ShockState = 1;
        }
        return;
    }
    CurSpeed = 0;
    MoveAlongGround();
    if (Since(ShockTime) > ShockRelease && !ShockRelease) {
        if (QuellisEffects) QuellisEffects->CreatePsychoShockFX();
        DoPsychoShock(Position() - Up() * 0.1f, ShockRadius);
        ShockRelease = true;
    }
    const float elapsed = Since(ShockTime);
    // He stays down for 0.8 seconds, or gets up after 0.5 if a direction is being given.
    if (elapsed > ShockStill || (elapsed > ShockMoving && TargetDirection != Vector3::Zero)) {
        Enter(STATE(*this, StateGround));
    }
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

void Quellis::DoPsychoShock(Vector3 position, float radius) {
    for (const Ref<Collider>& collider : OverlapSphere(position, radius, LayerMask::All())) {
        if (!collider) continue;
        SceneObject& object = collider->Object();
        // Colliders anywhere under his own root are passed over, so he does not push or deflect
        // himself.
        if (&object.Root() == &Object()) continue;
        if (object.GetLayer() == Layer("BreakableObj")) {
            if (const Ref<RigidBody> body = BodyOf(object)) {
                // A kinematic body ignores forces, so it is made dynamic and given gravity before
                // the push.
                if (body->IsKinematic()) {
                    body->SetKinematic(false);
                    body->SetUseGravity(true);
                }
                Vector3 away = Helper::MakePlanar(object.Position() - Position());
                // An object straight above or below him has no sideways direction to be pushed in,
                // so it goes the way he faces.
                if (away == Vector3::Zero) away = Helper::MakePlanar(Forward());
                const Vector3 direction = Normalized(away + Vector3::Up * Random().Range(0.1f, 0.25f));
                body->AddForce(direction * ShockPush, ForceMode::Impulse);
            }
        }
        object.Send("OnDeflect", Object());
        object.Send("OnFlash");
    }
}

// ---- Psychic Shot: a homing ball

void Quellis::StatePsychicShotStart() {
    PlayerState = "PsychicShot";
    const bool isGrounded = IsGrounded();
    Animator->SetInteger("Shot Type", isGrounded ? 0 : 1);
    Animator->SetTrigger("On Psychic Shot");
    PShotTime = Now();
    // Fixed for the whole shot: it chooses whether he stands still or falls, and which state
    // follows.
    PShotGrounded = isGrounded;
    ChestCharge(true);
    AirMotionVelocity = Velocity();
    FirePsychicShot = false;
}

void Quellis::StatePsychicShot() {
    PlayerState = "PsychicShot";
    // On the ground he is locked only from the moment the ball is fired, not during the wind-up.
    LockControls = PShotGrounded && FirePsychicShot;
    if (Since(PShotTime) > ShotFire && !FirePsychicShot) {
        FirePsychicShot = true;
        if (PsiChargeSources.WindUp) PsiChargeSources.Stop();
        PlayerVoice->PlayRandom(SmashVoice, true, false);
        const Vector3 muzzle = Position() + Up() * 0.35f + Forward() * 0.25f;
        if (const Ref<SceneObject> ball = SmashBall ? Instantiate(SmashBall, muzzle, Rotation()) : nullptr) {
            // The namespace is needed because the member SmashBall hides the type of the same name
            // here.
            if (const auto shot = ball->GetComponent<game::SmashBall>()) shot->Player = Object();
        }
        // Inside the branch that FirePsychicShot guards, so a shot is paid for once.
        HUD->DrainActionGauge(c_psi_gauge_smashball);
        if (QuellisEffects) QuellisEffects->CreatePsychoSmashFX();
    } else if (!FirePsychicShot) {
        ChestCharge(false);
    }
    if (Since(PShotTime) > ShotLength) Enter(PShotGrounded ? STATE(*this, StateGround) : STATE(*this, StateAir));

    const bool isGrounded = IsGrounded();
    if (PShotGrounded) {
        CurSpeed = 0;
        AirMotionVelocity = Vector3::Zero;
        if (!isGrounded) Enter(STATE(*this, StateAir));
    } else {
        CarryForward();
        AirMotionVelocity.y -= ShotGravity * StepLength;
        if (isGrounded) Enter(STATE(*this, StateGround));
    }
    SetVelocity(AirMotionVelocity);
    PoseMesh();
    if (isGrounded) AlignToGround();
    else TurnUpright();
}

void Quellis::StatePsychicShotEnd() {
    // The step method stops the sound when it fires. This covers a state that is left before then,
    // in the first 0.25 seconds.
    if (PsiChargeSources.WindUp) PsiChargeSources.Stop();
}

} // namespace game
