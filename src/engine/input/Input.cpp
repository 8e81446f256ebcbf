/*
 * Changes from devices and scripts are gathered here and applied together in `BeginFrame`. Each
 * goes through `Take`, which drops repeated pad values, records if asked to, and hands the change
 * to the `Apply` for its type. Pad values and key states are kept apart, and `CombinePadAndKeys`
 * merges them into the named inputs. Edges last one frame, while a latched key press lasts until a
 * physics step ends.
 */
#include "engine/input/Input.h"

#include "engine/data/Codec.h"

namespace engine {

Input::Input() {
    const Document* document = Resources::Current().FindDocument("settings/keyboard.json");
    if (!document) return;
    for (const auto& [name, keys] : document->Root().Members()) {
        const auto found = std::ranges::find(InputNames, name.Text());
        if (found == InputNames.end()) keys.Fail("no such input");
        // A plain list binds its keys to 1; an object binds one list to -1 and the other to 1.
        const auto bind = [&, index = static_cast<int>(found - InputNames.begin())](const Data& list, float value) {
            for (const Data& key : list.Items()) Bindings.push_back({Decoded<Key>(key), index, value});
        };
        if (keys.IsList()) {
            bind(keys, 1);
        } else {
            keys.AllowOnly({"negative", "positive"});
            bind(keys.Require("negative"), -1);
            bind(keys.Require("positive"), 1);
        }
    }
}

void Input::State::Become(float value) {
    // Edges add up within a frame, so a quick 0, 1, 0 ends at 0 with both flags set and the press
    // is not lost. Going from 0.4 to 0.9 sets neither.
    WentDown |= Value == 0 && value != 0;
    WentUp |= Value != 0 && value == 0;
    Value = value;
}

void Input::Play(InputScript script) {
    Script = std::move(script);
    NextLine = 0;
}

void Input::BeginFrame() {
    // The last frame's edges must go before new changes are taken, or they would be wiped with
    // them.
    if (std::exchange(HasEdges, false)) ClearEdges();

    const int frame = World::Current().Time.Frame();
    // This stops at the first line of a later frame, so it relies on the lines being sorted.
    // Posted changes come after the script's and win over them in the same frame.
    for (; NextLine < Script.Lines.size() && Script.Lines[NextLine].Frame <= frame; ++NextLine) {
        Take(Script.Lines[NextLine].Change);
    }
    for (const InputChange& change : Pending) Take(change);
    Pending.clear();
}

void Input::ClearEdges() {
    for (State& state : Named) state = {state.Value};
    for (State& state : Keys) state = {state.Value};
    MouseDistance = {};
    FrameTouches.clear();
}

void Input::Take(const InputChange& change) {
    // A driver that repeats a value every frame would otherwise fill the recording.
    const auto* named = std::get_if<NamedChange>(&change);
    // The comparison is with the pad's own value, since `Named` may have keys added in.
    if (named && PadValues.at(named->Index) == named->Value) return;

    if (IsRecording) Recorded.Lines.push_back({World::Current().Time.Frame(), change});
    std::visit([this](const auto& kind) { Apply(kind); }, change);
    HasEdges = true;
}

void Input::Apply(const NamedChange& change) {
    PadValues.at(change.Index) = change.Value;
    // A stick that falls back to zero does not count as use, so it cannot take over from a key
    // just pressed.
    if (change.Value != 0) PadUsedLast = true;
    CombinePadAndKeys();
}

void Input::EndStep() {
    if (std::exchange(HasLatched, false)) Latched.fill(false);
}

void Input::Apply(const KeyChange& change) {
    State& key = Keys.at(static_cast<std::size_t>(change.Which));
    key.Become(change.IsDown ? 1 : 0);
    // The latch outlives the frame's edges, so a press in a frame without a step still reaches the
    // next one.
    if (key.WentDown) HasLatched = Latched.at(static_cast<std::size_t>(change.Which)) = true;
    if (change.IsDown) PadUsedLast = false;
    CombinePadAndKeys();
}

void Input::Apply(const TouchChange& change) { FrameTouches.push_back(change); }
void Input::Apply(const MouseMove& change) { MouseDistance += change.Distance; }

Key Input::KeyFor(std::string_view name, float value) const {
    const auto binding = std::ranges::find_if(
        Bindings, [&](const Binding& each) { return each.Index == InputIndex(name) && each.Value == value; });
    return binding == Bindings.end() ? Key::None : binding->Which;
}

void Input::CombinePadAndKeys() {
    // Starting from the pad's values, held keys are added and the sum is clamped. Opposite keys
    // cancel out, a stick at 0.6 plus a key gives 1, and with two keys held for one button,
    // letting go of one leaves it at 1 with no `WentUp`.
    std::array<float, InputCount> values = PadValues;
    for (const Binding& binding : Bindings) {
        if (KeysActAsPad && IsDown(binding.Which)) values[binding.Index] += binding.Value;
    }
    for (int index = 0; index < InputCount; ++index) Named[index].Become(Clamp(values[index], -1.0f, 1.0f));
}

} // namespace engine
