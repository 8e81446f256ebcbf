#pragma once

#include "engine/animation/ParameterValues.h"
#include "engine/animation/PoseBuffer.h"

namespace engine {

/// Runs one layer of a graph: its current state, its clock and its fade.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorGraph::Layer& layer, std::span<const AnimationTarget> targets);

    const AnimatorGraph::State& State() const { return Layer.States[StateIndex]; }
    double Progress() const { return Played; }

    void Restart();

    /// False when the layer has no such state.
    bool Enter(Name state, float fade, double progress);
    void TakeTransitions(ParameterValues& parameters);

    /// Moves the clock on and lays the resulting pose over `pose`.
    void Advance(float seconds, const ParameterValues& parameters, PoseBuffer& pose);

    /// Sends the events that the last `Advance` passed.
    void SendEvents(SceneObject& animated);

private:
    using Motion = AnimatorGraph::Motion;
    using Transition = AnimatorGraph::Transition;

    /// The two motions of a state that play now, and the second one's share.
    struct Blend {
        const Motion& First;
        const Motion& Second;
        float Share = 0;
    };

    void Enter(int state, float fade, double progress = 0);
    bool Allows(const Transition& transition, const ParameterValues& parameters) const;
    const Transition* FindChange(const ParameterValues& parameters);
    const Transition* FindOldestTriggered(const ParameterValues& parameters) const;
    const Transition* FindUntriggeredExit(const ParameterValues& parameters) const;
    Blend CurrentBlend(const ParameterValues& parameters) const;
    void UpdatePose(const Blend& blend, float seconds);
    void Sample(const Motion& motion, PoseBuffer& into) const;

    const AnimatorGraph::Layer& Layer;
    std::span<const AnimationTarget> Targets;
    int StateIndex = 0;
    double Played = 0; ///< lengths of the state
    double EventsSentUpTo = 0;
    const AnimationClip* Leading = nullptr; ///< the clip whose events are due; null until the state has advanced
    float FadeLength = 0;
    float FadeTime = 0;
    bool HasPosed = false;
    std::pair<const Motion*, float> Held; ///< the motion and phase that `Current` shows unmixed, if it does
    std::vector<bool> ChangeHeld;         ///< for each of the layer's `OnChange`
    PoseBuffer Current;
    PoseBuffer FadedFrom; ///< the pose at the moment of entry, so that a fade can itself be interrupted smoothly
    PoseBuffer Scratch;
};

} // namespace engine
