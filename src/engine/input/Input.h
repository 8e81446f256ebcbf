#pragma once

#include "engine/core/List.h"
#include "engine/input/InputScript.h"
#include "engine/scene/World.h"

namespace engine {

/// The player's controls. They change only at the start of a frame, so all of a frame sees the same.
class Input : public System {
public:
    /// Reads the keyboard's bindings from "settings/keyboard.json".
    Input();

    // The named inputs, such as "Left Stick X" and "Button A". A name that is not among `InputNames` throws.

    float Axis(std::string_view name) const { return Named[InputIndex(name)].Value; }
    bool IsDown(std::string_view name) const { return Axis(name) != 0; }
    bool WentDown(std::string_view name) const { return Named[InputIndex(name)].WentDown; }
    bool WentUp(std::string_view name) const { return Named[InputIndex(name)].WentUp; }

    /// The first key that gives a named input that value; `Key::None` when there is none.
    Key KeyFor(std::string_view name, float value = 1) const;

    /// A pad has been used since the keyboard last was. Before either, whether one is connected.
    bool PadIsInUse() const { return PadUsedLast.value_or(!PadNames.empty()); }

    // Raw keys, mouse and fingers

    bool IsDown(Key key) const { return StateOf(key).Value != 0; }
    bool WentDown(Key key) const { return StateOf(key).WentDown; }
    bool WentUp(Key key) const { return StateOf(key).WentUp; }

    /// For a physics step: the key went down in a frame since the last step ended. A press in a frame that runs
    /// no step (above 60 frames per second) waits for the next step, and the next step only.
    bool WentDownForStep(Key key) const { return Latched.at(static_cast<std::size_t>(key)); }

    /// How far the mouse moved for this frame, in tens of pixels, positive to the right and up.
    Vector2 MouseAxes() const { return MouseDistance; }

    /// What the fingers did for this frame, in order.
    std::span<const TouchChange> Touches() const { return FrameTouches; }

    /// Asks for one light tap, felt on the device and on every pad.
    void HapticTap() { ++HapticTaps; }

    // Feeding. A change shows from the next frame on, and holds until another replaces it.

    void Post(const InputChange& change) { Pending.push_back(change); }
    void Set(std::string_view name, float value) { Post(NamedChange{InputIndex(name), value}); }
    void Set(Key key, bool isDown) { Post(KeyChange{key, isDown}); }

    /// Puts a finger down or moves it. `place` is in fractions of the screen from its bottom left.
    void Touch(int finger, Vector2 place) { Post(TouchChange{finger, place}); }
    void Lift(int finger) { Post(TouchChange{finger, std::nullopt}); }

    /// Feeds each line of the script in its frame.
    void Play(InputScript script);

    /// From now on keeps every change. Played into a new world, the recording gives the same run.
    void StartRecording() { IsRecording = true; }
    const InputScript& Recording() const { return Recorded; }

    int Order() const override { return -100; }
    void BeginFrame() override;
    void EndStep() override;

    List<std::string> PadNames; ///< of the connected pads
    int HapticTaps = 0;         ///< asked for since the run began

    /// While false, keys do not act as the pad. For a tool that steers by raw keys.
    bool KeysActAsPad = true;

private:
    struct State {
        float Value = 0;
        bool WentDown = false;
        bool WentUp = false;

        void Become(float value);
    };
    struct Binding {
        Key Which = Key::None;
        int Index = 0;
        float Value = 1;
    };

    const State& StateOf(Key key) const { return Keys.at(static_cast<std::size_t>(key)); }
    void ClearEdges();
    void Take(const InputChange& change);
    void Apply(const NamedChange& change);
    void Apply(const KeyChange& change);
    void Apply(const TouchChange& change);
    void Apply(const MouseMove& change);
    void CombinePadAndKeys();

    std::vector<Binding> Bindings;
    std::array<float, InputCount> PadValues{};
    std::array<State, InputCount> Named;
    std::array<State, KeyCount> Keys;
    std::array<bool, KeyCount> Latched{}; ///< went down since the last step
    bool HasLatched = false;
    Vector2 MouseDistance;
    std::vector<TouchChange> FrameTouches;
    bool HasEdges = false;
    std::optional<bool> PadUsedLast;

    std::vector<InputChange> Pending;
    InputScript Script;
    std::size_t NextLine = 0;
    InputScript Recorded;
    bool IsRecording = false;
};

inline Input& Inputs() { return Service<Input>(); }

} // namespace engine
