/*
 * Reads picture files into rows of RGBA bytes, writes them back as PNG, and shrinks them for mip
 * levels. `Load` lets `Read` pick the decoder, with `CheckSvg` run before a drawing is rasterised,
 * then converts the surface to one byte layout and copies it row by row. `SavePng` goes the other
 * way, through a stream that `ToText` makes over a string. Surfaces start at the top and an
 * `Image` at the bottom, so both directions go through `RowFromBottom`. `OffsetOf` gives the place
 * of a pixel within `Bytes`, whose rows have no padding.
 */
#include "engine/render/Image.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int PixelBytes = 4;
// Bounds each side, and with it the memory: 8192 * 8192 pixels of four bytes are 256 MiB.
constexpr int LongestSide = 8192; // pixels
constexpr float Brightest = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. The error text is SDL's latest, so hand over a result before
// calling SDL again.
Surface Checked(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) throw Error(Format("{}: not a usable image: {}", file.string(), SDL_GetError()));
    return {surface, &SDL_FreeSurface};
}

/// A stream that appends what is written to a text.
SDL_RWops* ToText(std::string& text) {
    // The stream keeps only a pointer to the text, which must outlive it and stay where it is.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw Error(Format("no memory for a picture: {}", SDL_GetError()));
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &text;
    stream->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Ignores the offset asked for and answers with the end, since writes can only append.
    stream->seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Frees the stream alone; the text stays with the caller.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Asks whether the side is inside the range, not outside it, so that a NaN is refused too.
void ExpectUsableSide(double pixels, const std::filesystem::path& file) {
    if (pixels >= 1 && pixels <= LongestSide) return;
    throw Error(Format("{}: not a usable image: width and height lie between 1 and {}", file.string(), LongestSide));
}

/// The pixels that the loader makes of a length such as "20", "20px" or "1.5in", at its 96 to the inch. Nothing for
/// no length or a share of the page, where the view box decides. A length by the size of a font is refused.
std::optional<double> PixelsOf(std::string_view length, const std::filesystem::path& file) {
    constexpr double Inch = 96;
    constexpr std::pair<std::string_view, double> Units[]{{"", 1},          {"px", 1},           {"pt", Inch / 72},
                                                          {"pc", Inch / 6}, {"mm", Inch / 25.4}, {"cm", Inch / 2.54},
                                                          {"in", Inch}};
    length = Trimmed(length);
    if (length.empty() || length.ends_with('%')) return std::nullopt;
    // For "1.5in" the last digit is at 2, so the unit starts at 3 and the result is 1.5 * 96 =
    // 144. Without any digit, `npos + 1` wraps to 0 and the whole text counts as the unit. "2em"
    // fails because "em" is not in the table.
    const std::size_t unitStart = length.find_last_of("0123456789.") + 1;
    const auto number = ParseNumber<double>(length.substr(0, unitStart));
    const auto unit = std::ranges::find(Units, length.substr(unitStart), &std::pair<std::string_view, double>::first);
    if (!number || unit == std::end(Units)) {
        throw Error(Format("{}: not a usable image: its size {} is not a length", file.string(), length));
    }
    return *number * unit->second;
}

/// The width and height of a view box, "min-x min-y width height"; zero without one.
std::array<double, 2> ViewBoxSize(std::string_view box) {
    std::array<double, 4> numbers{};
    for (double& number : numbers) {
        // With only separators left the search gives `npos`, which `min` cuts to the rest of the
        // text. The number is then read from nothing, fails, and the result is zeros.
        box.remove_prefix(std::min(box.size(), box.find_first_not_of(" \t\r\n,")));
        const auto [end, fault] = std::from_chars(box.data(), box.data() + box.size(), number);
        if (fault != std::errc{}) return {};
        box.remove_prefix(end - box.data());
    }
    return {numbers[2], numbers[3]};
}

/// The loader believes any size that a drawing claims, and asks for that much memory. It takes a side that the
/// drawing leaves out from the view box.
void CheckSvg(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) {
        throw Error(Format("{}: not a usable image: {}", file.string(), parsed.description()));
    }
    // A document without an `svg` root gives an empty node, whose attributes read as empty text.
    // Both sides then come out as zero and are refused below.
    const pugi::xml_node svg = document.child("svg");
    const auto box = ViewBoxSize(svg.attribute("viewBox").as_string());
    for (const std::size_t axis : {0, 1}) {
        const auto side = PixelsOf(svg.attribute(axis == 0 ? "width" : "height").as_string(), file);
        // With width "50%" and the view box "0 0 24 12", the width checked is 24.
        ExpectUsableSide(side.value_or(box[axis]), file);
    }
}

// Returns null when SDL fails, which `Checked` turns into an error; a drawing that `CheckSvg`
// refuses throws from here.
SDL_Surface* Read(const std::filesystem::path& file, PixelSize svgSize) {
    if (file.extension() != ".svg") return IMG_Load(file.c_str());
    CheckSvg(file);
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;

    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, svgSize.Width, svgSize.Height);
    // The SVG loader leaves the stream open, so it is closed here whether or not a surface came
    // back.
    SDL_RWclose(stream);
    return surface;
}

