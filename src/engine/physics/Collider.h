#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RigidBody;

namespace physics {
class Shape;
struct Fixture;
} // namespace physics

/// A shape that queries find and bodies touch. It belongs to the nearest body at or above its object, and
/// without one it is scenery. A trigger stops nothing: it reports volume hooks, when either side has a body.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    float Friction = 0.6f; ///< two surfaces use their geometric mean, so 0 slides on anything
    float Bounciness = 0;  ///< 0 to 1; two surfaces use the larger

    bool IsTrigger() const { return Trigger; }
    void SetTrigger(bool trigger);

    /// In the object's own space.
    Vector3 Center() const { return Offset; }
    void SetCenter(Vector3 center);

    Ref<RigidBody> AttachedBody() const;
    Bounds WorldBounds() const;

    /// The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    Vector3 ClosestPointOnBounds(Vector3 point) const;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnObjectChanged(ObjectChange change) override;
    static void Register(ClassTable<Collider>& table);

    /// For the simulation: the shape around `Center`, on an object of that world scale. It must be convex when
    /// `convex` is set.
    virtual physics::Shape MakeShape(Vector3 scale, bool convex) const = 0;

protected:
    /// The shape or the settings have changed.
    void Invalidate();

    /// Whether turning about its centre leaves the shape as it was.
    virtual bool IsBall() const { return false; }

private:
    friend void IgnoreCollision(Collider& first, Collider& second, bool ignore);

    physics::Shape PlacedShape() const;

    Vector3 Offset;
    bool Trigger = false;
    std::unique_ptr<physics::Fixture> Simulated;
};

/// Ends, or restores, contacts and volume hooks between two colliders. It lasts while either is disabled.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

/// The same, between every collider at or below one object and every collider at or below the other.
void IgnoreCollisions(SceneObject& first, SceneObject& second, bool ignore = true);

} // namespace engine
