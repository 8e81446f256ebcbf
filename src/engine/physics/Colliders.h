#pragma once

#include "engine/core/Enum.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return Sides; }
    void SetSize(Vector3 size);

    physics::Shape MakeShape(Vector3 scale, bool convex) const override;
    static void Register(ClassTable<BoxCollider>& table);

private:
    Vector3 Sides = Vector3::One;
};

/// Grows with the largest part of its object's scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return OwnRadius; }
    void SetRadius(float radius);

    physics::Shape MakeShape(Vector3 scale, bool convex) const override;
    static void Register(ClassTable<SphereCollider>& table);

private:
    bool IsBall() const override { return true; }

    float OwnRadius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    ENGINE_NESTED_ENUM(Axis, X, Y, Z)

    float Radius() const { return OwnRadius; }
    void SetRadius(float radius);

    /// From tip to tip. Under twice the radius, the capsule is a sphere.
    float Height() const { return OwnHeight; }
    void SetHeight(float height);
    Axis Direction() const { return LongAxis; }
    void SetDirection(Axis direction);

    physics::Shape MakeShape(Vector3 scale, bool convex) const override;
    static void Register(ClassTable<CapsuleCollider>& table);

private:
    float OwnRadius = 0.5f;
    float OwnHeight = 2;
    Axis LongAxis = Axis::Y;
};

/// The triangles of a mesh: solid from both sides, though a ray sees front faces only. As a trigger or on a
/// dynamic body it is always the mesh's convex hull.
class MeshCollider : public Collider {
public:
    /// Without a mesh of its own, the collider takes the one that its object shows.
    Asset<Mesh> GetMesh() const;

    /// Call it again after editing the mesh.
    void SetMesh(Asset<Mesh> mesh);
    bool IsConvex() const { return Convex; }
    void SetConvex(bool convex);

    physics::Shape MakeShape(Vector3 scale, bool convex) const override;
    static void Register(ClassTable<MeshCollider>& table);

private:
    Asset<Mesh> OwnMesh;
    bool Convex = false;
};

} // namespace engine
