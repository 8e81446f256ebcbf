/*
 * Builds an AnimatorGraph from the merged data of a GraphOutline. Parameters and animation targets
 * receive an index when first mentioned, and conditions, triggers and motions refer to them by it.
 * In each layer the states are read first, then the ways in, then the ways out, because
 * transitions look states up by name and borrow their fades. A reader serves for a single call of
 * Read, which moves the graph out.
 */
#include "engine/animation/reading/GraphReader.h"

#include "engine/animation/reading/ClipReader.h"
#include "engine/animation/reading/GraphOutline.h"
#include "engine/data/Codec.h"

#include <charconv>

namespace engine {
namespace {

using Condition = AnimatorGraph::Condition;
using GraphLayer = AnimatorGraph::Layer;
using State = AnimatorGraph::State;
using Transition = AnimatorGraph::Transition;

constexpr float DefaultFade = 0.1f; ///< seconds

/// In the order of `Condition::Test`, which has the longer signs first.
constexpr std::array<std::string_view, 6> ComparisonSigns{"<=", ">=", "==", "!=", "<", ">"};

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// The number must fill the whole text, so "3x" fails. Spaces have to be trimmed beforehand, since
// from_chars does not skip them.
float ReadThreshold(std::string_view text, const Data& place) {
    float number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size()) place.Fail("expected a number after the sign");
    return number;
}

int RequireState(const GraphLayer& layer, Name name, const Data& place) {
    const int index = layer.FindState(name);
    if (index == AnimatorGraph::None) place.Fail("no such state: " + name.Text());
    return index;
}

class GraphReader {
public:
    explicit GraphReader(const Data& data) : Outline(data) {}

    AnimatorGraph Read() {
        Graph.Partial = Outline.Layers.front().Keys.Flag("partial");
        for (const auto& [name, value] : Outline.Parameters.Entries()) {
            // A flag is stored as 1 or 0, because both branches share the type float.
            Graph.Parameters[Parameter(name)].Initial = value->IsBool() ? value->Bool() : value->Float();
        }
        for (const GraphOutline::Layer& layer : Outline.Layers) Graph.Layers.push_back(ReadLayer(layer));
        return std::move(Graph);
    }

private:
    // Returns the index of a parameter and creates it on first use, so a condition or trigger may
    // mention one that "parameters" does not list. The count taken before the push is the new
    // entry's index.
    int Parameter(Name name) {
        const auto [entry, isNew] = Graph.ParameterIndices.emplace(name, Graph.Parameters.Count());
        if (isNew) Graph.Parameters.push_back({name});
        return entry->second;
    }

    // Clips that move the same target get the same slot, whichever state or layer they belong to.
    int Slot(const AnimationTarget& target) {
        if (!Graph.Targets.Contains(target)) Graph.Targets.push_back(target);
        return static_cast<int>(std::ranges::find(Graph.Targets, target) - Graph.Targets.begin());
    }

    GraphLayer ReadLayer(const GraphOutline::Layer& outline) {
        GraphLayer layer{.Weight = outline.Keys.Number("weight", 1), .Additive = outline.Keys.Flag("additive")};
        // A state without its own fade takes the layer's, then the graph's, then the default.
        const float fade = outline.Keys.Number("fade", Outline.Layers.front().Keys.Number("fade", DefaultFade));
        for (const auto& [name, keys] : outline.States) {
            layer.States.push_back(ReadState(name, Outline.WithMotion(keys), fade));
        }
        // Transitions are read from the state's own keys, without anything that "like" or "clip"
        // would bring in. All states must exist by now, as "from" may name a later one.
        for (int state = 0; state < layer.States.Count(); ++state)
            ReadEntries(layer, state, outline.States[state].Keys);
        // Runs after all entries, so a state's exits begin with those that other states added
        // through "from".
        for (int state = 0; state < layer.States.Count(); ++state) ReadExits(layer, state, outline.States[state].Keys);
        if (const Data* start = outline.Keys.Find("start")) layer.Start = RequireState(layer, start->AsName(), *start);
        return layer;
    }

