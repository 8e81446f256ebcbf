#pragma once

#include "engine/core/List.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class RenderTexture;
class Camera;
class SceneObject;
struct Contact;
template <class T> class ClassTable;

/// `StayListener`: the object, or one above it, has gained a component with a contact or volume stay hook.
enum class ObjectChange { Moved, Reparented, Layer, StayListener };

/// One behaviour of a scene object. Overridden hooks must be public, where registration can see them.
class Component : public Entity {
public:
    SceneObject& Object() const { return *Holder; }
    const ClassInfo& Class() const { return *Info; }

    /// Counts up through the run, and so orders components without looking at addresses.
    std::uint64_t CreationIndex() const { return Serial; }

    bool IsEnabled() const { return Enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Shorthands for the object's own functions.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Forward() const;
    Vector3 Up() const;
    Vector3 Right() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    template <class T> Ref<T> GetComponent() const;

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopRoutines();

    /// Calls a registered method after `delay` seconds of scaled time. Calls stack, and outlast deactivation.
    void Invoke(Name method, float delay);
    void InvokeRepeating(Name method, float delay, float interval);

    /// Without a name, cancels every delayed call of this component.
    void CancelInvoke(Name method = {});
    bool IsInvoking(Name method) const;

    /// Once, when the fields and references of the whole scene or template are set, on inactive objects too, and
    /// before any `OnCreated`. The place to check data (throw a `DataError`) and derive what others will read.
    virtual void OnLoaded() {}

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, when enabled, before the first tick.
    virtual void OnStarted() {}
    virtual void PhysicsTick() {}
    virtual void FrameTick() {}
    virtual void LateFrameTick() {}
    virtual void OnDisabled() {}

    /// Only after `OnCreated`. A world that is torn down sends neither this nor `OnDisabled`.
    virtual void OnDestroyed() {}

    // These six reach disabled components too.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnVolumeEnter(Collider&) {}
    virtual void OnVolumeStay(Collider&) {}
    virtual void OnVolumeExit(Collider&) {}

    /// On a camera's object: draws the finished image, `source`, into `destination`.
    virtual void OnImageRendered(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}

    /// On a renderer's object: a camera is about to draw the renderer, which it sees. The hook may render other
    /// cameras; it runs before the camera gathers what it draws.
    virtual void OnWillRender(const Camera& /*camera*/) {}
    /// In the frame that loads the scene, while the picture before it is still shown, on active objects, enabled or
    /// not: draws once, unseen, with the shaders and targets that a component draws with by itself, so that its first
    /// use in play does not stall. Before the scene's own unseen picture.
    virtual void OnPrepareToDraw() {}
    virtual void OnGuiPass() {}

    // For the engine's own components, which join and leave their systems here. Everything that becomes active
    // together enters before any of it is created or enabled, and everything leaves before its world ends.
    // These three must not run game code or change the hierarchy.
    virtual void OnEnterWorld() {}
    virtual void OnLeaveWorld() {}

    /// The object changed, or an ancestor moved or was reparented. `Moved` comes once, and not again until the
    /// world pose has been read: note it, and read the pose later.
    virtual void OnObjectChanged(ObjectChange) {}

    /// Between `OnEnterWorld` and `OnLeaveWorld`.
    bool IsInWorld() const { return InWorld; }

    static void Register(ClassTable<Component>& table);

protected:
    /// Cleared by a component that needs no `Moved` when its object only turns on the spot.
    bool HeedsTurning = true;

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class TickLists;

    SceneObject* Holder = nullptr;
    const ClassInfo* Info = nullptr;
    std::uint64_t Serial = 0;
    bool Enabled = true;
    bool InWorld = false;
    bool Created = false;
    bool Running = false; ///< between `OnEnabled` and `OnDisabled`
    bool Started = false;
    bool Dying = false;
    std::uint8_t ListedIn = 0; ///< one bit for each tick list that holds this component
};

/// Logs a failure under the names of the object and the component.
void ReportFailure(const Component& component, std::string_view activity, const std::exception& failure);

/// Runs a component's code; a failure is logged and goes no further.
template <class Action> void Guarded(const Component& component, std::string_view activity, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        ReportFailure(component, activity, failure);
    }
}

} // namespace engine
