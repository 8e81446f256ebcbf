#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/List.h"
#include "engine/math/Scalar.h"

#include <unordered_map>

namespace engine {

/// The states of an animator and the ways between them, shared by all that run it. Parameters, states and targets
/// are referred to by index. docs/animation.md gives the format.
struct AnimatorGraph {
    static constexpr std::string_view Extension = ".animator.json";
    static std::shared_ptr<AnimatorGraph> FromData(const Data& data);

    static constexpr int None = -1;

    struct Condition {
        enum class Test { LessOrEqual, GreaterOrEqual, Equal, Unequal, Less, Greater };

        int Parameter = None;
        Test Comparison = Test::Unequal;
        float Threshold = 0;

        bool Holds(float value) const;
    };

    struct Transition {
        int To = None;
        int Trigger = None;
        std::vector<Condition> Conditions;
        float After = -Infinity; ///< lengths of the current state that must have played
        float Fade = 0;          ///< seconds
    };

    struct Motion {
        AnimationClip Clip;
        std::vector<int> Slots; ///< the target of each of the clip's channels
        float At = 0;           ///< the value of the blend parameter at which this plays alone
    };

    struct SpeedRule {
        int Parameter = None;
        float Times = 1, Plus = 1, Lowest = -Infinity, Highest = Infinity;
    };

    struct State {
        Name StateName;
        std::vector<Motion> Motions; ///< at least one, in order of `At`
        int BlendParameter = None;
        SpeedRule Speed;
        float Fade = 0; ///< seconds, for transitions that give none
        std::vector<Transition> Exits;
    };

    struct Layer {
        List<State> States;
        std::vector<Transition> OnTrigger; ///< from any state
        std::vector<Transition> OnChange;  ///< from any state, when their conditions become true
        int Start = 0;
        float Weight = 1;
        bool Additive = false;

        int FindState(Name name) const;
    };

    struct Parameter {
        Name ParameterName;
        float Initial = 0;
        bool IsTrigger = false;
    };

    int FindParameter(Name name) const;

    List<Parameter> Parameters;
    std::unordered_map<Name, int> ParameterIndices;
    List<Layer> Layers;
    List<AnimationTarget> Targets; ///< all that any state keys
    bool Partial = false;          ///< targets may be missing
};

} // namespace engine
