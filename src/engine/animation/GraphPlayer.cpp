/*
 * Drives the layers of one animator graph and writes their combined pose to a rig. Each Advance
 * starts again from the rest pose, lets the layers lay their poses over it in order, and writes
 * the joints once at the end. Events go out in a separate call, which covers the last Advance.
 */
#include "engine/animation/GraphPlayer.h"

namespace engine {

GraphPlayer::GraphPlayer(Asset<AnimatorGraph> graph) : Graph(std::move(graph)), Parameters(*Graph) {
    for (const AnimatorGraph::Layer& layer : Graph->Layers) Layers.emplace_back(layer, Graph->Targets);
    for (const AnimationTarget& target : Graph->Targets) RestPose.push_back(PoseSlot::AtRest(target));
    Posed.reserve(RestPose.size());
    Targets.Reserve(Graph->Targets.size());
}

void GraphPlayer::Restart() {
    Parameters.ResetAllTriggers();
    for (LayerPlayer& layer : Layers) layer.Restart();
}

void GraphPlayer::Enter(Name state, float fade, double progress) {
    for (LayerPlayer& layer : Layers) {
        // The first layer that has the state takes it, and later layers are left alone.
        if (layer.Enter(state, fade, progress)) return;
    }
}

void GraphPlayer::Advance(float seconds, SceneObject& animated) {
    if (!std::exchange(IsBound, true)) {
        for (const AnimationTarget& target : Graph->Targets) Targets.Add(animated, target, Graph->Partial);
    }
    Posed = RestPose;
    for (LayerPlayer& layer : Layers) {
        layer.TakeTransitions(Parameters);
        layer.Advance(seconds, Parameters, Posed);
    }
    // Waits until every layer has chosen, so that one trigger can move several layers in the same
    // call.
    Parameters.ResetUsedTriggers();
    for (std::size_t index = 0; index < Posed.size(); ++index) Targets.Write(index, Posed[index]);
}

void GraphPlayer::SendEvents(SceneObject& animated) {
    for (LayerPlayer& layer : Layers) layer.SendEvents(animated);
}

void GraphPlayer::ReturnToRest() {
    if (IsBound) Targets.ReturnToRest();
}

} // namespace engine
