#pragma once

struct SDL_Window;

namespace engine {

/// An OpenGL ES 3.0 context, current for as long as it lives. It must outlive the worlds that draw with it.
/// The constructors throw an `Error` that says what is missing.
class GlContext {
public:
    /// A context that needs no display. Draw into a `RenderTexture`.
    GlContext();

    /// A context for a window that was made with `SDL_WINDOW_OPENGL`, after `RequestAttributes`.
    explicit GlContext(SDL_Window* window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    static void RequestAttributes();
    static bool Exists();

    /// Whether the current context draws on the processor, for want of a graphics chip.
    static bool IsSoftware();

    /// How many pixels across the largest texture may be: at least 2048, which every context offers.
    static int LargestTexture();

    /// How many rows of four values a vertex may hand on to its fragments: OpenGL ES 3.0 promises 15.
    static int MostVaryingVectors();

private:
    SDL_Window* HiddenWindow = nullptr;
    void* Context = nullptr;
};

} // namespace engine
