#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Sprite.h"

namespace engine {

/// Where a partly filled image starts. The turning kinds start at the top.
ENGINE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

/// A sprite, or without one a plain panel.
class CanvasImage : public Graphic {
public:
    Asset<engine::Sprite> Sprite;
    bool KeepAspect = false;  ///< fits the sprite inside the rectangle instead of stretching it
    float Slice = 0;          ///< a margin of the sprite, in its own units, that does not stretch
    bool NeedsSprite = false; ///< shows nothing, not a panel, while it has no sprite

    float FillAmount = 1; ///< the share that shows, 0 to 1
    engine::FillFrom FillFrom = FillFrom::Left;

    std::optional<Color> FadeTo; ///< the colour at the bottom, when `Tint` is that at the top
    bool FadeAcross = false;     ///< fades from left to right instead
    float Slant = 0;             ///< lean to the right, per unit of height
    bool Additive = false;       ///< adds light instead of covering

    // Panels only
    float Radius = 0; ///< of the corners
    float Border = 0; ///< width, inside the rectangle
    Color BorderColor;

    void Paint(Painter& painter) override;
    static void Register(ClassTable<CanvasImage>& table);

private:
    void PaintWhole(Painter& painter, const Area& area) const;
    void PaintSector(Painter& painter, const Area& area) const;
};

} // namespace engine
