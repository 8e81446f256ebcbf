#pragma once

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class SceneGraph;

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a message that nothing receives is an error.
enum class Receiver { Optional, Required };

/// Whether a search of a hierarchy also looks at inactive objects.
enum class Search { ActiveOnly, All };

/// A named place in the world, with children and components.
class SceneObject final : public Entity {
public:
    Name GetName() const { return ObjectName; }
    Name Tag() const { return ObjectTag; }
    Layer GetLayer() const { return ObjectLayer; }
    /// Whether a component here has `OnWillRender`.
    bool ListensForDrawing() const { return HasRenderListener; }
    void SetName(Name name);
    void SetTag(Name tag);
    void SetLayer(Layer layer);

    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::uint64_t CreationIndex() const { return Serial; }

    bool IsActiveSelf() const { return ActiveSelf; }

    /// This object and all its ancestors are active.
    bool IsActive() const { return ActiveInHierarchy; }
    void SetActive(bool active);

    /// Lets a root object, with its children, outlive scene loads.
    void SurviveSceneLoads() { Survives = true; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return ParentObject; }
    SceneObject& Root();

    /// None makes this a root. Throws when `parent` is this object or lies below it.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(ChildObjects.size()); }
    SceneObject& Child(int index) const;

    /// A copy, so that the hierarchy may change while it is walked.
    List<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows a path of direct children, such as "Arm/Hand", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    /// The first object of that name anywhere below, depth first, active or not.
    Ref<SceneObject> FindDescendant(Name name) const;

    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    // Pose. Writing a position or scale that is not finite throws; a written rotation is normalised.

    Vector3 LocalPosition() const { return Local.Position; }
    Quaternion LocalRotation() const { return Local.Rotation; }
    Vector3 LocalScale() const { return OwnScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Placement().At.Position; }
    Quaternion Rotation() const { return Placement().At.Rotation; }

    /// The product of the scales from the root down.
    Vector3 WorldScale() const { return Placement().Scale; }
    const Matrix4& LocalToWorld() const { return Placement().Matrix; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);

    /// Changes whenever the world pose has.
    std::uint32_t PoseVersion() const { return Placement().Version; }

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    void SetForward(Vector3 forward) { SetRotation(LookRotation(forward)); }
    void SetUp(Vector3 up) { SetRotation(FromToRotation(Vector3::Up, up)); }

    /// Looking at the object's own position changes nothing.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    /// Moves along the world's axes.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }

    /// Turns about the object's own axes.
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(Local.Rotation * Euler(eulerDegrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Vector3 TransformPoint(Vector3 localPoint) const { return LocalToWorld().TransformPoint(localPoint); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const { return Inverse(Rotation()) * worldDirection; }

    // Components. A type matches its subclasses.

    int ComponentCount() const { return static_cast<int>(OwnComponents.size()); }
    Component& ComponentAt(int index) const;

    /// The new component can be found already while its `OnCreated` runs.
    Component& AddComponent(const ClassInfo& type);
    template <class T> Ref<T> AddComponent() { return static_cast<T&>(AddComponent(ClassOf<T>())); }

    Component* FindComponent(const ClassInfo& type) const;
    template <class T> Ref<T> GetComponent() const { return static_cast<T*>(FindComponent(ClassOf<T>())); }

    /// Looks at this object first.
    template <class T> Ref<T> GetComponentInParent() const { return static_cast<T*>(FindAbove(ClassOf<T>())); }

    /// Looks at this object first, then depth first.
    template <class T> Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(ClassOf<T>(), search));
    }

    template <class T> List<Ref<T>> GetComponents() const {
        List<Ref<T>> found;
        Collect(found);
        return found;
    }
    template <class T> List<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        List<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    /// Calls the method of that name on every component, disabled ones too, and says whether there was one.
    /// An inactive object receives nothing.
    bool Send(Name method, const Argument& argument = {}, Receiver receiver = Receiver::Optional);

private:
    friend class SceneGraph;

    struct WorldPlacement {
        Pose At;
        Vector3 Scale = Vector3::One;
        Matrix4 Matrix;
        std::uint32_t Version = 0;
    };

    SceneObject(SceneGraph& graph, std::uint64_t serial) : Graph(graph), Serial(serial) {}

    const WorldPlacement& Placement() const {
        if (PlacementIsStale) UpdatePlacement();
        return CachedPlacement;
    }
    void UpdatePlacement() const;
    void MarkMoved();
    void MarkTurned();
    void Announce(ObjectChange change);
    void AnnounceBelow(ObjectChange change);
    Component* FindAbove(const ClassInfo& type) const;
    Component* FindBelow(const ClassInfo& type, Search search) const;

    template <class T> void Collect(List<Ref<T>>& found) const {
        for (const auto& component : OwnComponents) {
            if (!component->IsDestroyed() && component->Class().IsA(ClassOf<T>())) {
                found.emplace_back(static_cast<T&>(*component));
            }
        }
    }
    template <class T> void CollectBelow(List<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const SceneObject* child : ChildObjects) {
            if (search == Search::All || child->ActiveSelf) child->CollectBelow(found, search);
        }
    }

    SceneGraph& Graph;
    std::uint64_t Serial;
    Name ObjectName;
    Name ObjectTag;
    Layer ObjectLayer;
    bool ActiveSelf = true;
    bool ActiveInHierarchy = false;
    bool Survives = false;
    bool Dying = false;
    bool HasChangeListener = false;
    bool HasRenderListener = false; ///< a component with `OnWillRender`
    mutable bool PlacementIsStale = true;
    mutable bool AllKnowOfMove = true; ///< since the pose was last read; a mere turn is not told to all

    SceneObject* ParentObject = nullptr;
    std::vector<SceneObject*> ChildObjects;
    std::vector<std::unique_ptr<Component>> OwnComponents; ///< destroyed ones stay until the frame ends

    Pose Local;
    Vector3 OwnScale = Vector3::One;
    mutable WorldPlacement CachedPlacement;
};

inline bool Component::IsActiveAndEnabled() const { return Enabled && Holder->IsActive() && !IsDestroyed(); }
inline Vector3 Component::Position() const { return Holder->Position(); }
inline Quaternion Component::Rotation() const { return Holder->Rotation(); }
inline Vector3 Component::Forward() const { return Holder->Forward(); }
inline Vector3 Component::Up() const { return Holder->Up(); }
inline Vector3 Component::Right() const { return Holder->Right(); }
inline void Component::SetPosition(Vector3 position) { Holder->SetPosition(position); }
inline void Component::SetRotation(Quaternion rotation) { Holder->SetRotation(rotation); }
template <class T> Ref<T> Component::GetComponent() const { return Holder->GetComponent<T>(); }

} // namespace engine
