#pragma once

#include "engine/canvas/CanvasRect.h"

namespace engine {

/// How text is set. Lengths are canvas units.
struct TextStyle {
    float FontSize = 32;
    std::optional<Anchor> Align; ///< where the text stands in its rectangle; by default at the rectangle's pivot
    float LetterSpacing = 0;
    float LineSpacing = 1.15f; ///< times the font size
    float Slant = 0;           ///< lean to the right, per unit of height
    float Outline = 0;         ///< width; at most a seventh of the font size shows
    Color OutlineColor{0.14f, 0.06f, 0.2f};
    Vector2 Shadow; ///< offset; zero is none
    Color ShadowColor{0, 0, 0, 0.5f};
    bool Wrap = true;    ///< breaks lines at spaces to keep within the rectangle's width, if it has one
    bool Shrink = false; ///< makes text smaller that would not fit its rectangle

    /// Serves the record, and a component that derives from it.
    template <class T> static void Register(ClassTable<T>& table) {
        table.Field("FontSize", &TextStyle::FontSize);
        table.Field("Align", &TextStyle::Align);
        table.Field("LetterSpacing", &TextStyle::LetterSpacing);
        table.Field("LineSpacing", &TextStyle::LineSpacing);
        table.Field("Slant", &TextStyle::Slant);
        table.Field("Outline", &TextStyle::Outline);
        table.Field("OutlineColor", &TextStyle::OutlineColor);
        table.Field("Shadow", &TextStyle::Shadow);
        table.Field("ShadowColor", &TextStyle::ShadowColor);
        table.Field("Wrap", &TextStyle::Wrap);
        table.Field("Shrink", &TextStyle::Shrink);
    }
};

} // namespace engine
