/*
 * Plays a single clip by keeping a clock in clip lengths and writing the clip's pose to a rig on
 * each Advance. The rig is bound late: Advance binds again whenever Clip differs from the clip
 * bound last, so Clip may be swapped during play. Bindings are added in channel order, which is
 * why one index serves both pose and rig.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/World.h"

namespace engine {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play() {
    Playing = static_cast<bool>(Clip);
    Progress = JustBefore;
}

// The targets are found, and their rest pose taken, only as the clip first plays. Making their room while loading
// keeps that from allocating in play.
void ClipPlayer::OnLoaded() {
    if (Clip) Targets.Reserve(Clip->Channels.size());
}

void ClipPlayer::OnEnabled() {
    if (PlayOnEnable) Play();
}

void ClipPlayer::OnEnterWorld() { Service<AnimationSystem>().ClipPlayers.Add(*this); }

void ClipPlayer::OnLeaveWorld() {
    Service<AnimationSystem>().ClipPlayers.Remove(*this);
    Stop();
}

void ClipPlayer::Bind() {
    BoundClip = Clip;
    // The old targets must be back at rest first, because binding takes each joint's current pose
    // as its rest.
    Targets.ReturnToRest();
    Targets.Clear();
    Targets.Reserve(BoundClip->Channels.size());
    for (const Channel& channel : BoundClip->Channels) Targets.Add(Object(), channel.Target, false);
}

void ClipPlayer::Advance() {
    if (!Playing || !Clip) return;
    if (Clip != BoundClip) Bind();
    const AnimationClip& clip = *BoundClip;
    const double from = Progress;
    const double to =
        from + static_cast<double>(UnscaledTime ? UnscaledDeltaTime() : DeltaTime()) * Speed / clip.Length;
    Progress = to;
    // The call that passes the end still writes its pose and sends its events below.
    Playing = clip.Loop || to < 1;
    const std::span<const PoseSlot> pose = clip.PoseAt(clip.Phase(to));
    for (std::size_t index = 0; index < pose.size(); ++index) Targets.Write(index, pose[index]);
    // Progress and Playing are already stored, so a Play called from an event is not overwritten
    // here.
    clip.SendEvents(from, to, Object());
}

void ClipPlayer::Register(ClassTable<ClipPlayer>& table) {
    table.Field("Clip", &ClipPlayer::Clip);
    table.Field("PlayOnEnable", &ClipPlayer::PlayOnEnable);
    table.Field("Speed", &ClipPlayer::Speed);
    table.Field("UnscaledTime", &ClipPlayer::UnscaledTime);
    table.Method("Play", &ClipPlayer::Play);
    table.ReadOnly("IsPlaying", &ClipPlayer::IsPlaying);
}

ENGINE_REGISTER(ClipPlayer);

} // namespace engine
