#pragma once

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Rig.h"

namespace engine {

/// One run of a graph on one object. It makes all the room that it needs as it is made, and allocates nothing in play.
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
    Rig Targets;          ///< found as late as possible, since a model may be added after the animator
    bool IsBound = false; ///< since `Targets` were found
    PoseBuffer RestPose;
    PoseBuffer Posed;
};

} // namespace engine
