/*
 * Spins the net once per accepted hit, with a clip chosen by the side the hitter stands on. OnHit
 * sets `IsRotating` and starts the clip, and FrameTick clears the flag when the clip ends, so hits
 * during a spin are ignored.
 */
#include "game/setpieces/small/RevolvingNet.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"

namespace game {

ENGINE_REGISTER(RevolvingNet);

void RevolvingNet::Register(ClassTable<RevolvingNet>& table) {
    table.Field("Audio", &RevolvingNet::Audio);
    table.Field("Animation", &RevolvingNet::Animation);
    table.Field("NetFront", &RevolvingNet::NetFront);
    table.Field("NetBack", &RevolvingNet::NetBack);
    table.ReadOnly("IsRotating", &RevolvingNet::IsRotating);
    table.Method("OnHit", &RevolvingNet::OnHit);
}

void RevolvingNet::OnHit(const HitInfo& hit) {
    if (IsRotating || !hit.player) return;
    IsRotating = true;
    const Vector3 away = Normalized(Position() - hit.player->Position());
    // A hitter straight ahead gives a dot of -1 and picks `NetFront`; exactly side-on gives 0 and
    // picks `NetBack`.
    Animation->Clip = Dot(Forward(), away) < 0 ? NetFront : NetBack;
    Animation->Play();
    if (Audio) Audio->Play();
}

void RevolvingNet::FrameTick() {
    if (IsRotating && !Animation->IsPlaying()) IsRotating = false;
}

} // namespace game
