#pragma once

#include "engine/input/Pads.h"

#include <SDL_events.h>
#include <SDL_haptic.h>

namespace engine {

/// Turns the keyboard, mouse, touch screen and pads into changes of an `Input`, and gives its haptic taps.
class Devices {
public:
    explicit Devices(Input& input);
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// `windowSize` is in the units of mouse events.
    void Handle(const SDL_Event& event, Vector2 windowSize);

    /// Once a frame, after its events.
    void Update();

private:
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event, Vector2 windowSize);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event, Vector2 windowSize);
    void HandleFinger(const SDL_TouchFingerEvent& event);

    Input& Target;
    Pads Controllers;
    SDL_Haptic* Vibrator = nullptr;
    std::array<std::optional<SDL_FingerID>, MouseFinger> Fingers;
    int TapsGiven = 0;
};

} // namespace engine
