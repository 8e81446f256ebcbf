/*
 * Merges a graph with the graphs it extends and works out what each state says in the end.
 * AddGraph handles the base first, so that the extending graph is laid over it, then adds the
 * graph's own states as a layer with an empty name, followed by the named layers. Layers and
 * states are matched by name, so an extending graph need only give what it changes. WithMotion
 * resolves "like" and "clip" on request and leaves the stored states as they are.
 */
#include "engine/animation/reading/GraphOutline.h"

#include "engine/animation/AnimatorGraph.h"

namespace engine {
namespace {

// Bounds both "extends" and "like", so that a circle ends in an error instead of endless
// recursion.
constexpr int DeepestNesting = 16;

/// The keys that say what moves. Giving one of them replaces all.
constexpr std::array MotionKeys{"pose", "keys", "clip", "like", "blend"};

/// The keys of a state that are about getting in and out, which "like" does not take over.
constexpr std::array TransitionKeys{"on", "when", "from", "to", "next", "fade", "at"};

const Data& OpenResource(const Data& path, std::string_view extension) {
    const Document* document = Resources::Current().FindDocument("resources/" + path.Text() + std::string(extension));
    if (!document) path.Fail("no such resource: " + path.Text());
    return document->Root();
}

// A new item is built from the name alone, so the name must be its first member.
template <class Item> Item& FindOrAdd(List<Item>& items, Name Item::*key, Name name) {
    const auto found = std::ranges::find(items, name, key);
    return found != items.end() ? *found : items.emplace_back(Item{name});
}

void AddState(Overlay& keys, const Data& state) {
    state.AllowOnly({"length", "loop", "pose", "keys", "times", "ease", "mirror", "events", "clip", "like", "blend",
                     "clips", "on", "when", "from", "to", "next", "fade", "speed"});
    // If a base state has "keys" and "times" and the new data gives "clip", both old entries go,
    // while "loop" or "speed" stay. Old times would not fit new keys.
    if (std::ranges::any_of(MotionKeys, [&](const char* key) { return state.Find(key) != nullptr; })) {
        for (const char* key : MotionKeys) keys.Remove(key);
        keys.Remove("times");
    }
    keys.Add(state);
}

} // namespace

void GraphOutline::AddGraph(const Data& graph, int depth) {
    graph.AllowOnly({"define", "extends", "poses", "parameters", "states", "start", "fade", "layers", "partial"});
    if (const Data* base = graph.Find("extends")) {
        if (depth > DeepestNesting) base->Fail("this graph extends itself");
        AddGraph(OpenResource(*base, AnimatorGraph::Extension), depth + 1);
    }
    if (const Data* poses = graph.Find("poses")) Poses.Add(*poses);
    if (const Data* parameters = graph.Find("parameters")) Parameters.Add(*parameters);
    AddLayer({}, graph);
    for (const Data& layer : OneOrMany(graph.Find("layers"))) {
        layer.AllowOnly({"name", "states", "start", "fade", "weight", "additive"});
        AddLayer(layer.Require("name").AsName(), layer);
    }
}

void GraphOutline::AddLayer(Name name, const Data& data) {
    Layer& layer = FindOrAdd(Layers, &Layer::LayerName, name);
    layer.Keys.Add(data);
    if (const Data* states = data.Find("states")) {
        for (const auto& [stateName, state] : states->Members()) {
            AddState(FindOrAdd(layer.States, &State::StateName, stateName).Keys, state);
        }
    }
    // Gives a layer without states one empty, nameless state.
    if (layer.States.empty()) layer.States.emplace_back();
}

// Searches the layers in order, so a name used in several of them means the state in the earliest.
const Overlay& GraphOutline::KeysOfState(const Data& name) const {
    for (const Layer& layer : Layers) {
        const auto found = std::ranges::find(layer.States, name.AsName(), &State::StateName);
        if (found != layer.States.end()) return found->Keys;
    }
    name.Fail("no such state: " + name.Text());
}

// Builds from the bottom up: first what "like" or "clip" refers to, then the given keys on top.
// "like" is followed through further states and takes precedence over "clip".
Overlay GraphOutline::WithMotion(const Overlay& keys, int depth) const {
    Overlay result;
    if (const Data* like = keys.Find("like")) {
        if (depth > DeepestNesting) like->Fail("this state is like itself");
        result = WithMotion(KeysOfState(*like), depth + 1);
        // Removed before the state's own keys are laid on top, so its own transitions survive.
        for (const char* key : TransitionKeys) result.Remove(key);
    } else if (const Data* clip = keys.Find("clip")) {
        result.Add(clip->IsText() ? OpenResource(*clip, AnimationClip::Extension) : *clip);
    }
    for (const auto& [key, value] : keys.Entries()) result.Set(key, *value);
    return result;
}

} // namespace engine
