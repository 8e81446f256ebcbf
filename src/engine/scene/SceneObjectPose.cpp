#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

// GCC would pack a written rotation into one register, which clang does not.
#if defined(__GNUC__) && !defined(__clang__)
#define SCALAR_ONLY [[gnu::optimize("no-tree-slp-vectorize")]]
#else
#define SCALAR_ONLY
#endif

namespace engine {
namespace {

void ExpectFinite(Vector3 value, const SceneObject& object) {
    if (!IsFinite(value)) throw Error(Format("'{}' was given a position or scale that is not a number", object.Path()));
}

/// Unlike `==`, with no tolerance: slow movement must add up.
bool Identical(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Identical(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

/// How far the squared length of a written rotation may stray from 1 before it is normalised. A product of unit
/// rotations strays by a few units in the last place, so a turn written every frame costs no square root, and the
/// drift of many such turns is caught long before it shows.
constexpr float UnitTolerance = 2e-6f;

[[gnu::always_inline]] inline Quaternion AsUnit(Quaternion rotation) {
    const float squared = Dot(rotation, rotation);
    return squared >= 1 - UnitTolerance && squared <= 1 + UnitTolerance ? rotation : Normalized(rotation);
}

} // namespace

void SceneObject::SetLocalPosition(Vector3 position) {
    if (Identical(position, Local.Position)) return;
    ExpectFinite(position, *this);
    Local.Position = position;
    MarkMoved();
}

// Kept to single numbers: packing the rotation into one register first waits on its two halves every call.
SCALAR_ONLY void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (Identical(rotation, Local.Rotation)) return;
    Local.Rotation = AsUnit(rotation);
    if (!PlacementIsStale) MarkTurned(); // once stale, everything below has been told
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (Identical(scale, OwnScale)) return;
    ExpectFinite(scale, *this);
    OwnScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(ParentObject ? ParentObject->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(ParentObject ? Inverse(ParentObject->Rotation()) * AsUnit(rotation) : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = ParentObject ? ParentObject->InverseTransformPoint(worldPoint) : worldPoint;
    return Unscaled(Inverse(Local.Rotation) * (inParent - Local.Position), OwnScale);
}

void SceneObject::UpdatePlacement() const {
    WorldPlacement& placement = CachedPlacement;
    placement.Matrix = Matrix4::Compose(Local.Position, Local.Rotation, OwnScale);
    placement.At = Local;
    placement.Scale = OwnScale;
    if (ParentObject) {
        const WorldPlacement& parent = ParentObject->Placement();
        placement.Matrix = parent.Matrix * placement.Matrix;
        placement.At = {placement.Matrix.Column(3), parent.At.Rotation * Local.Rotation};
        placement.Scale = Scale(parent.Scale, OwnScale);
    }
    ++placement.Version;
    PlacementIsStale = AllKnowOfMove = false;
}

void SceneObject::MarkMoved() {
    // Everything below a stale object is stale too, and has been told.
    if (std::exchange(AllKnowOfMove, true)) return;
    PlacementIsStale = true;
    for (SceneObject* child : ChildObjects) child->MarkMoved();
    Announce(ObjectChange::Moved);
}

[[gnu::noinline]] void SceneObject::MarkTurned() {
    if (std::exchange(PlacementIsStale, true)) return;
    for (SceneObject* child : ChildObjects) child->MarkMoved();
    Announce(ObjectChange::Moved);
}

} // namespace engine
