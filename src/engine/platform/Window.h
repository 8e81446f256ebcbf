#pragma once

#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Devices;

/// The game's window, with its GL context. It can be resized, and Alt+Enter makes it fill the screen.
class Window {
public:
    /// Throws an `Error` that says what is missing: a display, or OpenGL ES 3.0.
    Window(const std::string& title, PixelSize size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands what the player did to `devices`. False once the window is asked to close.
    bool PollEvents(Devices& devices);

    /// The size of the surface that is drawn on. A driver that cannot resize its surface keeps it, whatever size it
    /// gives the window.
    PixelSize Size() const;

    /// Shows what has been drawn.
    void Present();

    /// Fills the screen, or goes back to the size that the window had before.
    void ToggleFullScreen();

private:
    /// Keeps SDL's video running for as long as it lives.
    struct Display {
        Display();
        ~Display();
    };

    Display Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Handle;
    GlContext Context;
    PixelSize Windowed; ///< in points, while the window fills the screen
};

} // namespace engine
