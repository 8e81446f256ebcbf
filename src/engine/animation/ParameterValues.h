#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace engine {

/// The values that one animator gives its graph's parameters. Flags, whole numbers and triggers are floats too.
class ParameterValues {
public:
    explicit ParameterValues(const AnimatorGraph& graph);

    /// 0 for `AnimatorGraph::None`.
    float Get(int parameter) const { return Entries.OrNone(parameter).Value; }
    float Get(Name parameter) const { return Get(Graph.FindParameter(parameter)); }
    void Set(Name parameter, float value);

    /// Takes the values of the parameters that both have.
    void CopyFrom(const ParameterValues& source);

    bool Hold(const std::vector<AnimatorGraph::Condition>& conditions) const;

    /// When a trigger was set, as a count that only grows; nothing when it is not set, or this layer has used it.
    std::optional<std::uint64_t> PendingSince(int trigger, const AnimatorGraph::Layer& layer) const;

    /// A used trigger stays set until `ResetUsedTriggers`, so that every layer sees it.
    void UseTrigger(int trigger, const AnimatorGraph::Layer& layer) { Entries[trigger].UsedBy = &layer; }
    void ResetUsedTriggers();
    void ResetAllTriggers();

private:
    struct Entry {
        float Value = 0;
        std::uint64_t SetAt = 0;
        const AnimatorGraph::Layer* UsedBy = nullptr;
    };

    const AnimatorGraph& Graph;
    List<Entry> Entries;
    std::uint64_t Writes = 0;
};

} // namespace engine
