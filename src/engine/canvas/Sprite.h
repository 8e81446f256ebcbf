#pragma once

#include "engine/canvas/TextStyle.h"
#include "engine/data/Resources.h"

namespace engine {

/// What an image shows: an SVG or PNG picture, a caption, or a caption on a picture.
struct Sprite {
    static constexpr std::string_view Extension = ".sprite.json";

    std::string SpriteName; ///< the last part of its path
    std::string Picture;    ///< the file; empty for none
    Color Tint;             ///< of the picture

    std::string Caption;
    Color CaptionColor;
    TextStyle Style;
    Vector2 CaptionBox{100, 100}; ///< the caption is set in this, and then scaled to fit the image
};

template <> struct AssetKind<Sprite> {
    static std::shared_ptr<void> FromData(const Data& data);

    /// Looks for the extensions ".sprite.json", ".svg" and ".png".
    static std::shared_ptr<void> FromPath(Resources& resources, std::string_view path);
};

} // namespace engine
