#pragma once

namespace engine {

class SceneObject;

/// Throws a `DataError` when an animator or clip player, on the object or below it, keys a joint or component that is
/// missing or has an event that nothing receives. A template's events may be meant for whatever it is put under, so
/// unless `isInScene`, it is enough that some class has the method.
void CheckAnimations(SceneObject& object, bool isInScene);

} // namespace engine
