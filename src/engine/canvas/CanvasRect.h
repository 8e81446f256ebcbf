#pragma once

#include "engine/canvas/Area.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Canvas;
class Painter;

/// A place in a rectangle. The `Fill` kinds stretch: both ways, along one axis, or along one edge.
ENGINE_ENUM(Anchor, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillX, FillY,
            FillLeft, FillRight, FillTop, FillBottom)

/// The part of a rectangle that an anchor names, in fractions from its bottom left.
Area AnchorArea(Anchor anchor);

/// A rectangle that is anchored in the nearest one above it. The base of all that stands on a canvas. The first one
/// on an object places the object, and any further one shares its rectangle.
class CanvasRect : public Component {
public:
    /// From the anchor to the pivot, in canvas units. An object's "position" in data is this.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// Canvas units. Along a stretched axis, what is added to the stretch.
    Vector2 Size() const { return OwnSize; }
    void SetSize(Vector2 size);

    /// Fractions of the parent's rectangle; where the corners differ, this one stretches.
    Area Anchors() const { return AnchorFractions; }
    void SetAnchors(Area fractions);

    /// The point about which it turns and scales, in fractions from its bottom left.
    Vector2 Pivot() const;
    void SetPivot(Vector2 fractions);

    /// The rectangle as laid out, in the object's own space: the pivot is at the origin.
    virtual Area LocalArea() const;

    /// The nearest canvas, from this object up.
    Ref<Canvas> FindCanvas() const;

    /// Draws this one thing, without its children.
    virtual void Paint(Painter&) {}

    void OnLoaded() override { Place(); }
    void OnEnterWorld() override { Place(); }
    void OnObjectChanged(ObjectChange change) override;
    static void Register(ClassTable<CanvasRect>& table);

    bool ClipsChildren = false; ///< hides what its children draw outside it

protected:
    /// Moves the object with its anchor.
    virtual void Place();
    void PlaceWithChildren();

private:
    static void PlaceBelow(const SceneObject& object);
    const CanvasRect& Leader() const;
    Area AnchoredArea() const;

    /// Follows up a change of shape, unless the fields are still being loaded.
    void Rearrange();

    Area AnchorFractions{{0.5f, 0.5f}, {0.5f, 0.5f}};
    std::optional<Vector2> OwnPivot;
    Vector2 OwnSize;
    Vector2 AnchorPoint; ///< the share of the object's local position that comes from the anchor
    bool IsPlaced = false;
};

} // namespace engine
