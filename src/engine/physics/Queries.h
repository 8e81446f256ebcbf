#pragma once

#include "engine/physics/Collider.h"

#include <array>

// Questions about the colliders of the current world, as they stand now. A cast skips a collider that it starts
// inside, misses when its length is zero or less, and clears the hit record on a miss. Directions need not be
// of unit length.

namespace engine {

enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
    Ref<engine::Collider> Collider;

    explicit operator bool() const { return static_cast<bool>(Collider); }

    /// The collider's object; none after a miss.
    Ref<SceneObject> Object() const { return Collider ? &Collider->Object() : nullptr; }
};

/// The colliders that an overlap query found, oldest first. It is a value of its own, so it is safe to send
/// messages, destroy and query again while walking it; only a crowd makes it allocate.
class Overlaps {
public:
    int Count() const { return Used; }
    bool IsEmpty() const { return Used == 0; }
    bool Contains(const Ref<Collider>& collider) const { return std::find(begin(), end(), collider) != end(); }
    const Ref<Collider>* begin() const { return Crowd.empty() ? Few.data() : Crowd.data(); }
    const Ref<Collider>* end() const { return begin() + Used; }
    const Ref<Collider>& operator[](int index) const;

    void Add(Collider& collider);

private:
    std::array<Ref<Collider>, 32> Few;
    std::vector<Ref<Collider>> Crowd;
    int Used = 0;
};

/// Every layer but "Ignore Raycast" and those that data/settings/physics.json lists as "unqueried".
LayerMask DefaultQueryLayers();

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float length = Infinity,
             LayerMask layers = DefaultQueryLayers(), TriggerQuery triggers = TriggerQuery::Include);
bool Raycast(Vector3 origin, Vector3 direction, float length = Infinity, LayerMask layers = DefaultQueryLayers(),
             TriggerQuery triggers = TriggerQuery::Include);

bool Linecast(Vector3 from, Vector3 to, RaycastHit& hit, LayerMask layers = DefaultQueryLayers(),
              TriggerQuery triggers = TriggerQuery::Include);
bool Linecast(Vector3 from, Vector3 to, LayerMask layers = DefaultQueryLayers(),
              TriggerQuery triggers = TriggerQuery::Include);

/// The hit's point lies on the collider, and its distance is how far the sphere's centre went.
bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float length = Infinity,
                LayerMask layers = DefaultQueryLayers(), TriggerQuery triggers = TriggerQuery::Include);

/// One hit for each collider along a ray, nearest first. `hits` is cleared, and keeps its memory.
void RaycastAll(Vector3 origin, Vector3 direction, List<RaycastHit>& hits, float length = Infinity,
                LayerMask layers = DefaultQueryLayers(), TriggerQuery triggers = TriggerQuery::Include);

Overlaps OverlapSphere(Vector3 center, float radius, LayerMask layers = DefaultQueryLayers(),
                       TriggerQuery triggers = TriggerQuery::Include);
Overlaps OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = {},
                    LayerMask layers = DefaultQueryLayers(), TriggerQuery triggers = TriggerQuery::Include);

/// `from` and `to` are the centres of the caps.
Overlaps OverlapCapsule(Vector3 from, Vector3 to, float radius, LayerMask layers = DefaultQueryLayers(),
                        TriggerQuery triggers = TriggerQuery::Include);

} // namespace engine
