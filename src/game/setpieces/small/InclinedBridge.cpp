/*
 * Takes a bridge down in stages, led by calls made by name. The first starts the animation; each
 * of two pauses then freezes it and starts a timer, and the frame tick lets it go on when `Time1`
 * or `Time2` has passed. The last call hands the falling part over to physics. `FirstCollapse` and
 * `SecondCollapse` record which pauses are over, so the calls must come in that order.
 */
#include "game/setpieces/small/InclinedBridge.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

void Activate(Ref<SceneObject> effect) {
    if (effect) effect->SetActive(true);
}

void PlayOnce(Ref<AudioSource> audio) {
    if (audio) audio->PlayOneShot(audio->Clip());
}

} // namespace

ENGINE_REGISTER(InclinedBridge);

void InclinedBridge::Register(ClassTable<InclinedBridge>& table) {
    table.Base<ObjectBase>();
    table.Field("Time1", &InclinedBridge::Time1);
    table.Field("Time2", &InclinedBridge::Time2);
    table.Field("Animator", &InclinedBridge::Animator);
    table.Field("RBody", &InclinedBridge::RBody);
    table.Field("BreakObj", &InclinedBridge::BreakObj);
    table.Field("Audio", &InclinedBridge::Audio);
    table.Field("AudioLoop", &InclinedBridge::AudioLoop);
    table.Field("AudioEnd", &InclinedBridge::AudioEnd);
    table.Field("Collapse1FX", &InclinedBridge::Collapse1FX);
    table.Field("Collapse2FX", &InclinedBridge::Collapse2FX);
    table.Field("Collapse3FX", &InclinedBridge::Collapse3FX);
    table.Field("DestroyObj", &InclinedBridge::DestroyObj);
    table.ReadOnly("FirstCollapse", &InclinedBridge::FirstCollapse);
    table.ReadOnly("SecondCollapse", &InclinedBridge::SecondCollapse);
    table.Method("OnEventSignal", &InclinedBridge::Collapse);
    table.Method("PauseAnimation", &InclinedBridge::PauseAnimation);
    table.Method("BreakBridge", &InclinedBridge::BreakBridge);
}

void InclinedBridge::Collapse() {
    PlayOnce(Audio);
    Animator->SetTrigger("Player Collide");
    Activate(Collapse1FX);
    if (AudioLoop) AudioLoop->Play();
}

void InclinedBridge::PauseAnimation() {
    // The same call serves both pauses: until the first has ended it is taken as the first, and a
    // repeat during the wait restarts that timer.
    if (!FirstCollapse) {
        Collapsing1 = true;
        StartTime1 = Now();
    } else if (!SecondCollapse) {
        Collapsing2 = true;
        StartTime2 = Now();
    }
    Animator->Speed = 0;
}

// Each pause ends once: the flag that holds it is cleared as the animation goes on.
void InclinedBridge::FrameTick() {
    if (Collapsing1 && Since(StartTime1) > Time1) {
        Collapsing1 = false;
        FirstCollapse = true;
        GoOn(Collapse2FX);
    }
    if (Collapsing2 && FirstCollapse && Since(StartTime2) > Time2) {
        Collapsing2 = false;
        SecondCollapse = true;
        GoOn(Collapse3FX);
    }
}

void InclinedBridge::GoOn(Ref<SceneObject> effect) {
    // Speed 0 held the animation on its frame, so it carries on from there.
    Animator->Speed = 1;
    Activate(effect);
    PlayOnce(Audio);
}

void InclinedBridge::BreakBridge() {
    // Without a BreakObj the whole bridge falls.
    SceneObject& falling = BreakObj ? *BreakObj : Object();
    falling.SetParent(nullptr);
    if (RBody) RBody->SetKinematic(false);
    // An enabled animator would go on writing poses over the movement that physics gives.
    Animator->SetEnabled(false);
    if (AudioEnd) AudioEnd->Play();
    if (DestroyObj) Destroy(Object(), RemovalDelay);
}

} // namespace game
