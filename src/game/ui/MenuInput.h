#pragma once

/// How menus read the controls.
namespace game::MenuInput {

/// A or X; at the keyboard also Enter.
bool Confirm();

/// B; at the keyboard also Escape.
bool Back();

/// Start. At the keyboard that is Enter or Escape, so a menu asks for `Confirm` and `Back` first.
bool Start();

/// Stick and direction pad together, positive to the right and down.
float Horizontal();
float Vertical();

/// Turns a held direction into steps: one at once, one after half a second, and then eight a second. A direction
/// that is already held when it first reads is ignored until it is let go.
class RepeatingAxis {
public:
    /// Once a frame. `now` is the clock that the menu runs on.
    void Read(float value, float now);

    /// -1 or 1 once for each step that is due, else 0.
    int TakeStep();

    /// Takes a step through `count` entries, wrapping round. Says whether there was one.
    bool Move(int& selection, int count);

private:
    float Value = 0;
    float Mark = 0; ///< when the direction was last at rest or repeated
    bool IsUsed = false;
    bool IsFast = false;
    bool IsHeldOver = true; ///< until the direction is first at rest
};

/// The entry `step` (-1 or 1) away from `index`, among `count` that wrap round.
constexpr int Wrapped(int index, int step, int count) { return (index + step + count) % count; }

} // namespace game::MenuInput