/// A surface keeps its top row first.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by `pitch`, as a surface may pad its rows. With a height of 4, `y` 0 is the surface's
    // row 3.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

// Widened before multiplying, so that large pictures do not overflow an `int`. With `x` 0 and `y`
// at the height it gives the size of the whole buffer, as the constructor uses it.
std::size_t OffsetOf(PixelSize size, int x, int y) {
    return (static_cast<std::size_t>(y) * size.Width + x) * PixelBytes;
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * Brightest)); }

} // namespace

Image::Image(PixelSize size, Color fill) : Size(size), Bytes(OffsetOf(size, 0, size.Height)) {
    const std::array pixel{ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t index = 0; index < Bytes.size(); ++index) Bytes[index] = pixel[index % PixelBytes];
}

Image Image::Load(const std::filesystem::path& file, PixelSize svgSize) {
    const Surface read = Checked(Read(file, svgSize), file);
    // Other formats have their size checked only here. An SVG is checked again, because `svgSize`
    // may have changed its size.
    for (const int side : {read->w, read->h}) ExpectUsableSide(side, file);
    // RGBA32 means the bytes lie in the order R, G, B, A in memory on any machine, which `Bytes`
    // relies on.
    const Surface rgba = Checked(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(RowFromBottom(*rgba, y), rgba->w * PixelBytes, &image.Bytes[OffsetOf(image.Size, 0, y)]);
    }
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, Size.Width, Size.Height, 0, SDL_PIXELFORMAT_RGBA32), file);
    for (int y = 0; y < Size.Height; ++y) {
        std::copy_n(&Bytes[OffsetOf(Size, 0, y)], Size.Width * PixelBytes, RowFromBottom(*surface, y));
    }
    // Encoded in memory first: writing through the library, a failure as the file is closed goes unnoticed.
    std::string png;
    // The stream is closed by this call, so it must not be closed again.
    if (IMG_SavePNG_RW(surface.get(), ToText(png), /*freedst=*/1) != 0) {
        throw Error(Format("{}: cannot be written: {}", file.string(), SDL_GetError()));
    }
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) throw Error(Format("{}: cannot be written: {}", file.string(), std::strerror(errno)));
    // Flushing brings out write errors while the stream is still open. `errno` is kept at once,
    // since `fclose` may overwrite it.
    const bool written = std::fwrite(png.data(), 1, png.size(), stream) == png.size() && std::fflush(stream) == 0;
    const int problem = errno;
    // `fclose` stands first so that it runs even after a failed write.
    if (std::fclose(stream) != 0 || !written) {
        throw Error(Format("{}: cannot be written: {}", file.string(), std::strerror(written ? errno : problem)));
    }
}

Color Image::At(int x, int y) const {
    if (x < 0 || x >= Size.Width) ThrowOutOfRange(x, Size.Width);
    if (y < 0 || y >= Size.Height) ThrowOutOfRange(y, Size.Height);
    const std::uint8_t* pixel = &Bytes[OffsetOf(Size, x, y)];
    return {pixel[0] / Brightest, pixel[1] / Brightest, pixel[2] / Brightest, pixel[3] / Brightest};
}

void Image::Premultiply() {
    for (std::size_t pixel = 0; pixel < Bytes.size(); pixel += PixelBytes) {
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
            // 255 leaves a colour as it is and 0 makes it black. A second call would multiply
            // again.
            Bytes[channel] = static_cast<std::uint8_t>((Bytes[channel] * Bytes[pixel + 3] + 127) / 255);
        }
    }
}

// Averages blocks of two by two pixels, each channel by itself and without regard to alpha. Call
// `Premultiply` first where transparent pixels hold colours that must not bleed.
Image Image::Halved() const {
    Image half(Size / 2);
    const auto pixelAt = [&](int x, int y) {
        // Clamped to the last row and column, so that a side of one pixel is read twice instead of
        // past its end.
        return &Bytes[(Min(y, Size.Height - 1) * std::size_t(Size.Width) + Min(x, Size.Width - 1)) * PixelBytes];
    };
    auto out = half.Bytes.begin();
    for (int y = 0; y < half.Size.Height; ++y) {
        for (int x = 0; x < half.Size.Width; ++x) {
            // A side of odd length skips one pixel in its middle, so that the picture does not drift.
            const int left = 2 * x + (x >= half.Size.Width / 2 ? Size.Width % 2 : 0);
            // A side of 5 becomes 2: the first output takes pixels 0 and 1, the second 3 and 4,
            // and pixel 2 is left out.
            const int low = 2 * y + (y >= half.Size.Height / 2 ? Size.Height % 2 : 0);
            const auto *a = pixelAt(left, low), *b = pixelAt(left + 1, low);
            const auto *c = pixelAt(left, low + 1), *d = pixelAt(left + 1, low + 1);
            // The 2 added before dividing rounds to the nearest: 1, 2, 2, 2 give 9 / 4 = 2, not 1.
            for (std::size_t channel = 0; channel < PixelBytes; ++channel)
                *out++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
    return half;
}

} // namespace engine
