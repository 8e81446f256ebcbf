#pragma once

#include "engine/input/InputChange.h"

#include <SDL_gamecontroller.h>

namespace engine {

class Input;

/// The connected game controllers, which together act as one pad. They may come and go at any time.
class Pads {
public:
    Pads();
    ~Pads();
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;

    /// Posts what has changed since the last call, and keeps the list of pad names up to date.
    void Feed(Input& input);

    /// A short, light buzz.
    void Tap();

private:
    using Controller = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    /// Says whether any pad came or went.
    bool FollowConnections();

    std::vector<Controller> Connected;
    std::array<float, InputCount> Posted{};
};

} // namespace engine
