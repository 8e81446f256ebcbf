#pragma once

#include "engine/physics/shapes/Boxes.h"
#include "engine/physics/simulation/BoundsTree.h"
#include "engine/physics/simulation/Fixture.h"

namespace engine::physics {

/// Keeps the fixtures in line with their colliders, and finds them by place. Changes are only noted when they
/// happen, and taken up before the next query or step.
class FixtureIndex {
public:
    void NoteMoved(Fixture& fixture);
    void NoteAltered(Fixture& fixture);
    void Remove(Fixture& fixture);
    void Refresh();

    /// The fixtures that a refresh has changed since `ForgetChanges`. Removed ones leave a null.
    std::span<Fixture* const> Changed() const { return ChangedFixtures; }
    void ForgetChanges();

    template <class Action> void ForEachIn(const Bounds& box, LayerMask layers, unsigned roles, Action&& action) const {
        Search(
            layers, roles, [&](const Bounds& other) { return Intersect(box, other); }, action);
    }

    /// Visits the fixtures whose bounds, grown by `radius`, a segment crosses. The action may shorten `motion`.
    template <class Action>
    void ForEachAlong(Vector3 from, const Vector3& motion, float radius, LayerMask layers, unsigned roles,
                      Action&& action) const {
        const Bounds covered = Grown(Swept({from, from}, motion), radius);
        const auto crosses = [&](const Bounds& box) {
            return Intersect(covered, box) && BoxCrossing(Grown(box, radius), from, motion);
        };
        Search(layers, roles, crosses, action);
    }

private:
    template <class Test, class Action>
    void Search(LayerMask layers, unsigned roles, Test reaches, Action& action) const {
        Tree.Search({layers.Bits, roles}, reaches, [&](Fixture& fixture) {
            if (reaches(fixture.Form.WorldBounds())) action(fixture);
        });
    }

    void Update(Fixture& fixture);
    void Rebuild(Fixture& fixture);
    void Withdraw(Fixture& fixture);
    void FitLeaf(Fixture& fixture);

    BoundsTree Tree;
    std::vector<Fixture*> Pending;
    std::vector<Fixture*> ChangedFixtures;
};

} // namespace engine::physics
