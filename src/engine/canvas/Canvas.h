#pragma once

#include "engine/canvas/CanvasRect.h"

namespace engine {

/// The root of an interface. A screen canvas poses its own object so that, below it, a world position is a place on
/// the screen in pixels from the bottom left. A canvas in the world is a flat sign of its own `Size`.
class Canvas : public CanvasRect {
public:
    /// Canvas units that always fit on the screen. A screen of another shape has more room along one axis.
    Vector2 ReferenceSize{1280, 720};
    int SortOrder = 0; ///< higher is drawn later and touched first
    bool WorldSpace = false;
    /// In the world, canvas units behind its face at which it shows again, mirrored so that it reads from behind
    /// too: on a board of that thickness. 0 shows it on its face only.
    float BackDepth = 0;

    /// Pixels per canvas unit; 1 in the world.
    float ScaleFactor() const;

    Area LocalArea() const override;

    /// Lays everything out for the screen as it is now.
    void FitScreen();

    void OnEnterWorld() override;
    void OnCreated() override;
    static void Register(ClassTable<Canvas>& table);

private:
    void Place() override;

    Vector2 FittedSize; ///< canvas units for which the children have been laid out
};

/// Fades all that is drawn on its object and below it.
class CanvasGroup : public Component {
public:
    float Alpha = 1;

    static void Register(ClassTable<CanvasGroup>& table);
};

/// A rectangle that is drawn in a colour.
class Graphic : public CanvasRect {
public:
    Color Tint;

    static void Register(ClassTable<Graphic>& table);
};

} // namespace engine
