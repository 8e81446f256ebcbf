#pragma once

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Rig.h"

namespace engine {

/// One run of a graph on one object. Once it has posed its first frame it allocates nothing.
class GraphPlayer {
public:
    explicit GraphPlayer(Asset<AnimatorGraph> graph);

    /// Returns to the first states, and resets the triggers.
    void Restart();
    void Enter(Name state, float fade, double progress);

    /// Takes the transitions that are due, moves the clocks on and poses the object.
    void Advance(float seconds, SceneObject& animated);
    void SendEvents(SceneObject& animated);
    void ReturnToRest();

    /// Null for a layer that the graph lacks.
    const LayerPlayer* FindLayer(int layer) const { return Layers.HasIndex(layer) ? &Layers[layer] : nullptr; }

    const Asset<AnimatorGraph> Graph;
    ParameterValues Parameters;

private:
    List<LayerPlayer> Layers;
    std::optional<Rig> Targets; ///< found as late as possible, since a model may be added after the animator
    PoseBuffer RestPose;
    PoseBuffer Posed;
};

} // namespace engine
