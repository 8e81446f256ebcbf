/*
 * Drives a giant snowball down a curve, crushing what it touches and catching its target. Shoot
 * arms it, and each FrameTick then advances `Progress`, from which Roll derives position, size,
 * height and spin. The object itself follows the curve, while its model carries the growth and the
 * roll. Once past the start, TryToCatch tests the target until `TrappedPlayer` is set, and Swallow
 * hands the player to the SnowBallDeath state, which holds them in the ball.
 */
#include "game/setpieces/snow/PathSnowBall.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/helpers/Helper.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/attacks/HitInfo.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

// At `Speed` 20 the ball turns 300 degrees per second at the top and 100 at the foot, slowing as
// it grows.
constexpr float StartRoll = 15, EndRoll = 5; ///< degrees of roll per unit of `Speed` and second
constexpr float CrushPush = 10;              ///< units per second
constexpr Vector2 CrushLift{0.1f, 0.25f};    ///< upward part of the push's direction
constexpr int ScriptedDeath = 100;

void Deactivate(Ref<SceneObject> object) {
    if (object && object->IsActiveSelf()) object->SetActive(false);
}

// FrameTick calls this every frame during the chase, and the check keeps SetActive to actual
// changes.
void Activate(Ref<SceneObject> object) {
    if (object && !object->IsActiveSelf()) object->SetActive(true);
}

} // namespace

ENGINE_REGISTER(PathSnowBall);

void PathSnowBall::Register(ClassTable<PathSnowBall>& table) {
    table.Base<Gimmick>();
    table.Field("Path", &PathSnowBall::Path);
    table.Field("Speed", &PathSnowBall::Speed);
    table.Field("Distance", &PathSnowBall::Distance);
    table.Field("DestroyMask", &PathSnowBall::DestroyMask);
    table.Field("Model", &PathSnowBall::Model);
    table.Field("FX", &PathSnowBall::FX);
    table.Field("AvalancheFX", &PathSnowBall::AvalancheFX);
    table.Field("Audio", &PathSnowBall::Audio);
    table.Field("Point", &PathSnowBall::Point);
    table.Field("PointPivot", &PathSnowBall::PointPivot);
    table.Field("PlayerPoint", &PathSnowBall::PlayerPoint);
    table.ReadOnly("Triggered", &PathSnowBall::Triggered);
    table.ReadOnly("TrappedPlayer", &PathSnowBall::TrappedPlayer);
    table.ReadOnly("Progress", &PathSnowBall::Progress);
    table.Method("Shoot", &PathSnowBall::Shoot);
    table.Method("StateSnowBallDeathStart", &PathSnowBall::StateSnowBallDeathStart);
}

void PathSnowBall::OnStarted() {
    const auto holder = FindObject(Path);
    // Without a curve FrameTick returns at once, and the ball stays where it is.
    if (holder) Curve = holder->GetComponent<BezierCurve>();
}

void PathSnowBall::Shoot(Ref<SceneObject> target) {
    Target = target;
    Activate(Model);
    Triggered = true;
    const auto player = target ? target->GetComponent<PlayerBase>() : nullptr;
    // Without a player the ball still rolls; only the camera's look back is left out.
    if (!player || !Model) return;
    LookBack = MakeCameraRequest(CameraMode::TrailFreeFadeIn, Model->Position(), {});
    LookBackUntil = Now() + LookBackTime;
    player->SetCameraParams(LookBack);
}

/// Keeps the camera on the ball while the look back lasts, then hands it back to the follow.
void PathSnowBall::ShowItself() {
    if (!LookBack) return;
    const auto player = Target ? Target->GetComponent<PlayerBase>() : nullptr;
    // A catch ends the look back early, so that the camera is free for the death.
    if (player && Model && Now() < LookBackUntil && !TrappedPlayer) {
        LookBack->Position = Model->Position();
        return;
    }
    // The request must be given back before the handle to it is cleared.
    if (player) player->DestroyCameraParams(LookBack);
    LookBack.reset();
}

void PathSnowBall::FrameTick() {
    // The length test also guards the division below.
    if (!Triggered || !Curve || Curve->Length() <= 0) return;
    // Comes before the stop at the foot, so the camera is still handed back if the track ends
    // within the look back.
    ShowItself();
    // A track of 200 units at `Speed` 20 takes 10 seconds, and catching starts after 0.4 seconds.
    Progress += Speed / Curve->Length() * DeltaTime();
    if (Progress > 1) return StopAtTheFoot();
    Crush();
    Roll(Progress);
    if (Progress > CatchAfter) {
        Activate(AvalancheFX);
        if (!TrappedPlayer) TryToCatch();
    }
}

