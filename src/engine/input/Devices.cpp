/*
 * SDL events and pad states become posts to one `Input`, which takes them up when its next frame
 * begins. `Handle` passes an event on to the handler for keys, mouse or touch, and `Update` then
 * polls the pads and plays the taps asked for since its last call. The left mouse button doubles
 * as the finger `MouseFinger`, so code that reads touches works with a mouse too.
 */
#include "engine/input/Devices.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr float MouseUnitsPerPixel = 0.1f;
constexpr float TapStrength = 0.3f;
constexpr Uint32 TapMilliseconds = 15;

/// On the screen, from its bottom left. A mouse dragged out of the window stays on its edge, as a finger would.
Vector2 ScreenFraction(float x, float y, Vector2 windowSize = {1, 1}) {
    // Window y grows downwards, so it is flipped: in a window of 800 by 600, a click at (200, 150)
    // gives (0.25, 0.75).
    return {Clamp01(x / windowSize.x), Clamp01(1 - y / windowSize.y)};
}

/// A phone's own motor is its last haptic device. On a desktop the only ones are pads, which have their own rumble.
SDL_Haptic* OpenVibrator() {
    if (SDL_NumHaptics() <= 0 || SDL_GetPlatform() == std::string_view("Linux")) return nullptr;
    SDL_Haptic* vibrator = SDL_HapticOpen(SDL_NumHaptics() - 1);
    if (vibrator) SDL_HapticRumbleInit(vibrator);
    return vibrator;
}

} // namespace

// `TapsGiven` starts at the present count, so taps asked for before this object existed are not
// played.
Devices::Devices(Input& input) : Target(input), TapsGiven(input.HapticTaps) {
    // The mouse is made a finger here; SDL doing the same, either way round, would press everything twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) Vibrator = OpenVibrator();
}

Devices::~Devices() {
    // The device has to be closed while the haptic subsystem is still up.
    if (Vibrator) SDL_HapticClose(Vibrator);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Devices::Handle(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button, windowSize);
    case SDL_MOUSEMOTION: return HandleMouseMotion(event.motion, windowSize);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    }
}

void Devices::Update() {
    Controllers.Feed(Target);
    // The count is compared and never reset, so several taps between two calls make one buzz: a
    // rise from 4 to 6 plays once.
    if (std::exchange(TapsGiven, Target.HapticTaps) == Target.HapticTaps) return;
    Controllers.Tap();
    if (Vibrator) SDL_HapticRumblePlay(Vibrator, TapStrength, TapMilliseconds);
}

void Devices::HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = static_cast<Key>(event.keysym.scancode);
    // A key without a name could be recorded but not read back, since `ParseKey` refuses an empty
    // name.
    if (!event.repeat && !KeyName(key).empty()) Target.Set(key, event.state == SDL_PRESSED);
}

void Devices::HandleMouseButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    static_assert(static_cast<int>(Key::MouseLeft) == SDL_BUTTON_LEFT &&
                  static_cast<int>(Key::MouseRight) == SDL_BUTTON_RIGHT);
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button <= SDL_BUTTON_RIGHT) Target.Set(static_cast<Key>(event.button), isDown);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (isDown) Target.Touch(MouseFinger, ScreenFraction(event.x, event.y, windowSize));
    else Target.Lift(MouseFinger);
}

void Devices::HandleMouseMotion(const SDL_MouseMotionEvent& event, Vector2 windowSize) {
    Target.Post(MouseMove{{event.xrel * MouseUnitsPerPixel, -event.yrel * MouseUnitsPerPixel}});
    // A mouse with no button held is no finger, so it moves the touch only during a drag.
    if (event.state & SDL_BUTTON_LMASK) Target.Touch(MouseFinger, ScreenFraction(event.x, event.y, windowSize));
}

void Devices::HandleFinger(const SDL_TouchFingerEvent& event) {
    auto slot = std::ranges::find(Fingers, std::optional(event.fingerId));
    if (slot == Fingers.end() && event.type == SDL_FINGERDOWN) {
        // A new finger takes the lowest free slot: with 0 and 1 down, lifting 0 gives the next
        // finger 0 again.
        slot = std::ranges::find(Fingers, std::optional<SDL_FingerID>());
    }
    // With all ten slots taken, a further finger is ignored, and so are its later moves and its
    // lift, as its id is in no slot.
    if (slot == Fingers.end()) return;

    const int finger = static_cast<int>(slot - Fingers.begin());
    if (event.type == SDL_FINGERUP) {
        slot->reset();
        Target.Lift(finger);
    } else {
        *slot = event.fingerId;
        Target.Touch(finger, ScreenFraction(event.x, event.y));
    }
}

} // namespace engine
