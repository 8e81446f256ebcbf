/*
 * Builds a graph from data and answers lookups on it: whether a condition holds for a value, and
 * which index a name has. An unknown name gives None, which is -1, so test the result before
 * indexing with it.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/reading/GraphReader.h"

namespace engine {

std::shared_ptr<AnimatorGraph> AnimatorGraph::FromData(const Data& data) {
    return std::make_shared<AnimatorGraph>(ReadGraph(data));
}

bool AnimatorGraph::Condition::Holds(float value) const {
    switch (Comparison) {
    case Test::LessOrEqual: return value <= Threshold;
    case Test::GreaterOrEqual: return value >= Threshold;
    // Exact comparison works for flags, which Animator stores as 1 or 0.
    case Test::Equal: return value == Threshold;
    case Test::Less: return value < Threshold;
    case Test::Greater: return value > Threshold;
    case Test::Unequal: break;
    }
    return value != Threshold;
}

int AnimatorGraph::Layer::FindState(Name name) const {
    // Searches in order, so the first of two states with the same name is found.
    const auto found = std::ranges::find(States, name, &State::StateName);
    return found == States.end() ? None : static_cast<int>(found - States.begin());
}

int AnimatorGraph::FindParameter(Name name) const {
    const auto found = ParameterIndices.find(name);
    return found == ParameterIndices.end() ? None : found->second;
}

} // namespace engine
