#pragma once

#include "engine/canvas/drawing/Atlas.h"

namespace engine {

/// An SVG or PNG file as the canvas draws it. A broken one is logged once, and has no size.
class Picture {
public:
    explicit Picture(const std::string& file);

    /// In the file's own units.
    Vector2 Size() const { return OwnSize; }

    /// Fit to be shown with that many pixels to each of its own units. Null when the picture is broken.
    const Patch* AtScale(float scale);

private:
    std::filesystem::path File;
    Vector2 OwnSize;
    std::optional<Texture> Bitmap;   ///< of a PNG
    std::map<int, Patch> Renditions; ///< by level of size
};

/// The world's picture of that file.
Picture& PictureOf(const std::string& file);

} // namespace engine