    // A state holds one motion, or with "blend" one for each clip, sorted by At. Clips with an
    // equal At keep their order.
    State ReadState(Name name, const Overlay& keys, float defaultFade) {
        State state{.StateName = name, .Fade = keys.Number("fade", defaultFade)};
        if (const Data* speed = keys.Find("speed")) state.Speed = ReadSpeed(*speed);
        if (const Data* blend = keys.Find("blend")) {
            state.BlendParameter = Parameter(blend->AsName());
            for (const Data& clip : OneOrMany(keys.Find("clips"))) state.Motions.push_back(ReadBlended(clip, keys));
            if (state.Motions.empty()) blend->Fail("a blend needs \"clips\"");
            std::ranges::stable_sort(state.Motions, {}, &AnimatorGraph::Motion::At);
        } else {
            state.Motions.push_back(ReadMotion(keys));
        }
        return state;
    }

    /// What a clip in a blend does not say of its length, looping and events, it takes from its state.
    AnimatorGraph::Motion ReadBlended(const Data& clip, const Overlay& state) {
        clip.AllowOnly({"at", "length", "loop", "pose", "keys", "times", "ease", "mirror", "events", "clip", "like"});
        Overlay keys = Outline.WithMotion(Overlay(clip));
        // Checked after resolving, because "like" can bring in a blend that the clip itself does
        // not mention.
        if (keys.Find("blend")) clip.Fail("a blend cannot hold another blend");
        for (const char* key : {"length", "loop", "mirror", "events"}) {
            // Fills gaps only: a mirrored state mirrors each clip that does not set "mirror"
            // itself.
            if (state.Find(key) && !keys.Find(key)) keys.Set(key, *state.Find(key));
        }
        return ReadMotion(keys);
    }

    AnimatorGraph::Motion ReadMotion(const Overlay& keys) {
        // The reader receives a copy of the poses, so those that a clip adds do not reach other
        // clips.
        AnimatorGraph::Motion motion{.Clip = ReadClip(keys, Outline.Poses), .At = keys.Number("at", 0)};
        // Slots run parallel to the clip's channels: the slot at an index belongs to the channel
        // at that index.
        for (const Channel& channel : motion.Clip.Channels) motion.Slots.push_back(Slot(channel.Target));
        return motion;
    }

    // A plain number sets only Plus and involves no parameter. A record must name one, and has no
    // bounds unless it gives them.
    AnimatorGraph::SpeedRule ReadSpeed(const Data& data) {
        if (data.IsNumber()) return {.Plus = data.Float()};
        data.AllowOnly({"by", "times", "plus", "min", "max"});
        return {Parameter(data.Require("by").AsName()), DecodedOr(data, "times", 1.0f), DecodedOr(data, "plus", 0.0f),
                DecodedOr(data, "min", -Infinity), DecodedOr(data, "max", Infinity)};
    }

    // Looks for the signs in table order. "speed >= 2" gives the parameter "speed", test 1 and the
    // threshold 2. If "<" came before "<=", "a<=3" would leave "=3" to be read as a number.
    Condition ReadCondition(std::string_view text, const Data& place) {
        for (std::size_t test = 0; test < ComparisonSigns.size(); ++test) {
            const std::size_t sign = text.find(ComparisonSigns[test]);
            if (sign == text.npos) continue;
            return {Parameter(Trimmed(text.substr(0, sign))), static_cast<Condition::Test>(test),
                    ReadThreshold(Trimmed(text.substr(sign + ComparisonSigns[test].size())), place)};
        }
        // A single "=" is no comparison, and an empty part, as in "a && b", is refused too.
        if (text.empty() || text.find('=') != text.npos) place.Fail("malformed condition");
        // Without a sign, a name is tested as unequal to the default threshold, and with "!" as
        // equal to it.
        if (text.starts_with('!')) return {Parameter(Trimmed(text.substr(1))), Condition::Test::Equal};
        return {Parameter(text), Condition::Test::Unequal};
    }

