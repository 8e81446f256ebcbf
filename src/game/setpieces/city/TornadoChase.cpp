/*
 * Steers the tornado by the gap between it and the player, and runs the catch, the throws and the
 * crash of the trailer. FrameTick first decides whether the player is burnt or caught and only
 * then sets the velocity, so a catch halts the tornado in the same frame. KillPlayer hands the
 * player to StateTornadoDeath, which tumbles their mesh and moves them along DeathCurve.
 * TornadoShoot spawns one object per call and carries Speed over from throw to throw. A Trailer
 * works on its own: its contact handler records the crash and its FrameTick frees the cargo later.
 */
#include "game/setpieces/city/TornadoChase.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/core/curves/BezierCurve.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr int ScriptedDeath = 100;
constexpr int BurnDeathType = 3;
constexpr float BurnRate = 2;
constexpr int DeathCameraMode = 4;
constexpr float TumbleDegrees = 50;
constexpr float TumbleScale = 0.001f;
// Least and greatest upward speed of a thrown car, kept in x and y.
constexpr Vector2 ThrowLift{1.5f, 3};
constexpr float ScatterAlong = 2.5f, ScatterSide = 7.5f;

} // namespace

ENGINE_REGISTER(TornadoChase);
ENGINE_REGISTER(Trailer);

void TornadoChase::Register(ClassTable<TornadoChase>& table) {
    table.Base<Gimmick>();
    table.Field("PosY", &TornadoChase::PosY);
    table.Field("ShootObjects", &TornadoChase::ShootObjects);
    table.Field("_Rigidbody", &TornadoChase::_Rigidbody);
    table.Field("StartDistance", &TornadoChase::StartDistance);
    table.Field("MinBreakpoint", &TornadoChase::MinBreakpoint);
    table.Field("LgBreakpoint", &TornadoChase::LgBreakpoint);
    table.Field("BurnRange", &TornadoChase::BurnRange);
    table.Field("Camera", &TornadoChase::Camera);
    table.Field("DeathCurve", &TornadoChase::DeathCurve);
    table.ReadOnly("Speed", &TornadoChase::Speed);
    table.ReadOnly("Caught", &TornadoChase::Caught);
    table.Method("TornadoShoot", &TornadoChase::TornadoShoot);
    table.Method("StateTornadoDeathStart", &TornadoChase::StateTornadoDeathStart);
}

void TornadoChase::OnStarted() {
    PM = FindComponent<PlayerManager>();
    StartPos = Position();
}

PlayerBase* TornadoChase::Chased() const { return PM && PM->Base ? PM->Base.Get() : nullptr; }

// A missing player counts as infinitely far, which fails a nearer-than test where 0 would pass it.
float TornadoChase::CalcDistance() const {
    const PlayerBase* player = Chased();
    return player ? Distance(Position(), player->Position()) : Infinity;
}

