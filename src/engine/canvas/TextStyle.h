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

    static void Register(ClassTable<TextStyle>& table);
};

} // namespace engine
