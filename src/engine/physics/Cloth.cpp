/*
 * Simulates a hanging grid of points and rebuilds a mesh from it. OnStarted lays the grid out;
 * each PhysicsTick then moves the free points, puts the top row back on the object and alternates
 * Constrain and Collide; LateFrameTick turns the result into strips. Points are kept in world
 * space, row by row, so an index below Columns is a pinned one. Columns and Rows must keep the
 * values they had after OnStarted, since the loops rely on them matching the size of Now.
 */
#include "engine/physics/Cloth.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Vector3 ClosestOnSegment(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 along = to - from;
    const float length = SquaredLength(along);
    // Here length is already squared, which makes t a fraction of the segment; clamping it keeps
    // the result between the ends. A segment of no length, as in a ball-shaped capsule, gives
    // from.
    const float t = length > 0 ? Clamp01(Dot(point - from, along) / length) : 0;
    return from + along * t;
}

Vector3 AxisOf(CapsuleCollider::Axis axis) {
    return axis == CapsuleCollider::Axis::X ? Vector3::Right : axis == CapsuleCollider::Axis::Y ? Vector3::Up : Vector3::Forward;
}

} // namespace

ENGINE_REGISTER(Cloth);

void Cloth::Register(ClassTable<Cloth>& table) {
    table.Field("Columns", &Cloth::Columns);
    table.Field("Rows", &Cloth::Rows);
    table.Field("Spacing", &Cloth::Spacing);
    table.Field("Damping", &Cloth::Damping);
    table.Field("GravityScale", &Cloth::GravityScale);
    table.Field("Wind", &Cloth::Wind);
    table.Field("Gusts", &Cloth::Gusts);
    table.Field("Thickness", &Cloth::Thickness);
    table.Field("Iterations", &Cloth::Iterations);
    table.Field("StripWidth", &Cloth::StripWidth);
    table.Field("Tint", &Cloth::Tint);
    table.Field("CapsuleColliders", &Cloth::CapsuleColliders);
}

Vector3 Cloth::Rest(int column, int row) const {
    // Centres the columns on the object: 6 columns at 0.3 span 1.5, so x runs from -0.75 to 0.75.
    const float width = static_cast<float>(Columns - 1) * Spacing;
    return Object().TransformPoint({static_cast<float>(column) * Spacing - width / 2, -static_cast<float>(row) * Spacing, 0});
}

Vector3 Cloth::Point(int column, int row) const { return Now.at(static_cast<std::size_t>(Index(column, row))); }

void Cloth::OnStarted() {
    // With a single row every point would be pinned and the strips would have no triangles.
    Columns = Max(Columns, 2);
    Rows = Max(Rows, 2);
    Now.clear();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) Now.push_back(Rest(column, row));
    }
    // Equal positions mean that the sheet starts at rest.
    Before = Now;
}

void Cloth::PhysicsTick() {
    if (Now.empty()) return;
    const float time = World::Current().Time.Now();
    // Two sines of unrelated pace keep the gusts from repeating visibly. Their product stays
    // within 1, so Gusts of 0.5 varies the wind between 0.5 and 1.5 times.
    const float gust = 1 + Gusts * std::sin(time * 1.7f) * std::sin(time * 0.63f + 1);
    for (std::size_t index = 0; index < Now.size(); ++index) {
        const int row = static_cast<int>(index) / Columns;
        if (row == 0) continue;
        // Each point feels the wind a little out of step with its neighbours, so the sheet ripples.
        const float ripple = 1 + 0.3f * std::sin(time * 3 + static_cast<float>(index) * 0.9f);
        const Vector3 push = Vector3::Down * (Gravity * GravityScale) + Wind * (gust * ripple);
        const Vector3 current = Now[index];
        // Verlet integration: speed isn't stored but read from the distance covered in the last
        // step. Any correction that Constrain or Collide makes to Now therefore changes the speed
        // in the next step too. The old position has to be copied beforehand, as it becomes
        // Before.
        Now[index] += (current - Before[index]) * (1 - Damping) + push * (StepLength * StepLength);
        Before[index] = current;
    }
    // The pinned row follows the object before the passes, so that the links pull the sheet toward
    // where the object is now.
    for (int column = 0; column < Columns; ++column) Now[static_cast<std::size_t>(Index(column, 0))] = Rest(column, 0);
    // Mending one link stretches its neighbours, so more passes give a stiffer sheet. Collide
    // comes second to give the capsules the last word over the links.
    for (int pass = 0; pass < Iterations; ++pass) {
        Constrain();
        Collide();
    }
}

