/*
 * Registers the names that component classes share and passes calls on a component to the current
 * world. Registration makes the enabled flag and the listed hooks reachable by name, for data,
 * messages and delayed calls. A change of the flag goes to the world's scene graph; routines and
 * delayed calls go to its `Routines()`, so these need a current world when they are called.
 */
#include "engine/scene/Component.h"

#include "engine/core/Failure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER(Component);

// Derived classes take these entries over through `Base<Component>()`, which runs before their own
// `Register`.
void Component::Register(ClassTable<Component>& table) {
    // Goes through the setter, so that data or a clip also refreshes the scene graph rather than
    // only changing the flag.
    table.Property("Enabled", &Component::IsEnabled, &Component::SetEnabled);
    table.Method("OnCreated", &Component::OnCreated);
    table.Method("OnEnabled", &Component::OnEnabled);
    table.Method("OnStarted", &Component::OnStarted);
    table.Method("PhysicsTick", &Component::PhysicsTick);
    table.Method("FrameTick", &Component::FrameTick);
    table.Method("LateFrameTick", &Component::LateFrameTick);
    table.Method("OnDisabled", &Component::OnDisabled);
    table.Method("OnDestroyed", &Component::OnDestroyed);
    table.Method("OnContactEnter", &Component::OnContactEnter);
    table.Method("OnContactStay", &Component::OnContactStay);
    table.Method("OnContactExit", &Component::OnContactExit);
    table.Method("OnVolumeEnter", &Component::OnVolumeEnter);
    table.Method("OnVolumeStay", &Component::OnVolumeStay);
    table.Method("OnVolumeExit", &Component::OnVolumeExit);
}

void Component::SetEnabled(bool enabled) {
    if (Enabled == enabled) return;
    // Set before `Refresh`, which is handed only the component and not the new value.
    Enabled = enabled;
    World::Current().Graph().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { World::Current().Routines().Stop(routine); }
void Component::StopRoutines() { World::Current().Routines().StopAllOf(*this); }
// The empty interval makes this a single call; `InvokeRepeating` passes a real one.
void Component::Invoke(Name method, float delay) { World::Current().Routines().Invoke(*this, method, delay, {}); }

void Component::InvokeRepeating(Name method, float delay, float interval) {
    World::Current().Routines().Invoke(*this, method, delay, interval);
}

void Component::CancelInvoke(Name method) { World::Current().Routines().CancelInvoke(*this, method); }
bool Component::IsInvoking(Name method) const { return World::Current().Routines().IsInvoking(*this, method); }

void ReportFailure(const Component& component, std::string_view activity, const std::exception& failure) {
    LogFailure(Format("{} of '{}', in {}", component.Class().ClassName, component.Object().Path(), activity), failure);
}

} // namespace engine
