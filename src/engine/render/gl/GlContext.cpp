/*
 * Makes and ends OpenGL ES 3.0 contexts through SDL, on a hidden window of its own or on one that
 * the caller keeps. ContextCount follows the living contexts, and the two limit queries check it
 * before they call GL, which needs a context.
 */
#include "engine/render/gl/GlContext.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <string>

namespace engine {
namespace {

int ContextCount = 0;

std::string Complaint() { return std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError(); }

void StartOffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The override is for this start alone; a later start of the video system chooses its driver
    // as usual.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Error(Complaint());
}

void StopOffscreenVideo(SDL_Window* window) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

GlContext::GlContext() {
    StartOffscreenVideo();
    RequestAttributes();
    HiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Context = HiddenWindow ? SDL_GL_CreateContext(HiddenWindow) : nullptr;
    if (!Context) {
        // The message is copied first, since the cleanup may replace SDL's last error. The cleanup
        // is done by hand because no destructor runs for an object whose constructor throws.
        const std::string complaint = Complaint();
        StopOffscreenVideo(HiddenWindow);
        throw Error(complaint);
    }
    ++ContextCount;
}

GlContext::GlContext(SDL_Window* window) : Context(SDL_GL_CreateContext(window)) {
    if (!Context) throw Error(Complaint());
    ++ContextCount;
}

GlContext::~GlContext() {
    --ContextCount;
    SDL_GL_DeleteContext(Context);
    // The context goes before the window it was made on. A caller's window leaves HiddenWindow
    // null and is not touched.
    if (HiddenWindow) StopOffscreenVideo(HiddenWindow);
}

void GlContext::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // The scene is drawn into a texture, so the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

bool GlContext::Exists() { return ContextCount > 0; }

bool GlContext::IsSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

int GlContext::MostVaryingVectors() {
    GLint rows = 0;
    if (Exists()) glGetIntegerv(GL_MAX_VARYING_VECTORS, &rows);
    return rows;
}

int GlContext::LargestTexture() {
    GLint pixels = 0;
    if (Exists()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pixels);
    // Without a context pixels is still 0, and the answer is 2048.
    return pixels > 2048 ? pixels : 2048;
}

} // namespace engine
