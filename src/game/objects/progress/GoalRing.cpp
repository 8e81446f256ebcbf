/*
 * Finishes the stage when a living player reaches the ring or one of its extra trigger volumes.
 * Both ways lead to ActivateGoal, which looks up the goal marker, hands it to the player, fixes
 * the camera and starts the fade. IsTriggered lets this happen once, and also passes control of
 * the light from FrameTick to FadeAway, which finally destroys the ring.
 */
#include "game/objects/progress/GoalRing.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "game/core/stage/PlayerGoal.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float SpinSpeed = 90; ///< degrees per second
constexpr float FadeSeconds = 0.5f;
constexpr float FlashIntensity = 2.5f;
constexpr float LingerSeconds = 1; ///< after the fade, for the effect to finish

float IdleIntensity() { return Square(0.9f + 0.3f * Abs(Cos(2.5f * Now()))); }

} // namespace

ENGINE_REGISTER(GoalRing);

void GoalRing::Register(ClassTable<GoalRing>& table) {
    table.Base<ObjectBase>();
    table.Field("Mesh", &GoalRing::Mesh);
    table.Field("LoopAudio", &GoalRing::LoopAudio);
    table.Field("Light", &GoalRing::Light);
    table.Field("FX", &GoalRing::FX);
    table.Field("GoalRingFX", &GoalRing::GoalRingFX);
    table.ReadOnly("IsTriggered", &GoalRing::IsTriggered);
}

void GoalRing::FrameTick() {
    Mesh->Rotate(Vector3::Up * (SpinSpeed * DeltaTime()));
    // Once triggered, the idle pulse must stop writing the intensity, or it would fight with the
    // flash in FadeAway.
    if (!IsTriggered) Light->Intensity = IdleIntensity();
}

void GoalRing::OnVolumeEnter(Collider& other) {
    if (const auto player = GetLivingPlayer(other)) ActivateGoal(*player);
}

void GoalRing::ActivateGoal(PlayerBase& player) {
    if (IsTriggered) return;
    const auto marker = FindWithTag("PlayerGoal");
    const auto goal = marker ? marker->GetComponent<PlayerGoal>() : nullptr;
    // Without a goal the ring stays untriggered and goes on idling, so a later entry tries again
    // and logs again.
    if (!goal) {
        LogError("The goal ring '{}' needs a PlayerGoal on an object tagged \"PlayerGoal\".", Object().Path());
        return;
    }

    IsTriggered = true;
    player.OnGoalRing(goal);
    player.SetCameraParams(MakeCameraRequest(CameraMode::Fixed, goal->Cam_Pos, goal->Cam_Tgt));
    StartRoutine(FadeAway());
    GoalRingFX->SetActive(true);
    FX.Stop();
    LoopAudio->Stop();
}

Routine GoalRing::FadeAway() {
    const float startTime = Now();
    // Progress is tested before it is updated, so the last pass runs with a value above 1. The Max
    // keeps the scale at zero there instead of turning the mesh inside out. Halfway, at 0.25
    // seconds, the scale is 0.5 and the light 1.25.
    for (float progress = 0; progress <= 1;) {
        progress = Since(startTime) / FadeSeconds;
        Mesh->SetLocalScale(Vector3::One * Max(0.0f, 1 - progress));
        Light->Intensity = Lerp(FlashIntensity, 0.0f, progress);
        co_await NextStep();
    }
    Destroy(Object(), LingerSeconds);
}

ENGINE_REGISTER(GoalRingTrigger);

void GoalRingTrigger::Register(ClassTable<GoalRingTrigger>& table) {
    table.Base<ObjectBase>();
    table.Field("Goal", &GoalRingTrigger::Goal);
}

void GoalRingTrigger::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    // Several triggers may share one ring, because the ring itself ignores repeated calls.
    if (player && Goal) Goal->ActivateGoal(*player);
}

} // namespace game
