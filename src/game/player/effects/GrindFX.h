#pragma once

#include "game/Engine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace game {

class PlayerBase;

/// The sparks and the sound under a grinding player. Both pause during a trick or a rail switch.
class GrindFX : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Metal, Wind, Nature)

    Type RailType = Type::Metal;
    List<Ref<ParticleSystem>> ManipulatedFX; ///< metal sparks that bend in curves and fly faster with speed
    List<Ref<ParticleSystem>> FX;
    Ref<SceneObject> Pivot;         ///< turned to the direction of travel
    List<Ref<AudioSource>> Sources; ///< the rail's loop, then for metal a layer that is heard while boosting
    Ref<PlayerBase> Player;

    void StopRailFX();

    void FrameTick() override;
    static void Register(ClassTable<GrindFX>& table);

private:
    void UpdateMetalSparks();
    void UpdateMetalSounds(bool isActive);
    void FadeSource(int index, float volume, float share);

    Vector3 ForwardMag; ///< the forward, lagging
    bool Stopped = false;
};

} // namespace game
