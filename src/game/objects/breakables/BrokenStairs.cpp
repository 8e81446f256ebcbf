/*
 * Runs a countdown in two steps: a contact with a grounded player notes the time and sets Broken,
 * and FrameTick later plays the animation and sound once.
 */
#include "game/objects/breakables/BrokenStairs.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(BrokenStairs);

void BrokenStairs::Register(ClassTable<BrokenStairs>& table) {
    table.Base<ObjectBase>();
    table.Field("Time", &BrokenStairs::Time);
    table.Field("Animation", &BrokenStairs::Animation);
    table.Field("Audio", &BrokenStairs::Audio);
    table.ReadOnly("Broken", &BrokenStairs::Broken);
    table.ReadOnly("PlayAnimation", &BrokenStairs::PlayAnimation);
    table.ReadOnly("StartTime", &BrokenStairs::StartTime);
}

void BrokenStairs::OnContactEnter(const Contact& contact) {
    const auto player = GetPlayer(contact.OtherObject());
    // Once Broken is set, further contacts cannot restart the countdown. A touch in mid-air does
    // not begin it.
    if (Broken || !player || !player->IsGrounded()) return;
    StartTime = Now();
    Broken = true;
}

void BrokenStairs::FrameTick() {
    // With Time at 0.5, the collapse comes in the first tick that finds more than 0.5 seconds
    // gone.
    if (!Broken || PlayAnimation || Since(StartTime) <= Time) return;
    PlayAnimation = true;
    Animation->Play();
    Audio->Play();
}

} // namespace game
