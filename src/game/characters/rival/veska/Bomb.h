#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
class Collider;
} // namespace engine

namespace game {

/// One of Veska's bombs. It waits disabled on its template, and in the hand, until the thrower enables it; from
/// then it homes on its target, goes off on the first thing that sets it off, and at the latest after three seconds.
class Bomb : public ObjectBase {
public:
    ENGINE_NESTED_ENUM(Type, Normal, Heart, Crackermine);

    // ---- Set on the template
    Type BombType = Type::Normal;
    List<Ref<engine::Collider>> Colliders; ///< off until the bomb has been live for a moment
    Asset<Template> ParticlePrefab;
    Ref<engine::AudioSource> HeartBombTimer; ///< the ticking of a heart bomb

    // ---- Set by the thrower
    Ref<SceneObject> Player;
    Ref<SceneObject> ClosestTarget;

    bool Destroyed = false;
    float StartTime = 0;

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void DestroyBomb();

    /// Hits everything within `radius` of `position`, pushed away from the bomb and a little upward.
    bool AttackSphere_Dir(Vector3 position, float radius, float force, int damage);

    /// The reach of the blast of a bomb of this kind.
    static float BlastRadius(Type type);

    static void Register(ClassTable<Bomb>& table);

private:
    bool HasBurst = false;
};

} // namespace game
