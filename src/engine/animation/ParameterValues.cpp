/*
 * Keeps one animator's values by the graph's parameter index and stamps each Set with a growing
 * count, by which layers order triggers. A trigger is pending while its value is not 0; using it
 * only marks it, and ResetUsedTriggers clears it afterwards.
 */
#include "engine/animation/ParameterValues.h"

namespace engine {

ParameterValues::ParameterValues(const AnimatorGraph& graph) : Graph(graph) {
    for (const auto& parameter : graph.Parameters) Entries.push_back({parameter.Initial});
}

void ParameterValues::Set(Name parameter, float value) {
    const int index = Graph.FindParameter(parameter);
    // NaN and infinity become 0. An unknown name is ignored.
    if (index != AnimatorGraph::None) Entries[index] = {std::isfinite(value) ? value : 0, ++Writes};
}

void ParameterValues::CopyFrom(const ParameterValues& source) {
    for (int index = 0; index < Entries.Count(); ++index) {
        const int theirs = source.Graph.FindParameter(Graph.Parameters[index].ParameterName);
        // UsedBy is left null because it points to a layer of the source's graph, so a used
        // trigger is pending again here.
        if (theirs != AnimatorGraph::None)
            Entries[index] = {source.Entries[theirs].Value, source.Entries[theirs].SetAt};
    }
    // Keeps later writes here newer than the copied ones.
    Writes = std::max(Writes, source.Writes);
}

bool ParameterValues::Hold(const std::vector<AnimatorGraph::Condition>& conditions) const {
    return std::ranges::all_of(conditions,
                               [&](const auto& condition) { return condition.Holds(Get(condition.Parameter)); });
}

std::optional<std::uint64_t> ParameterValues::PendingSince(int trigger, const AnimatorGraph::Layer& layer) const {
    const Entry entry = Entries.OrNone(trigger);
    if (entry.Value == 0 || entry.UsedBy == &layer) return std::nullopt;
    return entry.SetAt;
}

void ParameterValues::ResetUsedTriggers() {
    for (Entry& entry : Entries) {
        if (entry.UsedBy) entry = {};
    }
}

void ParameterValues::ResetAllTriggers() {
    for (int index = 0; index < Entries.Count(); ++index) {
        if (Graph.Parameters[index].IsTrigger) Entries[index] = {};
    }
}

} // namespace engine
