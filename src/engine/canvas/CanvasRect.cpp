/*
 * Turns anchors, pivot and size into a rectangle and a local position. Sizes flow down from the
 * nearest rectangle above: `AnchoredArea` asks it for its `LocalArea`, which may ask further up in
 * turn. `Place` then shifts the object by however much its anchor point has moved, which leaves
 * the anchored position as it was. Setters go through `Rearrange`, which waits until the first
 * `Place` has run and then also places everything below. Where an object has several rectangles,
 * `Leader` picks the one whose layout counts.
 */
#include "engine/canvas/CanvasRect.h"

#include "engine/Scene.h"
#include "engine/canvas/Canvas.h"

namespace engine {
namespace {

Vector3 InPlane(Vector2 point) { return {point.x, point.y, 0}; }

} // namespace

ENGINE_REGISTER(CanvasRect);

Area AnchorArea(Anchor anchor) {
    const auto point = [](float x, float y) { return Area{{x, y}, {x, y}}; };
    switch (anchor) {
    case Anchor::Center: break;
    case Anchor::Left: return point(0, 0.5f);
    case Anchor::Right: return point(1, 0.5f);
    case Anchor::Top: return point(0.5f, 1);
    case Anchor::Bottom: return point(0.5f, 0);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    case Anchor::FillX: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillY: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    }
    // `Center` ends up here, as does a value outside the enum.
    return point(0.5f, 0.5f);
}

void CanvasRect::Register(ClassTable<CanvasRect>& table) {
    // Anchors need not be any of the named ones, so "Anchor" reads back as none.
    table.Property(
        "Anchor", [](const CanvasRect&) { return std::optional<Anchor>(); },
        [](CanvasRect& rect, std::optional<Anchor> name) {
            rect.SetAnchors(AnchorArea(name.value_or(Anchor::Center)));
        });
    table.Property(
        "AnchorMin", [](const CanvasRect& rect) { return rect.AnchorFractions.Low; },
        [](CanvasRect& rect, Vector2 low) {
            // Each corner is set with the other kept, so data may give the two in either order.
            rect.SetAnchors({low, rect.AnchorFractions.High});
        });
    table.Property(
        "AnchorMax", [](const CanvasRect& rect) { return rect.AnchorFractions.High; },
        [](CanvasRect& rect, Vector2 high) {
            rect.SetAnchors({rect.AnchorFractions.Low, high});
        });
    table.Property("Pivot", &CanvasRect::Pivot, &CanvasRect::SetPivot);
    table.Property("Size", &CanvasRect::Size, &CanvasRect::SetSize);
    table.Property("AnchoredPosition", &CanvasRect::AnchoredPosition, &CanvasRect::SetAnchoredPosition);
    table.Field("ClipsChildren", &CanvasRect::ClipsChildren);
}

Vector2 CanvasRect::AnchoredPosition() const {
    const Vector3 position = Object().LocalPosition();
    // Before the first `Place`, `AnchorPoint` is zero and the local position itself counts as the
    // anchored one.
    return Vector2{position.x, position.y} - Leader().AnchorPoint;
}

void CanvasRect::SetAnchoredPosition(Vector2 position) {
    // Depth is no part of the layout, so z is carried over.
    Object().SetLocalPosition(InPlane(position + Leader().AnchorPoint).WithZ(Object().LocalPosition().z));
}

void CanvasRect::SetSize(Vector2 size) {
    if (std::exchange(OwnSize, size) != size) Rearrange();
}

void CanvasRect::SetAnchors(Area fractions) {
    AnchorFractions = fractions;
    Rearrange();
}

Area CanvasRect::LocalArea() const {
    if (const CanvasRect& leader = Leader(); &leader != this) return leader.LocalArea();
    const bool stretches = AnchorFractions.Low != AnchorFractions.High;
    // With `FillX` in a parent of 300 x 100, a `Size` of (-20, 40) gives 280 x 40: the anchored
    // area is 300 wide but has no height. About a central pivot that runs from (-140, -20) to
    // (140, 20). Without a stretch the anchored area would add nothing, so the walk up is spared.
    const Vector2 size = stretches ? OwnSize + AnchoredArea().Size() : OwnSize;
    return Area{{}, size}.Moved(-Scale(size, Pivot()));
}

Ref<Canvas> CanvasRect::FindCanvas() const { return Object().GetComponentInParent<Canvas>(); }

// With no pivot set, it follows the anchors: `TopRight` gives (1, 1), so the rectangle's own top
// right corner sits on the anchor.
Vector2 CanvasRect::Pivot() const { return Leader().OwnPivot.value_or(Leader().AnchorFractions.Center()); }

void CanvasRect::SetPivot(Vector2 fractions) {
    OwnPivot = fractions;
    Rearrange();
}

void CanvasRect::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Reparented) Place();
}

void CanvasRect::Place() {
    IsPlaced = true;
    if (&Leader() != this) return;
    const Vector2 point = AnchoredArea().At(Pivot());
    // Only the difference is added, so placing twice does no harm. If a parent grows from 200 to
    // 300 wide about its centre, a right anchor moves from 100 to 150 and the object by 50. The
    // first call adds the whole anchor point to the position that was loaded.
    Object().SetLocalPosition(Object().LocalPosition() + InPlane(point - std::exchange(AnchorPoint, point)));
}

void CanvasRect::PlaceWithChildren() {
    Place();
    PlaceBelow(Object());
}

void CanvasRect::Rearrange() {
    if (IsPlaced) PlaceWithChildren();
}

void CanvasRect::PlaceBelow(const SceneObject& object) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        // `Place` is virtual, so a canvas further down is placed by its own rule. The descent goes
        // on through objects that have no rectangle, since those below them still anchor in one
        // higher up.
        if (const auto rect = child.GetComponent<CanvasRect>()) rect->Place();
        PlaceBelow(child);
    }
}

const CanvasRect& CanvasRect::Leader() const {
    const auto first = GetComponent<CanvasRect>();
    return first ? *first : *this;
}

Area CanvasRect::AnchoredArea() const {
    for (auto above = Object().Parent(); above; above = above->Parent()) {
        if (const auto frame = above->GetComponent<CanvasRect>()) {
            const Area area = frame->LocalArea();
            return {area.At(AnchorFractions.Low), area.At(AnchorFractions.High)};
        }
    }
    // With no rectangle above, the anchor point is the origin and the object keeps its position.
    return {};
}

} // namespace engine
