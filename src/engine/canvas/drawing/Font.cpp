#include "engine/canvas/drawing/Font.h"

#include "engine/Scene.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace engine {
namespace {

constexpr std::string_view FontFile = "fonts/Interface.otf";

constexpr int FieldSize = 72;   // pixels per font size
constexpr int FieldSpread = 12; // pixels; shaders/include/Painted.glsl relies on it
constexpr float UnitsPerPixel = 64;

static_assert(Font::Reach == static_cast<float>(FieldSpread) / FieldSize);

Image FieldImage(const FT_Bitmap& bitmap) {
    Image image({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
    auto target = image.Bytes.begin();
    for (int row = image.Size.Height - 1; row >= 0; --row) {
        for (const std::uint8_t distance : std::span(bitmap.buffer + row * bitmap.pitch, bitmap.width)) {
            target = std::fill_n(target, 4, distance);
        }
    }
    return image;
}

} // namespace

Font::Font() : Library(nullptr, FT_Done_FreeType) {
    const auto file = Resources::Current().FindFile(FontFile);
    if (FT_Library library; FT_Init_FreeType(&library) == 0) Library.reset(library);
    if (!file || !Library || FT_New_Face(Library.get(), file->c_str(), 0, &Face) != 0) {
        LogError("{}: the font is missing or broken", FontFile);
        return;
    }
    FT_Property_Set(Library.get(), "sdf", "spread", &FieldSpread);
    FT_Set_Pixel_Sizes(Face, 0, FieldSize);
    if (FT_Load_Char(Face, 'H', FT_LOAD_NO_HINTING) == 0) {
        Capitals = Face->glyph->metrics.horiBearingY / UnitsPerPixel / FieldSize;
    }
}

const Glyph& Font::GlyphOf(char32_t character) {
    const auto known = Glyphs.find(character);
    return known != Glyphs.end() ? known->second : Glyphs[character] = Render(character);
}

Glyph Font::Render(char32_t character) {
    if (!Face || FT_Load_Char(Face, character, FT_LOAD_NO_HINTING) != 0) return {};
    FT_GlyphSlot slot = Face->glyph;
    Glyph glyph{.Advance = slot->advance.x / UnitsPerPixel / FieldSize};
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0 || slot->bitmap.width == 0) return glyph;

    const Image field = FieldImage(slot->bitmap);
    const Vector2 corner = PixelSize{slot->bitmap_left, slot->bitmap_top - field.Size.Height}.AsVector();
    glyph.Field = Service<Atlas>().Add(field);
    glyph.Box = {corner / FieldSize, (corner + field.Size.AsVector()) / FieldSize};
    return glyph;
}

} // namespace engine
