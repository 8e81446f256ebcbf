#pragma once

#include "engine/canvas/Area.h"
#include "engine/render/Texture.h"

#include <deque>

namespace engine {

/// A part of a texture.
struct Patch {
    Texture* Page = nullptr;
    Area Uv{{0, 0}, {1, 1}};
};

/// Packs glyphs and sprites into a few large textures, so that a whole interface takes a draw call or two.
class Atlas {
public:
    /// Pixels along a page's side.
    static constexpr int Side = 2048;

    /// Copies an image whose colours are premultiplied. It stays for as long as the world.
    Patch Add(const Image& image);

private:
    /// A row of images of about one height, filled from the left.
    struct Shelf {
        Texture* Page = nullptr;
        int Bottom = 0, Height = 0, Used = 0;
    };

    Shelf& ShelfFor(PixelSize size);

    std::deque<Texture> Pages;
    std::deque<Texture> Oversized;
    std::vector<Shelf> Shelves;
};

} // namespace engine
