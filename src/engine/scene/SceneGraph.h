#pragma once

#include "engine/core/Nesting.h"
#include "engine/scene/ObjectIndex.h"

#include <map>

namespace engine {

class World;

/// Owns the world's objects and takes them through their life cycle. Any hook may change anything, so each walk
/// here goes by index or over a snapshot, and nothing is freed before the frame ends.
class SceneGraph {
public:
    explicit SceneGraph(World& world) : Owner(world) {
        // Room for the destruction of a large object, which play should not pay for.
        Leaving.reserve(256);
        DoomedEntities.reserve(256);
        DestroyedObjects.reserve(1024);
        Bereaved.reserve(256);
    }

    /// Ends the world: components leave their systems and every reference expires, but no game code runs.
    void Dissolve();

    /// A new object, inactive until it is revealed.
    SceneObject& NewObject(Name name, SceneObject* parent);

    /// A new component, on which no hook has run.
    Component& NewComponent(SceneObject& object, const ClassInfo& type);

    /// Sets the own active flag of an object that has not been revealed yet.
    void SetActiveFlag(SceneObject& object, bool active) { object.ActiveSelf = active; }

    /// Makes new objects, with their children, active as far as their own flags allow. No hook runs.
    void Reveal(std::span<SceneObject* const> roots);

    /// Runs the hooks that revealed objects have been waiting for.
    void Awaken(std::span<SceneObject* const> roots);
    void Awaken(Component& component);

    /// Follows up a change of an object's active flag or of its parent.
    void UpdateActivity(SceneObject& object);

    /// Brings a component in line with its own flag and its object's activity, running the hooks that are due.
    void Refresh(Component& component);

    /// Counts one level of hooks and messages that call one another.
    [[nodiscard]] Nesting Nest() { return {Depth, 200, "messages or hooks call one another without end"}; }

    void DestroyLater(Entity& target, float delay);
    void DestroyNow(Entity& target);
    void DestroyWhatIsDue();

    /// Destroys every root that is not marked to survive, except these.
    void DestroyScene(std::span<SceneObject* const> spared);

    /// Frees what has been destroyed. Only when no component's code is on the stack.
    void FreeDestroyed();

    /// Visits every object, active or not, oldest first. The scene must not change meanwhile.
    template <class Visitor> void ForEachObject(Visitor visit) const {
        for (const auto& [index, object] : Objects) visit(*object);
    }

    std::size_t ObjectCount() const { return Objects.size(); }

    /// How many objects and components have ever been made.
    std::uint64_t CreationCount() const { return Creations; }

    ObjectIndex Index;

private:
    struct Doomed {
        Ref<Entity> Target;
        double Due;
    };

    void SetActivity(SceneObject& object, bool parentIsActive);
    void Gather(SceneObject& object, bool activeOnly);
    void RefreshGathered(std::size_t first);
    void EnterIfDue(Component& component);
    bool ShouldRun(const Component& component) const;

    void SayFarewell(SceneObject& object);
    void SayFarewell(Component& component);
    void Remove(SceneObject& object);
    void Remove(Component& component);

    World& Owner;
    std::map<std::uint64_t, std::unique_ptr<SceneObject>> Objects; ///< by creation index
    std::uint64_t Creations = 0;
    int Depth = 0;

    std::vector<Component*> Gathered;  ///< a stack of snapshots, one for each walk in progress
    std::vector<SceneObject*> Leaving; ///< the same for the children of objects that are being destroyed
    std::vector<Doomed> DoomedEntities;
    std::vector<SceneObject*> DestroyedObjects;
    std::vector<SceneObject*> Bereaved; ///< objects that hold a destroyed component
};

} // namespace engine