void TornadoChase::FrameTick() {
    PlayerBase* player = Chased();
    if (!player) return;
    if (Distance(StartPos, player->Position()) <= StartDistance) return; // coasting as it was
    // Asked twice in a frame, because KillPlayer can set Caught between the two calls and the
    // second must see it.
    const auto isOut = [&] { return Caught || player->IsDead || player->GetState() == "Result"; };
    if (!isOut()) {
        const auto hud = FindComponent<UI>();
        // The burn zone reaches inward from the sum of the two ranges. With 20 and 15, a player at
        // 30 is hit on each frame for as long as rings remain.
        if (CalcDistance() < MinBreakpoint + BurnRange && hud && hud->Rings != 0) {
            const Vector3 direction{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
            player->OnBulletHit(direction, BurnRate, BurnDeathType);
        }
        if (CalcDistance() < MinBreakpoint) KillPlayer();
    }
    if (!_Rigidbody) return;
    if (isOut()) {
        _Rigidbody->SetVelocity(Vector3::Zero);
    } else if (player->CurSpeed > player->TopSpeed && CalcDistance() > LgBreakpoint) {
        // Nearer than LgBreakpoint a boosting player still gains ground, since the tornado then
        // keeps to TopSpeed or less.
        _Rigidbody->SetVelocity({-player->CurSpeed, 0, 0});
    } else {
        // Slowing inside the burn zone gives the player a chance to pull clear: with a TopSpeed of
        // 40 the tornado moves at 26.
        const float share = CalcDistance() < MinBreakpoint + BurnRange ? BurnSlowdown : 1;
        _Rigidbody->SetVelocity({-player->TopSpeed * share, 0, 0});
    }
}

/// Once: a caught player whose state ignores the death mark is still caught no more.
void TornadoChase::KillPlayer() {
    PlayerBase* player = Chased();
    if (!player || Caught || player->IsDead || player->GetState() == "Result") return;
    // Set before the death calls, so that a further KillPlayer stops at the guard above and the
    // takeover and camera are requested once.
    Caught = true;
    player->OnDeathEnter(ScriptedDeath);
    TakeOver(*player, STATE(*this, StateTornadoDeath));
    DeathCamera = std::make_shared<CameraParameters>(DeathCameraMode, Position() + Camera,
                                                     player->Position() + player->Up() * 0.25f);
    player->SetCameraParams(DeathCamera);
    if (player->Camera) player->Camera->UncancelableEvent = true;
}

void TornadoChase::StateTornadoDeathStart() {
    PlayerBase& player = Rider();
    player.SetState("TornadoDeath");
    if (player.PlayerVoice) player.PlayerVoice->PlayRandom(0, false, false);
    // On the player, so that the reload happens whatever becomes of the tornado.
    player.StartRoutine(player.RestartStage());
}

void TornadoChase::StateTornadoDeath() {
    PlayerBase& player = Rider();
    player.SetState("TornadoDeath");
    player.PlayAnimation("Death Fall", "On Death Air");
    player.LockControls = true;
    player.SetVelocity(Vector3::Zero);

    const Vector3 at = Position();
    // The noise depends on the tornado's place, not on time, so a tornado at rest gives the same
    // angles on each tick. The tumble goes on because each tick multiplies onto the previous mesh
    // rotation. A noise value of 0.75 becomes (1.5 - 1) * 50, a turn of 25 degrees.
    const float p1 = PerlinNoise(at.x * TumbleScale, at.z * TumbleScale);
    const float p2 = PerlinNoise(at.z * TumbleScale, at.y * TumbleScale);
    const float p3 = p2;
    player.GeneralMeshRotation = player.GeneralMeshRotation * AngleAxis((2 * p1 - 1) * TumbleDegrees, -player.Right()) *
                                 AngleAxis((2 * p2 - 1) * TumbleDegrees, player.Up()) *
                                 AngleAxis((2 * p3 - 1) * TumbleDegrees, player.Forward());
    // Only the mesh tumbles; the player's own rotation is brought back upright.
    player.SetRotation(FromToRotation(player.Up(), Vector3::Up) * player.Rotation());

    // The length is a divisor below, so a curve without any leaves the player in place.
    if (!DeathCurve || DeathCurve->Length() <= 0) return;
    // Progress is a fraction of the curve. Dividing by the length keeps the pace at 85 units a
    // second on any curve, so 170 units take two seconds, and the cap at 1 holds the player at the
    // far end.
    TornadoProgress = std::min(TornadoProgress + DeathCurveSpeed / DeathCurve->Length() * DeltaTime(), 1.0f);
    player.SetPosition(DeathCurve->GetPosition(TornadoProgress));
}

void TornadoChase::TornadoShoot(const TornadoChaseParams& params) {
    if (params.ShootIndex < 0 || params.ShootIndex >= ShootObjects.Count()) return;
    const Asset<Template>& kind = ShootObjects[params.ShootIndex];
    if (!kind) return;
    // The trailer is thrown without regard to the player, so it is handled before the player is
    // looked up.
    if (params.ShootIndex == 0) {
        const auto trailer = Instantiate(kind, Position() + Up() * 2 * PosY);
        const auto body = trailer ? trailer->GetComponent<RigidBody>() : Ref<RigidBody>{};
        if (body) body->AddForce(Vector3::Right * -TrailerSpeed, ForceMode::VelocityChange);
        return;
    }
    PlayerBase* player = Chased();
    if (!player) return;
    // A zero TargetPos asks for a throw at the player. Any other value only selects a scattered
    // throw; its coordinates are not used.
    const bool aimed = params.TargetPos == Vector3::Zero;
    const Vector3 offset = aimed ? Vector3{0, 0, player->Position().z}
                                 : Forward() * Random().Range(-ScatterAlong, ScatterAlong);
    const auto car = Instantiate(kind, Position() + Up() * PosY + offset, Random().Rotation());
    if (!car) return;
    StartRoutine(PreThrow(car));

    // The player's speed is the floor, even above the cap.
    if (Speed < player->CurSpeed) Speed = player->CurSpeed;
    else if (Speed > ThrowSpeedCap) Speed = ThrowSpeedCap;

    const auto root = car->FindChild("RootMesh");
    const auto body = root ? root->GetComponent<RigidBody>() : Ref<RigidBody>{};
    if (!body) return;
    // ThrowPush is negative, so a Speed of 60 sends the car at 135 along -x, the way the chase
    // runs. Speed outlives the throw: after 70 for a player running at 70, the next throw at a
    // player doing 40 brings it down to 60, where it stays.
    Vector3 push = Vector3::Right * Speed * ThrowPush + Vector3{0, Random().Range(ThrowLift.x, ThrowLift.y), 0};
    if (aimed) {
        // The push acts at the point the player would reach in one second along -x. Being off the
        // car's centre, it also sets the car spinning.
        body->AddForceAtPosition(push, player->Position() + Vector3{-player->CurSpeed, 0, 0}, ForceMode::VelocityChange);
    } else {
        push.z += Random().Range(-ScatterSide, ScatterSide);
        body->AddForce(push, ForceMode::VelocityChange);
    }
}

/// Holds a thrown car together while it flies.
Routine TornadoChase::PreThrow(Ref<SceneObject> car) {
    if (!car) co_return;
    List<Ref<Joint>> hinges = car->GetComponentsInChildren<Joint>(Search::All);
    for (const Ref<Joint>& hinge : hinges) {
        if (hinge) hinge->BreakForce *= StiffenFactor;
    }
    co_await Seconds(1);
    // A hinge may have gone during the wait, so each is tested again. Dividing by the same factor
    // restores its strength, and an infinite BreakForce stays infinite through both steps.
    for (const Ref<Joint>& hinge : hinges) {
        if (hinge) hinge->BreakForce /= StiffenFactor;
    }
}

void Trailer::Register(ClassTable<Trailer>& table) {
    table.Field("_Rigidbody", &Trailer::_Rigidbody);
    table.Field("Collider", &Trailer::Collider);
    table.Field("Animator", &Trailer::Animator);
    table.Field("FX", &Trailer::FX);
    table.Field("ContainerPoint", &Trailer::ContainerPoint);
    table.Field("Container", &Trailer::Container);
    table.ReadOnly("HasCrashed", &Trailer::HasCrashed);
}

void Trailer::OnStarted() {
    // Freezes the crash animation until OnContactEnter sets it running.
    if (Animator) Animator->Speed = 0;
    if (!Container || !ContainerPoint) return;
    Cargo = Instantiate(Container, ContainerPoint->Position(), ContainerPoint->Rotation(), ContainerPoint);
    if (!Cargo) return;
    const auto box = Cargo->GetComponentInChildren<engine::Collider>();
    // The cargo rides on the trailer, where contact between the two colliders could push them
    // apart in flight.
    if (box && Collider) IgnoreCollision(*box, *Collider);
    CargoRigidbody = Cargo->GetComponent<RigidBody>();
}

void Trailer::OnContactEnter(const Contact& contact) {
    // Only the first contact with an object of this exact name counts; a later one would overwrite
    // CrashTime and CrashVel.
    if (HasCrashed || contact.OtherObject().GetName() != "08000004") return;
    CrashTime = Now();
    if (_Rigidbody) {
        // Read before the body is stopped below, or the cargo would inherit no speed. A trailer
        // still at 170.05 gives its cargo about 85.
        CrashVel = _Rigidbody->Velocity() * 0.5f;
        _Rigidbody->SetUseGravity(false);
        _Rigidbody->SetKinematic(true);
        _Rigidbody->SetVelocity(Vector3::Zero);
    }
    if (Animator) Animator->Speed = 1;
    if (FX) FX->SetActive(true);
    HasCrashed = true;
}

void Trailer::FrameTick() {
    if (!HasCrashed || !Cargo || Since(CrashTime) <= CargoDelay) return;
    Cargo->SetParent({});
    if (CargoRigidbody) {
        CargoRigidbody->SetUseGravity(true);
        CargoRigidbody->SetKinematic(false);
        CargoRigidbody->SetVelocity(CrashVel);
    }
    // With the reference cleared, the test at the top returns on later frames, so the cargo is
    // released once.
    Cargo = {};
    CargoRigidbody = {};
}

} // namespace game
