/*
 * Gathers the particle systems at and below a root once, on construction, and passes each switch
 * on to all of them. Systems added under the root later are not in the list, and a default group
 * has an empty list, so its loops do nothing.
 */
#include "game/effects/ParticleGroup.h"

#include "engine/render/effects/ParticleSystem.h"

namespace game {

ParticleGroup::ParticleGroup(SceneObject& root)
    : Root(root), Systems(root.GetComponentsInChildren<ParticleSystem>(Search::All)) {}

void ParticleGroup::Emit(bool on) const {
    for (const Ref<ParticleSystem>& system : Systems) system->Emitting = on;
}

bool ParticleGroup::IsEmitting() const {
    return std::ranges::any_of(Systems, [](const Ref<ParticleSystem>& system) { return system && system->Emitting; });
}

void ParticleGroup::Play() const {
    for (const Ref<ParticleSystem>& system : Systems) system->Play();
}

void ParticleGroup::Stop() const {
    for (const Ref<ParticleSystem>& system : Systems) system->Stop();
}

void ParticleGroup::Restart() const {
    for (const Ref<ParticleSystem>& system : Systems) system->Restart();
}

void ParticleGroup::PointAlong(Vector3 direction) const {
    // A zero vector has no direction to face, so the object keeps its rotation.
    if (Root && direction != Vector3::Zero) Root->SetForward(direction);
}

void Decode(const Data& data, ParticleGroup& group) {
    const auto root = Decoded<Ref<SceneObject>>(data);
    // A reference that decodes to null replaces the old group with an empty one.
    group = root ? ParticleGroup(*root) : ParticleGroup();
}

} // namespace game
