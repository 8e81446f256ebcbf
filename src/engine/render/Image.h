#pragma once

#include "engine/math/Color.h"
#include "engine/render/Screen.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each (RGBA, straight alpha), the bottom row first.
struct Image {
    PixelSize Size;
    std::vector<std::uint8_t> Bytes;

    Image() = default;
    explicit Image(PixelSize size, Color fill = Color::Clear);

    /// Reads a PNG or an SVG; an SVG is drawn to fit `svgSize`, if one is given. Throws for a broken file.
    static Image Load(const std::filesystem::path& file, PixelSize svgSize = {});

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Counts from the bottom left. Throws outside the image.
    Color At(int x, int y) const;

    /// Multiplies each colour by its alpha, so that filtering leaves no dark fringe.
    void Premultiply();

    /// The next mip level: half the size, rounded down to no less than one pixel.
    Image Halved() const;
};

} // namespace engine
