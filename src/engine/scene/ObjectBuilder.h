#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class SceneGraph;

/// Builds the objects of one scene or template from their descriptions. The public functions are its stages, in
/// order; each but the last may throw a `DataError`. Whatever has not been awakened is discarded with the builder.
class ObjectBuilder {
public:
    explicit ObjectBuilder(SceneGraph& graph) : Graph(graph) {}
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    SceneObject& AddOne(const Data& description, SceneObject* parent);
    void AddScene(const Data& scene);

    /// Makes the components and sets their fields.
    void CreateComponents();

    /// Lets searches find the objects, and runs `OnLoaded`.
    void Reveal();

    /// Runs `OnCreated` and `OnEnabled`.
    void Awaken();

    std::span<SceneObject* const> Roots() const { return RootObjects; }

private:
    /// A component to be, with the entries that describe it: the template's first, then those that override it.
    struct Plan {
        SceneObject* Object;
        const ClassInfo* Type;
        std::vector<const Data*> Entries;
        Component* Made = nullptr;
    };

    void AddAll(const Data& descriptions, SceneObject* parent);
    SceneObject& AddCopy(const Data& description, SceneObject* parent, int copy);
    void Apply(const Data& description, SceneObject& object);
    void ApplyTemplate(const Data& reference, SceneObject& object);
    void ApplyOverrides(const Data& overrides, SceneObject& object);
    void PlanComponents(const Data& entries, SceneObject& object);
    void LoadFields(const Plan& plan) const;

    SceneGraph& Graph;
    std::vector<SceneObject*> RootObjects;
    std::vector<Plan> Plans;
    std::unordered_map<const SceneObject*, std::vector<std::size_t>> PlansOfObject;
    std::vector<const Data*> OpenTemplates;
    int Depth = 0;
    bool Awakened = false;
};

} // namespace engine
