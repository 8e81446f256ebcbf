#pragma once

#include "engine/core/List.h"
#include "engine/data/Overlay.h"

namespace engine {

/// The data of a graph, laid over that of the graphs which it extends.
struct GraphOutline {
    struct State {
        Name StateName;
        Overlay Keys;
    };

    struct Layer {
        Name LayerName;
        Overlay Keys;
        List<State> States;
    };

    explicit GraphOutline(const Data& graph) { AddGraph(graph, 0); }

    /// The keys of a state or of a clip in a blend, over those that its "like" or "clip" names.
    Overlay WithMotion(const Overlay& keys, int depth = 0) const;

    Overlay Poses;
    Overlay Parameters;
    List<Layer> Layers; ///< the first one's keys are the graph's own

private:
    void AddGraph(const Data& graph, int depth);
    void AddLayer(Name name, const Data& data);
    const Overlay& KeysOfState(const Data& name) const;
};

} // namespace engine
