/*
 * Turns marked-up text into quads for glyphs and sprites. `Typesetter::Paint` reads the markup
 * into symbols, breaks them into lines that fit the box, gives them pen positions and paints them
 * in layers. The steps depend on that order, as each uses the lists and the font size that earlier
 * ones left in the setter. Setters are reused from text to text, one for each depth of nesting.
 * Glyphs and sprites are measured in font sizes, and `Style.FontSize` brings them to canvas units.
 */
#include "engine/canvas/drawing/Typesetter.h"

#include "engine/Scene.h"
#include "engine/canvas/drawing/PaintSprite.h"
#include "engine/core/Nesting.h"

namespace engine {
namespace {

// In font sizes
constexpr float SpriteHeight = 1.1f;
constexpr float SpriteMargin = 0.05f;
constexpr float WidestOutline = 1.0f / 7;

constexpr float ShrinkStep = 0.96f;
constexpr float SmallestFontSize = 4;

/// A text may show a sprite with a caption, which is set while the text's own lists are still in use. A third level
/// could only come from a sprite that shows itself.
struct Typesetters {
    std::array<Typesetter, 2> ByDepth;
    int Depth = 0;
};

float SpriteWidth(const Sprite& sprite) {
    const Vector2 shape = NaturalSize(sprite);
    return shape.y > 0 ? SpriteHeight * shape.x / shape.y : 0;
}

} // namespace

InlineSprites::InlineSprites() {
    const Document* document = Resources::Current().FindDocument("settings/text.json");
    if (!document) return;
    document->Root().AllowOnly({"sprites"});
    Decode(document->Root().Require("sprites"), Sprites);
}

const Sprite* InlineSprites::Find(int number) const {
    return number >= 0 && number < std::ssize(Sprites) ? Sprites[number].Get() : nullptr;
}

void Typesetter::Paint(Painter& painter, std::string_view text, const TextStyle& style, Color color, const Area& box,
                       Vector2 align) {
    auto& [byDepth, depth] = Service<Typesetters>();
    // The size is tested in this form so that NaN fails too. A text at depth 2 is dropped, as
    // there is no setter for it.
    if (text.empty() || color.a <= 0 || !(style.FontSize > 0) || depth == std::ssize(byDepth)) return;
    Typesetter& setter = byDepth[depth];
    const Nesting level(depth, std::ssize(byDepth) + 1, "");

    setter.Typeface = &Service<Font>();
    setter.Style = style;
    ReadMarkup(text, setter.Symbols);
    setter.Fit(box.Size());
    setter.PlaceSymbols(box, style.Align ? AnchorArea(*style.Align).Center() : align);
    setter.PaintLayers(painter, color);
}

// A side of the box that is not above zero sets no limit. A size of 20 shrinks to 19.2, then 18.4,
// until the text fits or the smallest size is reached, which is kept even if the text is still too
// big. Line spacing is a multiple of the font size, so it shrinks by itself.
void Typesetter::Fit(Vector2 room) {
    room = {room.x > 0 ? room.x : Infinity, room.y > 0 ? room.y : Infinity};
    for (;; Style.FontSize *= ShrinkStep, Style.LetterSpacing *= ShrinkStep) {
        BreakLines(Style.Wrap ? room.x : Infinity);
        if (!Style.Shrink || Style.FontSize <= SmallestFontSize) return;
        if (const Vector2 extent = Extent(); extent.x <= room.x && extent.y <= room.y) return;
    }
}

void Typesetter::BreakLines(float width) {
    Lines.clear();
    Line line;
    std::optional<Line> upToLastSpace;
    while (line.End < Symbols.size()) {
        const Symbol& symbol = Symbols[line.End];
        if (symbol.Character == ' ') upToLastSpace = line;
        const float longer = line.Width + AdvanceOf(symbol) + (line.End > line.Begin ? Style.LetterSpacing : 0);
        // A word wider than the line has no earlier space to break at, and runs over.
        if (symbol.Character != '\n' && !(longer > width && upToLastSpace)) {
            line = {line.Begin, line.End + 1, longer};
            continue;
        }
        Lines.push_back(symbol.Character == '\n' ? line : *upToLastSpace);
        // Skips the space or line feed and reads again what came after it. If "ab cd" overflows at
        // the last letter, the first line holds symbols 0 and 1, and the next begins at 3.
        line = {Lines.back().End + 1, Lines.back().End + 1};
        upToLastSpace.reset();
    }
    // Added even when empty, so there is at least one line, which `Extent` relies on.
    Lines.push_back(line);
}

// A symbol whose character is 0 stands for a sprite, and takes no room if its number is unknown.
float Typesetter::AdvanceOf(const Symbol& symbol) const {
    if (symbol.Character == '\n') return 0;
    if (symbol.Character) return Typeface->GlyphOf(symbol.Character).Advance * Style.FontSize;
    const Sprite* sprite = Service<InlineSprites>().Find(symbol.Sprite);
    return sprite ? (SpriteWidth(*sprite) + 2 * SpriteMargin) * Style.FontSize : 0;
}

Vector2 Typesetter::Extent() const {
    const float height = (1 + static_cast<float>(Lines.size() - 1) * Style.LineSpacing) * Style.FontSize;
    return {std::ranges::max(Lines, {}, &Line::Width).Width, height};
}

void Typesetter::PlaceSymbols(const Area& box, Vector2 align) {
    // A line is one font size high, with its capitals in the middle.
    const Vector2 anchor = box.At(align);
    // With capitals 0.7 high and a font size of 10, the first baseline lies 8.5 below the top of
    // the text, which leaves 1.5 above and below the capitals.
    float baseline = anchor.y + Extent().y * (1 - align.y) - (1 + Typeface->CapitalHeight()) / 2 * Style.FontSize;
    // Spaces and line feeds at which a line was broken are given no pen below. Neither painting
    // pass reads theirs.
    Pens.resize(Symbols.size());
    for (const Line& line : Lines) {
        Vector2 pen{anchor.x - line.Width * align.x, baseline};
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            Pens[index] = pen;
            pen.x += AdvanceOf(Symbols[index]) + Style.LetterSpacing;
        }
        baseline -= Style.LineSpacing * Style.FontSize;
    }
}

