#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/drawing/Font.h"
#include "engine/canvas/drawing/Markup.h"
#include "engine/canvas/drawing/Painter.h"

namespace engine {

/// The sprites that `<sprite=N>` shows, from "settings/text.json".
struct InlineSprites {
    InlineSprites();

    /// Null for a number that has none.
    const Sprite* Find(int number) const;

    List<Asset<Sprite>> Sprites;
};

/// Breaks text into lines and paints it.
class Typesetter {
public:
    /// `align` is where the text stands in `box`, in fractions, unless the style says.
    static void Paint(Painter& painter, std::string_view text, const TextStyle& style, Color color, const Area& box,
                      Vector2 align);

private:
    struct Line {
        std::size_t Begin = 0, End = 0; ///< symbols
        float Width = 0;
    };
    /// One pass over all glyphs.
    struct Layer {
        Vector2 Offset;
        float Swell = 0; ///< canvas units added all round
        Color Tint;
        bool TakesTags = false;
    };

    void Fit(Vector2 room);
    void BreakLines(float width);
    float AdvanceOf(const Symbol& symbol) const;
    Vector2 Extent() const;
    void PlaceSymbols(const Area& box, Vector2 align);
    void PaintLayers(Painter& painter, Color color) const;
    void PaintGlyphs(Painter& painter, const Layer& layer) const;
    void PaintSprites(Painter& painter, float alpha) const;

    Font* Typeface = nullptr;
    TextStyle Style;
    std::vector<Symbol> Symbols;
    std::vector<Line> Lines;
    std::vector<Vector2> Pens; ///< where each symbol starts, on its baseline
};

} // namespace engine
