#include "engine/platform/Window.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/input/Devices.h"

#include <EGL/egl.h>
#include <SDL.h>

namespace engine {
namespace {

/// Without a display SDL falls back on a driver that shows nothing, and the game would play unseen for ever.
bool FellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
    GlContext::RequestAttributes();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                          size.Height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) throw Error(Format("A window with OpenGL ES 3.0 could not be opened: {}", SDL_GetError()));
    return window;
}

bool IsFullScreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || !(event.key.keysym.mod & KMOD_ALT)) return false;
    return event.key.keysym.scancode == SDL_SCANCODE_RETURN || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
}

/// The size of the current EGL surface; none when the context is not EGL's.
std::optional<PixelSize> EglSurfaceSize() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
    PixelSize size;
    const bool known = eglQuerySurface(display, surface, EGL_WIDTH, &size.Width) &&
                       eglQuerySurface(display, surface, EGL_HEIGHT, &size.Height);
    return known ? std::optional(size) : std::nullopt;
}

} // namespace

Window::Display::Display() {
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !FellBackOnNothing()) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("There is no display to open a window on. Use --headless to run without one.");
}

Window::Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, PixelSize size)
    : Handle(OpenWindow(title, size), SDL_DestroyWindow), Context(Handle.get()) {
    // Best is to wait for the display only when the frame is on time; not every driver can.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);

    // While text input is on, a held letter key may bring up an input method.
    SDL_StopTextInput();
}

bool Window::PollEvents(Devices& devices) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (IsFullScreenKey(event)) {
            if (!event.key.repeat) ToggleFullScreen();
            continue;
        }
        PixelSize points;
        SDL_GetWindowSize(Handle.get(), &points.Width, &points.Height);
        devices.Handle(event, points.AsVector());
    }
    devices.Update();
    return true;
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(Handle.get(), &size.Width, &size.Height);
    if (const auto surface = EglSurfaceSize()) size = *surface;
    return {Max(size.Width, 1), Max(size.Height, 1)};
}

void Window::Present() { SDL_GL_SwapWindow(Handle.get()); }

void Window::ToggleFullScreen() {
    SDL_Window* window = Handle.get();
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
        SDL_GetWindowSize(window, &Windowed.Width, &Windowed.Height);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Without a window manager nothing gives the window its old size back.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, Windowed.Width, Windowed.Height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

} // namespace engine
