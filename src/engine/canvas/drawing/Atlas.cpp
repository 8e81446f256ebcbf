/*
 * Copies small images onto shared pages in rows called shelves, and gives each large one its own
 * texture. Shelves are stacked on the newest page, and a new page starts when the next shelf would
 * not fit. Patches point at the textures, so these live in deques, which do not move their
 * elements when they grow.
 */
#include "engine/canvas/drawing/Atlas.h"

#include <cstring>

namespace engine {
namespace {

constexpr int LargestPacked = 700; // pixels along a side; a larger image has a texture of its own
constexpr int ShelfStep = 16;
constexpr std::size_t PixelBytes = 4;

/// Repeats the outermost pixels once, so that filtering at the edge never reaches a neighbour.
Image WithMargin(const Image& image) {
    const auto [width, height] = image.Size;
    Image padded({width + 2, height + 2});
    std::uint8_t* target = padded.Bytes.data();
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x, target += PixelBytes) {
            // Row -1 reads row 0 and row `height` reads the last one; columns do likewise.
            const int source = Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1);
            std::memcpy(target, &image.Bytes[source * PixelBytes], PixelBytes);
        }
    }
    return padded;
}

} // namespace

Patch Atlas::Add(const Image& image) {
    if (Max(image.Size.Width, image.Size.Height) > LargestPacked) {
        Oversized.emplace_back().Upload(image.Size, PixelFormat::Rgba, image.Bytes.data());
        return {&Oversized.back()};
    }
    const Image padded = WithMargin(image);
    Shelf& shelf = ShelfFor(padded.Size);
    shelf.Page->UploadPart(shelf.Used, shelf.Bottom, padded.Size, PixelFormat::Rgba, padded.Bytes.data());
    // Steps over the margin, so the patch covers the image alone.
    const Vector2 corner = PixelSize{shelf.Used + 1, shelf.Bottom + 1}.AsVector();
    shelf.Used += padded.Size.Width;
    return {shelf.Page, {corner / Side, (corner + image.Size.AsVector()) / Side}};
}

Atlas::Shelf& Atlas::ShelfFor(PixelSize size) {
    // Rounds up to whole steps, so that images of similar height share shelves: 20 becomes 32, and
    // 32 stays.
    const int height = (size.Height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : Shelves) {
        // A height of 32 accepts shelves from 32 to 48; a taller one would waste too much space.
        const bool suits = shelf.Height >= height && shelf.Height <= height * 3 / 2;
        if (suits && shelf.Used + size.Width <= Side) return shelf;
    }
    // Without shelves this starts at the page's end, which forces the first page.
    int bottom = Shelves.empty() ? Side : Shelves.back().Bottom + Shelves.back().Height;
    if (bottom + height > Side) {
        Pages.emplace_back().Upload({Side, Side}, PixelFormat::Rgba, nullptr);
        bottom = 0;
    }
    // The reference holds only until the next shelf is added, since the vector may move.
    return Shelves.emplace_back(Shelf{&Pages.back(), bottom, height});
}

} // namespace engine
