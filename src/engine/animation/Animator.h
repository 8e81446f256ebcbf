#pragma once

#include "engine/data/Resources.h"
#include "engine/scene/ClassTable.h"

namespace engine {

struct AnimatorGraph;
class GraphPlayer;

/// Poses the objects below it from a graph of states, once a frame, between `FrameTick` and `LateFrameTick`.
/// Parameters, states and layers that the graph does not have are ignored, and read as 0, false or empty.
/// A state's `Name` is also its hash. Deactivating the object returns the animator to its first states.
class Animator final : public Component {
public:
    float Speed = 1; ///< 0 freezes the pose
    bool UnscaledTime = false;
    bool FireEvents = true;

    Animator();
    ~Animator() override;

    const Asset<AnimatorGraph>& Graph() const { return CurrentGraph; }

    /// Starts the new graph from its first states; parameters of the same name keep their values.
    void SetGraph(Asset<AnimatorGraph> graph);

    void SetFloat(Name parameter, float value);
    void SetInteger(Name parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(Name parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    float GetFloat(Name parameter) const;
    int GetInteger(Name parameter) const { return RoundToInt(GetFloat(parameter)); }

    /// Also says whether a trigger is set.
    bool GetBool(Name parameter) const { return GetFloat(parameter) != 0; }

    /// A trigger stays set until a transition uses it. Triggers set within one frame act in that order.
    void SetTrigger(Name trigger) { SetBool(trigger, true); }
    void ResetTrigger(Name trigger) { SetBool(trigger, false); }

    /// Gives each parameter and trigger the value that it has in `source`.
    void CopyParameters(const Animator& source);

    /// A state is current from the moment that the fade into it begins.
    Name CurrentState(int layer = 0) const;
    bool IsInState(Name state, int layer = 0) const { return CurrentState(layer) == state; }

    /// Lengths of the current state played so far; it goes on counting past 1.
    float StateProgress(int layer = 0) const;

    /// Enters a state at once, on the first layer that has it, `progress` lengths in.
    void Play(Name state, float progress = 0);
    void CrossFade(Name state, float seconds);

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    static void Register(ClassTable<Animator>& table);

private:
    friend class AnimationSystem;
    void Advance();

    Asset<AnimatorGraph> CurrentGraph;
    std::shared_ptr<GraphPlayer> Player; ///< null without a graph
};

} // namespace engine
