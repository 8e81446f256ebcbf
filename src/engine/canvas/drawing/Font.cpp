/*
 * Makes glyphs on demand: FreeType loads an outline, the flattener turns it into straight edges,
 * and their distance field goes into the atlas. Lengths pass from FreeType's 64ths to pixels at
 * the field's size, and then to font sizes. Each result is kept, so a character is rendered once.
 * Without a face every glyph comes out empty.
 */
#include "engine/canvas/drawing/Font.h"

#include "engine/Scene.h"
#include "engine/canvas/drawing/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr std::string_view FontFile = "fonts/Interface.otf";

constexpr int FieldSize = 72;   // pixels per font size
constexpr int FieldSpread = 12; // pixels; shaders/include/Painted.glsl relies on it

// 12 / 72 is 1/6. Size, spread and reach have to change together.
static_assert(Font::Reach == static_cast<float>(FieldSpread) / FieldSize);

/// FreeType counts in 64ths.
float Pixels(FT_Pos length) { return static_cast<float>(length) / 64; }

/// Turns a glyph's curves into straight edges.
class Flattener {
public:
    /// The edges count in pixels from `origin`.
    static std::vector<OutlineEdge> EdgesOf(FT_Outline& outline, Vector2 origin) {
        // FreeType takes plain function pointers, so the lambdas capture nothing and find the
        // flattener through `self`. They return 0, as any other value stops the walk.
        const FT_Outline_Funcs steps{.move_to = [](auto to, void* self) { return Of(self).Move(*to); },
                                     .line_to = [](auto to, void* self) { return Of(self).Draw({*to}); },
                                     .conic_to =
                                         [](auto control, auto to, void* self) {
                                             return Of(self).Draw({*control, *to});
                                         },
                                     .cubic_to =
                                         [](auto one, auto two, auto to, void* self) {
                                             return Of(self).Draw({*one, *two, *to});
                                         }};
        Flattener flattener{origin};
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.Edges);
    }

private:
    static constexpr int EdgesPerCurve = 10;

    explicit Flattener(Vector2 origin) : Origin(origin) {}
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    Vector2 Place(FT_Vector point) const { return Vector2{Pixels(point.x), Pixels(point.y)} - Origin; }

    // Adds no edge. FreeType ends each contour by drawing back to its start, so the outlines are
    // closed as the winding needs.
    int Move(FT_Vector to) {
        Pen = Place(to);
        return 0;
    }

    /// A Bezier curve of any degree, from the pen through these control points.
    int Draw(std::initializer_list<FT_Vector> controls) {
        // The pen moves with every piece, but the whole curve is measured from its first point.
        const Vector2 start = Pen;
        // A single control point is a straight line, for which one piece is exact.
        const int pieces = controls.size() > 1 ? EdgesPerCurve : 1;
        for (int piece = 1; piece <= pieces; ++piece) {
            std::array<Vector2, 4> points{start};
            std::ranges::transform(controls, points.begin() + 1, [this](FT_Vector point) { return Place(point); });
            // De Casteljau's method: each pass blends neighbouring points and leaves one fewer. A
            // conic has three points, so passes of two blends and one blend leave the point of the
            // curve in `points[0]`.
            for (std::size_t left = controls.size(); left > 0; --left) {
                for (std::size_t index = 0; index < left; ++index) {
                    points[index] = Lerp(points[index], points[index + 1], static_cast<float>(piece) / pieces);
                }
            }
            // Each edge starts exactly where the last ended, so no gap can upset the winding.
            Edges.push_back({std::exchange(Pen, points[0]), points[0]});
        }
        return 0;
    }

    Vector2 Origin, Pen;
    std::vector<OutlineEdge> Edges;
};

} // namespace

Font::Font() : Library(nullptr, FT_Done_FreeType) {
    const auto file = Resources::Current().FindFile(FontFile);
    if (FT_Library library; FT_Init_FreeType(&library) == 0) Library.reset(library);
    // The order matters: the file and the library are tested before they are used.
    if (!file || !Library || FT_New_Face(Library.get(), file->c_str(), 0, &Face) != 0) {
        LogError("{}: the font is missing or broken", FontFile);
        return;
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(Face, 0, FieldSize);
    if (FT_Load_Char(Face, 'H', FT_LOAD_NO_HINTING) == 0) {
        // The top of an H above the baseline; 50.4 pixels would give 0.7.
        Capitals = Pixels(Face->glyph->metrics.horiBearingY) / FieldSize;
    }
}

const Glyph& Font::GlyphOf(char32_t character) {
    const auto known = Glyphs.find(character);
    // Empty results are kept too, so a character that fails is not tried again. References into
    // the map outlast later insertions.
    return known != Glyphs.end() ? known->second : Glyphs[character] = Render(character);
}

Glyph Font::Render(char32_t character) {
    if (!Face || FT_Load_Char(Face, character, FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Glyph_Metrics& metrics = Face->glyph->metrics;
    Glyph glyph{.Advance = Pixels(metrics.horiAdvance) / FieldSize};
    // A space, for example, moves the pen but has nothing to draw.
    if (Face->glyph->outline.n_contours == 0) return glyph;

    // The field's lower left corner, measured from the pen and moved out by the spread so that the
    // falloff fits. A left bearing of 4 and a width of 30.5 give a corner at -8 and a field 55
    // pixels wide.
    const Vector2 corner{Pixels(metrics.horiBearingX) - FieldSpread,
                         Pixels(metrics.horiBearingY - metrics.height) - FieldSpread};
    const PixelSize size{CeilToInt(Pixels(metrics.width)) + 2 * FieldSpread,
                         CeilToInt(Pixels(metrics.height)) + 2 * FieldSpread};
    // The face has one glyph slot, so the outline must be read before another character is loaded.
    const auto edges = Flattener::EdgesOf(Face->glyph->outline, corner);
    glyph.Field = Service<Atlas>().Add(DistanceField(edges, size, FieldSpread));
    glyph.Box = {corner / FieldSize, (corner + size.AsVector()) / FieldSize};
    return glyph;
}

} // namespace engine
