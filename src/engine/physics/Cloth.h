#pragma once

#include "engine/core/List.h"
#include "engine/geometry/Mesh.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class CapsuleCollider;

/// A hanging sheet: a grid of points held apart by their spacing, its top row pinned to its object, swaying under
/// gravity and wind and pushed aside by capsules. It keeps the mesh of its object's `MeshRenderer` in its shape,
/// in the object's space, as one strip for each column; its material should be two-sided. Columns run along the object's x, rows down its -y.
class Cloth : public Component {
public:
    int Columns = 6;
    int Rows = 8;
    float Spacing = 0.3f;
    float Damping = 0.03f;  ///< share of the speed lost each step
    float GravityScale = 1;
    Vector3 Wind;           ///< units per second squared, in the world
    float Gusts = 0.5f;     ///< how much the wind rises and falls, 0 to 1
    float Thickness = 0.08f; ///< kept clear of each capsule
    int Iterations = 6;
    float StripWidth = 0.12f; ///< of each drawn strip, across the sheet
    Color Tint{1, 1, 1, 1};
    List<Ref<CapsuleCollider>> CapsuleColliders;

    /// The point of a column and row, in the world.
    Vector3 Point(int column, int row) const;

    void OnStarted() override;
    void PhysicsTick() override;
    void LateFrameTick() override;
    static void Register(ClassTable<Cloth>& table);

private:
    int Index(int column, int row) const { return row * Columns + column; }
    Vector3 Rest(int column, int row) const;
    void Constrain();
    void Collide();

    std::vector<Vector3> Now, Before;
    std::shared_ptr<Mesh> Shape;
};

} // namespace engine
