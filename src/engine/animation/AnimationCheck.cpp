/*
 * Walks an object and all below it, and throws at the first channel without a target or event
 * without a receiver. CheckAnimations finds the components that play clips and recurses into the
 * children. An animator's clips are reached through the layers, states and motions of its graph,
 * and a clip player's single clip is checked directly.
 */
#include "engine/animation/AnimationCheck.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Rig.h"

namespace engine {
namespace {

bool HasReceiver(const SceneObject& object, Name method, bool isInScene) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        if (object.ComponentAt(index).Class().FindMethod(method)) return true;
    }
    if (object.Parent()) return HasReceiver(*object.Parent(), method, isInScene);
    const auto hasMethod = [&](const ClassInfo* type) { return type->FindMethod(method) != nullptr; };
    return !isInScene && std::ranges::any_of(ClassInfo::All(), hasMethod);
}

void CheckEvents(const AnimationClip& clip, const SceneObject& animated, bool isInScene) {
    for (const AnimationEvent& event : clip.Events) {
        if (HasReceiver(animated, event.Method, isInScene)) continue;
        throw DataError(Format("{}: nothing receives the animation event {}", animated.Path(), event.Method));
    }
}

void CheckTargets(const AnimationClip& clip, SceneObject& animated) {
    for (const Channel& channel : clip.Channels) {
        if (const auto missing = Rig::WhatIsMissing(animated, channel.Target)) throw DataError(*missing);
    }
}

void CheckGraph(const AnimatorGraph& graph, SceneObject& animated, bool isInScene) {
    for (const AnimatorGraph::Layer& layer : graph.Layers) {
        for (const AnimatorGraph::State& state : layer.States) {
            for (const AnimatorGraph::Motion& motion : state.Motions) {
                // A partial graph may key targets that are absent, but its events still need a
                // receiver.
                if (!graph.Partial) CheckTargets(motion.Clip, animated);
                CheckEvents(motion.Clip, animated, isInScene);
            }
        }
    }
}

} // namespace

void CheckAnimations(SceneObject& object, bool isInScene) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        const Component* component = &object.ComponentAt(index);
        // An animator without a graph or a player without a clip has nothing to check and is
        // passed over.
        if (const auto* animator = dynamic_cast<const Animator*>(component); animator && animator->Graph()) {
            CheckGraph(*animator->Graph(), object, isInScene);
        } else if (const auto* player = dynamic_cast<const ClipPlayer*>(component); player && player->Clip) {
            CheckTargets(*player->Clip, object);
            CheckEvents(*player->Clip, object, isInScene);
        }
    }
    // Each child is then the animated object for its own components, so their targets are looked
    // up from that child and not from the root.
    for (int index = 0; index < object.ChildCount(); ++index) CheckAnimations(object.Child(index), isInScene);
}

} // namespace engine
