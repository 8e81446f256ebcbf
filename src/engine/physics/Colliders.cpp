/*
 * Turns the sizes of box, sphere, capsule and mesh colliders into simulation shapes. Setters store
 * a value and call Invalidate when it differs; MakeShape later combines the stored values with the
 * object's world scale, around the collider's centre. Sizes from data pass an extra check for
 * negative values, which the setters themselves accept.
 */
#include "engine/physics/Colliders.h"

#include "engine/geometry/MeshSource.h"
#include "engine/physics/shapes/Shape.h"
#include "engine/scene/ClassTable.h"

namespace engine {
namespace {

using physics::Shape;

float Largest(Vector3 v) { return Max(Abs(v.x), Max(Abs(v.y), Abs(v.z))); }

float Measure(float length) {
    // Runs while the setter's arguments are evaluated, so a NaN or infinite size throws before
    // anything is stored.
    if (!std::isfinite(length)) throw Error("a collider's size must be finite");
    return length;
}

/// In data, where a negative size is a slip: play takes its length.
std::optional<std::string> NegativeLength(float length) {
    // NaN fails this comparison too and so gets a complaint.
    if (length >= 0) return std::nullopt;
    return Format("a collider's size is 0 or more, not {}", length);
}

std::optional<std::string> NegativeSide(Vector3 size) {
    for (const float side : {size.x, size.y, size.z}) {
        if (auto complaint = NegativeLength(side)) return complaint;
    }
    return std::nullopt;
}

} // namespace

void BoxCollider::SetSize(Vector3 size) {
    if (std::exchange(Sides, {Measure(size.x), Measure(size.y), Measure(size.z)}) != size) Invalidate();
}

// Shape::Box gets half sizes: sides (2, 4, 6) at scale (1, 1, 0.5) give (1, 2, 1.5).
Shape BoxCollider::MakeShape(Vector3 scale, bool) const { return Shape::Box(Scale(Sides, scale) / 2); }

void BoxCollider::Register(ClassTable<BoxCollider>& table) {
    table.Base<Collider>();
    table.CheckedProperty("Size", &BoxCollider::Size, &BoxCollider::SetSize, NegativeSide);
}
ENGINE_REGISTER(BoxCollider);

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(OwnRadius, Measure(radius)) != radius) Invalidate();
}

// A sphere is a capsule whose segment has no length. Its radius takes one factor for all
// directions, so 0.5 at scale (1, -3, 2) becomes 1.5.
Shape SphereCollider::MakeShape(Vector3 scale, bool) const { return Shape::Capsule({}, Abs(OwnRadius) * Largest(scale)); }

void SphereCollider::Register(ClassTable<SphereCollider>& table) {
    table.Base<Collider>();
    table.CheckedProperty("Radius", &SphereCollider::Radius, &SphereCollider::SetRadius, NegativeLength);
}
ENGINE_REGISTER(SphereCollider);

void CapsuleCollider::SetRadius(float radius) {
    if (std::exchange(OwnRadius, Measure(radius)) != radius) Invalidate();
}

void CapsuleCollider::SetHeight(float height) {
    if (std::exchange(OwnHeight, Measure(height)) != height) Invalidate();
}

void CapsuleCollider::SetDirection(Axis direction) {
    if (std::exchange(LongAxis, direction) != direction) Invalidate();
}

Shape CapsuleCollider::MakeShape(Vector3 scale, bool) const {
    // The order has to match the Axis values X, Y, Z, which serve as the index.
    const Vector3 along = std::array{Vector3::Right, Vector3::Up, Vector3::Forward}[static_cast<int>(LongAxis)];
    // One - along blanks the long axis, so only the scale across the capsule widens it. Along Y,
    // radius 0.5 and height 2 at scale (2, 3, 1) become radius 1 and height 6, and the half
    // segment is 3 - 1 = 2.
    const float radius = Abs(OwnRadius) * Largest(Scale(scale, Vector3::One - along));
    const float height = Abs(OwnHeight * Dot(scale, along));
    // When the round ends use up the whole height, the segment shrinks to a point instead of
    // turning negative.
    return Shape::Capsule(along * Max(height / 2 - radius, 0.0f), radius);
}

void CapsuleCollider::Register(ClassTable<CapsuleCollider>& table) {
    table.Base<Collider>();
    table.CheckedProperty("Radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius, NegativeLength);
    table.CheckedProperty("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight, NegativeLength);
    table.Property("Direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}
ENGINE_REGISTER(CapsuleCollider);

Asset<Mesh> MeshCollider::GetMesh() const {
    if (OwnMesh) return OwnMesh;
    for (int index = 0; index < Object().ComponentCount(); ++index) {
        // The first source in component order decides, even if the mesh it returns is empty.
        if (const auto* source = dynamic_cast<const MeshSource*>(&Object().ComponentAt(index))) return source->SourceMesh();
    }
    return nullptr;
}

void MeshCollider::SetMesh(Asset<Mesh> mesh) {
    OwnMesh = std::move(mesh);
    // Unlike the other setters this doesn't compare, because the same mesh may come back with
    // edited contents.
    Invalidate();
}

void MeshCollider::SetConvex(bool convex) {
    if (std::exchange(Convex, convex) != convex) Invalidate();
}

Shape MeshCollider::MakeShape(Vector3 scale, bool convex) const {
    const Asset<Mesh> mesh = GetMesh();
    // Either the caller or the collider's own setting can ask for the hull. Without a mesh the
    // result is a default Shape.
    return mesh ? Shape::FromMesh(*mesh, scale, convex || Convex) : Shape();
}

void MeshCollider::Register(ClassTable<MeshCollider>& table) {
    table.Base<Collider>();
    table.Property("Mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
    table.Property("Convex", &MeshCollider::IsConvex, &MeshCollider::SetConvex);
}
ENGINE_REGISTER(MeshCollider);

} // namespace engine