void PathSnowBall::StopAtTheFoot() {
    Deactivate(FX);
    Deactivate(AvalancheFX);
    if (Audio && Audio->IsPlaying()) Audio->Stop();
    // With a positive `Speed` the next frame steps past 1 again and returns here, so everything
    // above must bear being repeated.
    Progress = 1;
}

/// The radius is that of the size set in the frame before.
void PathSnowBall::Crush() {
    if (!Model) return;
    const Vector3 flatForward = Helper::MakePlanar(Forward());
    // The radius goes from 3.19 at the smallest size to 14.88 at the largest, slightly more than
    // the height of the ball's centre. Whatever stays inside is hit again every frame, so
    // receivers must cope with repeated hits.
    for (const Ref<Collider>& reached :
         OverlapSphere(Model->Position(), Model->LocalScale().x * CrushPerSize, DestroyMask, TriggerQuery::Include)) {
        if (!reached) continue;
        const Vector3 away = Helper::MakePlanar(reached->Object().Position() - Position());
        // Something level with the ball's origin has no sideways direction and is pushed straight
        // ahead instead.
        const Vector3 direction =
            Normalized((away == Vector3::Zero ? flatForward : away) + Vector3::Up * Helper::RandomWithin(CrushLift));
        reached->Object().Send("OnHit", HitInfo{Object(), direction * CrushPush, 1});
    }
}

void PathSnowBall::Roll(float along) {
    const float roll = Lerp(StartRoll, EndRoll, along) * Speed * DeltaTime();
    // Halfway down, the size is 2.125 and the height 8.9125.
    const float size = Lerp(StartSize, EndSize, along);
    const float height = Lerp(StartHeight, EndHeight, along);

    SetPosition(Curve->GetPosition(along, true));
    // Flattening the tangent keeps the ball's object upright on slopes; where the track is
    // vertical, the last rotation stays.
    const Vector3 heading = Helper::MakePlanar(Curve->GetTangent(along, true));
    if (heading != Vector3::Zero) SetRotation(LookRotation(heading));
    if (!Model) return;

    const Vector3 place = Model->LocalPosition();
    Model->SetLocalPosition({place.x, height, place.z});
    Model->Rotate({roll, 0, 0});
    Model->SetLocalScale(Vector3::One * size);
    if (Point) {
        Point->SetLocalPosition({place.x, height, place.z});
        if (IsRiding()) Point->Rotate({roll, 0, 0});
    }
    if (PlayerPoint) PlayerPoint->SetLocalPosition(PlayerPoint->LocalPosition().WithY(Lerp(StartSeat, EndSeat, along)));
}

/// Within `Distance` ahead of the ball, or behind it.
void PathSnowBall::TryToCatch() {
    if (!Target) return;
    // Only the sign along the ball's forward counts, not the sideways offset. With `Distance` 5, a
    // target 4 units ahead is caught and one 6 units ahead is not.
    const Vector3 reach = Normalized(Position() + Forward() * Distance - Target->Position());
    if (Dot(Forward(), reach) <= 0) return;
    const auto player = Target->GetComponent<PlayerBase>();
    if (player && !player->IsDead && player->PlayerManager) Swallow(*player);
    // Set even when the target is dead or no player, which ends the attempts for good.
    TrappedPlayer = true;
}

void PathSnowBall::Swallow(PlayerBase& player) {
    if (PointPivot) PointPivot->SetRotation(LookRotation(player.Position() - PointPivot->Position()));
    player.OnDeathEnter(ScriptedDeath);
    if (player.StageManager) player.StageManager->StageState = StageManager::State::Event;
    TakeOver(player, STATE(*this, StateSnowBallDeath));
}

void PathSnowBall::StateSnowBallDeathStart() {
    PlayerBase& player = Rider();
    player.SetState("SnowBallDeath");
    if (player.PlayerVoice) player.PlayerVoice->PlayRandom(0, false, false);
    // A kinematic body is not moved by forces, so physics does not pull the player off the seat.
    Seat(PlayerPoint, {.Hold = Seating::Body::Kinematic});
    // Started here, where the state begins, because the state's own method would start it again on
    // each run.
    StartRoutine(player.RestartStage());
}

void PathSnowBall::StateSnowBallDeath() {
    PlayerBase& player = Rider();
    HoldRider("SnowBallDeath");
    player.PlayAnimation("Death Fall", "On Death Air");
    // The seat moves and turns with the ball, so the pose is copied anew each time. The mesh
    // rotation below is read after this, to match it.
    if (PlayerPoint) player.Object().SetPose(PlayerPoint->Position(), PlayerPoint->Rotation());
    player.SetVelocity(Vector3::Zero);
    player.GeneralMeshRotation = player.Rotation();
}

} // namespace game