    /// One transition for each trigger of `on`, or a single one without a trigger.
    std::vector<Transition> ReadTransitions(Transition shared, const Data* on, const Data* when) {
        // The entries of a "when" list and the parts around "&" all end up in one list of
        // conditions, which each resulting transition carries.
        for (const Data& conditions : OneOrMany(when)) {
            const std::string_view text = conditions.Text();
            for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
                // At the last part no "&" is found, and substr then stops at the end of the text.
                end = text.find('&', start);
                shared.Conditions.push_back(ReadCondition(Trimmed(text.substr(start, end - start)), conditions));
            }
        }
        std::vector<Transition> transitions;
        for (const Data& trigger : OneOrMany(on)) {
            // Overwritten for each trigger, so each copy carries one trigger but the same
            // conditions.
            shared.Trigger = Parameter(trigger.AsName());
            Graph.Parameters[shared.Trigger].IsTrigger = true;
            transitions.push_back(shared);
        }
        if (transitions.empty()) transitions.push_back(shared);
        return transitions;
    }

    void ReadEntries(GraphLayer& layer, int state, const Overlay& keys) {
        const auto sources = OneOrMany(keys.Find("from"));
        const Transition shared{.To = state, .Fade = layer.States[state].Fade};
        for (const Transition& entry : ReadTransitions(shared, keys.Find("on"), keys.Find("when"))) {
            const bool triggered = entry.Trigger != AnimatorGraph::None;
            // Without a trigger or condition there is nothing to enter on, so the state is left to
            // be reached through other states or as the start.
            if (!triggered && entry.Conditions.empty()) continue;
            // Without "from" the way in belongs to the whole layer; otherwise it becomes an exit
            // of each state named.
            if (sources.empty()) (triggered ? layer.OnTrigger : layer.OnChange).push_back(entry);
            for (const Data& from : sources)
                layer.States[RequireState(layer, from.AsName(), from)].Exits.push_back(entry);
        }
    }

    // Reads a rule that is either conditions alone or a record. Unless the record says otherwise,
    // the fade is that of the state being entered.
    std::vector<Transition> ReadExit(const GraphLayer& layer, Name to, const Data& rule) {
        Transition shared{.To = RequireState(layer, to, rule)};
        shared.Fade = layer.States[shared.To].Fade;
        if (!rule.IsRecord()) return ReadTransitions(shared, nullptr, &rule);
        rule.AllowOnly({"on", "when", "after", "fade"});
        shared.After = DecodedOr(rule, "after", shared.After);
        shared.Fade = DecodedOr(rule, "fade", shared.Fade);
        return ReadTransitions(shared, rule.Find("on"), rule.Find("when"));
    }

    void ReadExits(GraphLayer& layer, int state, const Overlay& keys) {
        std::vector<Transition>& exits = layer.States[state].Exits;
        // A null "to" counts as no ways out.
        if (const Data* ways = keys.Find("to"); ways && !ways->IsNull()) {
            for (const auto& [to, rule] : ways->Members()) {
                std::ranges::move(ReadExit(layer, to, rule), std::back_inserter(exits));
            }
        }
        for (const Data& next : OneOrMany(keys.Find("next"))) {
            const int to = RequireState(layer, next.AsName(), next);
            // Has neither trigger nor condition, only After set to 1. These exits follow those
            // from "to".
            exits.push_back({.To = to, .After = 1, .Fade = layer.States[to].Fade});
        }
    }

    GraphOutline Outline;
    AnimatorGraph Graph;
};

} // namespace

AnimatorGraph ReadGraph(const Data& data) { return GraphReader(data).Read(); }

} // namespace engine
