/*
 * Starts a launch and supplies the steps that aimed launchers share around a flight. Launch plays
 * the effects and hands the player over to a state; that state's start calls StartFrom, and its
 * later steps end with FinishStep, as in Spring. Arc carries the flight between these calls, so
 * StartFrom has to come before FinishStep.
 */
#include "game/objects/launchers/Launcher.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "game/core/helpers/Helper.h"
#include "game/objects/views/CameraEvents.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(Launcher);
ENGINE_REGISTER(AimedLauncher);

void Launcher::Register(ClassTable<Launcher>& table) {
    table.Base<Gimmick>();
    table.Field("Speed", &Launcher::Speed);
    table.Field("Timer", &Launcher::Timer);
    table.Field("Animation", &Launcher::Animation);
    table.Field("Audio", &Launcher::Audio);
    table.Field("sound", &Launcher::sound);
    table.Field("windSounds", &Launcher::windSounds);
    table.Field("CamEventObj", &Launcher::CamEventObj);
}

void Launcher::Launch(PlayerBase& player, StateMachine::PlayerState state) {
    if (Animation) Animation->Play();
    if (Audio) Audio->PlayOneShot(sound);
    player.PlaySound(Helper::PickRandom(windSounds));
    TakeOver(player, state);
    if (!CamEventObj) return;
    CamEventObj->SetActive(true);
    if (const auto view = CamEventObj->GetComponent<CameraEvents>()) view->DestroyOnExit = true;
}

void AimedLauncher::Register(ClassTable<AimedLauncher>& table) {
    table.Base<Launcher>();
    table.Field("TargetPosition", &AimedLauncher::TargetPosition);
    table.Field("UseTimerToExit", &AimedLauncher::UseTimerToExit);
    table.Field("UseTimerToRelease", &AimedLauncher::UseTimerToRelease);
    table.Field("AlwaysLocked", &AimedLauncher::AlwaysLocked);
}

void AimedLauncher::StartFrom(Vector3 position, Vector3 direction, float pitch) {
    PlayerBase& player = Rider();
    player.SetPosition(position);
    player.MaxRayLenght = player.Is(PlayerBase::Prefab::varko_fast) ? PlayerBase::FastRayLength : PlayerBase::NormalRayLength;
    // Speed sets the launch speed only if the direction has length 1: (0, 0.6, 0.8) at Speed 30
    // gives (0, 18, 24).
    Arc.Start(player, direction * Speed, pitch);
}

void AimedLauncher::FinishStep() {
    if (Rider().LockControls) Arc.ShowLocked();
    // The whole `Timer == 0 || UseTimerToExit` picks the branch. A flight without a straight part
    // must last longer than Flight::Shortest before ground or a wall may end it; otherwise a Timer
    // of 0.5 shields the first half second.
    const bool mayEnd = Timer == 0 || UseTimerToExit ? RideTime() > Flight::Shortest : !IsFlyingStraight();
    if (mayEnd) Arc.LandOrHitWall();
}

} // namespace game
