#pragma once

#include "engine/canvas/drawing/Atlas.h"

#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// Lengths are in font sizes, from the pen on the baseline.
struct Glyph {
    Patch Field; ///< has no page when there is nothing to draw
    Area Box;
    float Advance = 0;
};

/// The interface's typeface. Each glyph is kept as one distance field, which is sharp at every size.
class Font {
public:
    /// A field is this on the glyph's edge, and falls to 0 over `Reach` font sizes outside it.
    static constexpr float Edge = 0.5f;
    static constexpr float Reach = 1.0f / 6;

    /// A missing or broken file is logged, and leaves every glyph empty.
    Font();

    const Glyph& GlyphOf(char32_t character);

    /// In font sizes.
    float CapitalHeight() const { return Capitals; }

private:
    Glyph Render(char32_t character);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> Library;
    FT_FaceRec_* Face = nullptr; ///< belongs to the library
    std::unordered_map<char32_t, Glyph> Glyphs;
    float Capitals = 0;
};

} // namespace engine