void Cloth::Constrain() {
    const auto keep = [&](int a, int b, float length) {
        Vector3& first = Now[static_cast<std::size_t>(a)];
        Vector3& second = Now[static_cast<std::size_t>(b)];
        const Vector3 gap = second - first;
        const float distance = Length(gap);
        if (distance < 1e-6f) return;
        // A link 0.4 long that should be 0.3 gets a fix of 0.1: each free end moves 0.05, or the
        // free one takes all of it when the other is pinned.
        const Vector3 fix = gap * ((distance - length) / distance);
        const bool firstPinned = a < Columns, secondPinned = b < Columns;
        if (firstPinned && secondPinned) return;
        if (firstPinned) second -= fix;
        else if (secondPinned) first += fix;
        else {
            first += fix * 0.5f;
            second -= fix * 0.5f;
        }
    };
    const float diagonal = Spacing * 1.41421356f;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (column + 1 < Columns) keep(Index(column, row), Index(column + 1, row), Spacing);
            if (row + 1 < Rows) keep(Index(column, row), Index(column, row + 1), Spacing);
            // The diagonal of each square cell resists shearing, which the sides alone would
            // allow.
            if (column + 1 < Columns && row + 1 < Rows) keep(Index(column, row), Index(column + 1, row + 1), diagonal);
        }
    }
}

void Cloth::Collide() {
    for (const Ref<CapsuleCollider>& capsule : CapsuleColliders) {
        if (!capsule || !capsule->IsActiveAndEnabled()) continue;
        const SceneObject& holder = capsule->Object();
        const Vector3 scale = holder.WorldScale();
        const float reach = capsule->Radius() * Max(Abs(scale.x), Max(Abs(scale.y), Abs(scale.z))) + Thickness;
        const Vector3 center = holder.TransformPoint(capsule->Center());
        const Vector3 axis = holder.Rotation() * AxisOf(capsule->Direction());
        // The dot product with One picks out the object's scale along the capsule's axis. What is
        // left after taking off the round ends is half the inner segment.
        const float half = Max(0.0f, capsule->Height() / 2 - capsule->Radius()) * Abs(Dot(Scale(AxisOf(capsule->Direction()), scale), Vector3::One));
        const Vector3 from = center - axis * half, to = center + axis * half;
        for (std::size_t index = static_cast<std::size_t>(Columns); index < Now.size(); ++index) {
            const Vector3 nearest = ClosestOnSegment(Now[index], from, to);
            const Vector3 out = Now[index] - nearest;
            const float distance = Length(out);
            if (distance >= reach) continue;
            // A point on the segment itself has no outward direction, so it is pushed along
            // Forward.
            Now[index] = nearest + (distance > 1e-6f ? out / distance : Vector3::Forward) * reach;
        }
    }
}

void Cloth::LateFrameTick() {
    const auto renderer = GetComponent<MeshRenderer>();
    if (!renderer || Now.empty()) return;
    if (!Shape) {
        // The mesh is made once and shared with the renderer; later frames refill it in place.
        Shape = std::make_shared<Mesh>();
        renderer->Mesh = Asset<Mesh>(Shape);
    }
    // Each column is drawn as a strip hanging down the sheet, so that it reads as a curtain of strands. Give the
    // renderer a two-sided material.
    Shape->Vertices.clear();
    Shape->Indices.clear();
    const Vector3 across = Object().Right() * (StripWidth / 2);
    for (int column = 0; column < Columns; ++column) {
        const auto first = static_cast<std::uint32_t>(Shape->Vertices.size());
        for (int row = 0; row < Rows; ++row) {
            const Vector3 point = Point(column, row);
            const float v = static_cast<float>(row) * Spacing;
            Shape->Vertices.push_back({Object().InverseTransformPoint(point - across), {}, {0, v}, Tint});
            Shape->Vertices.push_back({Object().InverseTransformPoint(point + across), {}, {StripWidth, v}, Tint});
        }
        for (std::uint32_t row = 0; row + 1 < static_cast<std::uint32_t>(Rows); ++row) {
            const std::uint32_t at = first + row * 2;
            // Each row adds a left and a right vertex, so two triangles join at and at + 1 to the
            // pair below. In column 1 of 8 rows, first is 16 and row 2 gives 20, 22, 21 and 21,
            // 22, 23.
            Shape->Indices.insert(Shape->Indices.end(), {at, at + 2, at + 1, at + 1, at + 2, at + 3});
        }
    }
    Shape->RecalculateNormals();
    Shape->Commit();
}

} // namespace engine
