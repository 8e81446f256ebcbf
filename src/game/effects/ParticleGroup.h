#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The particle systems at and below one object, switched together. Data names that object, so an effect can gain
/// or lose layers without any change to whoever drives it. A group that is left out does nothing.
class ParticleGroup {
public:
    ParticleGroup() = default;
    explicit ParticleGroup(SceneObject& root);

    /// The emission switch; living particles finish.
    void Emit(bool on) const;
    /// Whether any of them emits; false for a group that is left out.
    bool IsEmitting() const;
    void Play() const;
    void Stop() const;
    void Restart() const;

    /// Turns the whole effect. A zero direction changes nothing.
    void PointAlong(Vector3 direction) const;

private:
    Ref<SceneObject> Root;
    List<Ref<ParticleSystem>> Systems;
};

void Decode(const Data& data, ParticleGroup& group);

} // namespace game
