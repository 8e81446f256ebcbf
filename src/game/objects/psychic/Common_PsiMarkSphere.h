#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/objects/events/EventStation.h"

namespace engine {
class Renderer;
}

namespace game {

/// Marks where the psychic character's hotspot move raises an event. It shows while the player is near and no enemy is.
class Common_PsiMarkSphere : public EventStation {
public:
    float Radius = 0;
    std::string Event;
    Ref<engine::Renderer> Renderer;
    ParticleGroup FX;
    bool Appear = false;
    bool Triggered = false;

    void SetParameters(float radius, std::string event);

    /// Only the first call counts.
    void OnHotspot(Ref<SceneObject> transmitter);

    void FrameTick() override;
    static void Register(ClassTable<Common_PsiMarkSphere>& table);

private:
    bool IsNear(const SceneObject& object) const { return Distance(Position(), object.Position()) < Radius; }
    bool EnemiesNearby() const;

    Ref<SceneObject> Player;
    float PsiInt = 1; ///< the glow, 0 to 1
};

} // namespace game
