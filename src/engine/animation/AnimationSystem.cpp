/*
 * Runs animation in a fixed order: bone chains are unbent, animators and then clip players
 * advance, and the chains bend again after the late tick.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneChain.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {

template <class T> void AnimationSystem::AdvanceAll(Roster<T>& roster) {
    roster.ForEach([](T& member) {
        if (member.IsEnabled()) Guarded(member, "animation", [&] { member.Advance(); });
    });
}

void AnimationSystem::Animate() {
    // Disabled chains are unbent too, though AdvanceAll skips them.
    BoneChains.ForEach([](BoneChain& chain) { chain.Unbend(); });
    AdvanceAll(Animators);
    AdvanceAll(ClipPlayers);
}

void AnimationSystem::AfterLateTick() { AdvanceAll(BoneChains); }

} // namespace engine