void Typesetter::PaintLayers(Painter& painter, Color color) const {
    const Color fade = Color::White.WithAlpha(color.a);
    const float outline = Clamp(Style.Outline, 0.0f, WidestOutline * Style.FontSize);
    // The layers go from back to front. The shadow swells as much as the outline, so that it
    // matches the outlined shape.
    if (Style.Shadow != Vector2{}) PaintGlyphs(painter, {Style.Shadow, outline, Style.ShadowColor * fade});
    if (outline > 0) PaintGlyphs(painter, {{}, outline, Style.OutlineColor * fade});
    PaintGlyphs(painter, {.Tint = color, .TakesTags = true});
    PaintSprites(painter, color.a);
}

void Typesetter::PaintGlyphs(Painter& painter, const Layer& layer) const {
    const float size = Style.FontSize;
    // The more a layer swells, the lower the threshold, and the more of the distance field counts
    // as covered. A swell of `Font::Reach` font sizes would bring it to 0, which the painter takes
    // as `AsPicture`.
    const float edge = Font::Edge * (1 - layer.Swell / size / Font::Reach);
    for (std::size_t index = 0; index < Symbols.size(); ++index) {
        const Symbol& symbol = Symbols[index];
        if (symbol.Character <= ' ') continue;
        const Glyph& glyph = Typeface->GlyphOf(symbol.Character);
        const bool isTagged = layer.TakesTags && symbol.Tint;
        const Color color = isTagged ? *symbol.Tint * Color::White.WithAlpha(layer.Tint.a) : layer.Tint;

        const Painter::Scope scope(painter);
        painter.Enter(Pens[index] + layer.Offset, size);
        // Must follow `Enter`, because this height is in font sizes.
        painter.Lean(Style.Slant, Typeface->CapitalHeight() / 2);
        painter.Add(glyph.Box, glyph.Field, Painter::Brush::Plain(color), edge);
    }
}

void Typesetter::PaintSprites(Painter& painter, float alpha) const {
    for (std::size_t index = 0; index < Symbols.size(); ++index) {
        const Sprite* sprite =
            Symbols[index].Character ? nullptr : Service<InlineSprites>().Find(Symbols[index].Sprite);
        if (!sprite) continue;
        // Centres the sprite on the capitals: if they are 0.7 high, it reaches from 0.2 below the
        // baseline to 0.9 above.
        const Vector2 corner{SpriteMargin, (Typeface->CapitalHeight() - SpriteHeight) / 2};
        const Area area = Area{{}, {SpriteWidth(*sprite), SpriteHeight}}.Moved(corner);

        const Painter::Scope scope(painter);
        painter.Enter(Pens[index], Style.FontSize);
        PaintSprite(painter, *sprite, area, Painter::Brush::Plain(Color::White.WithAlpha(alpha)));
    }
}

} // namespace engine
