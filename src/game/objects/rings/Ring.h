#pragma once

#include "game/objects/rings/RingPickup.h"

namespace game {

/// A placed ring. Those of a light-dash line carry the tag "LightDashable" and say where on the line they lie.
class Ring : public RingPickup {
public:
    bool GroundLightDash = false; ///< a dash that starts here keeps to the ground
    float SplineTime = -1;        ///< 0 to 1 along the line; when left out, the place nearest to the ring
    std::string SplineName;       ///< under "Stage/Splines/"; empty for a ring on no line
    Asset<Template> AppearFX;

    void SetParameters(bool groundLightDash, float splineTime, std::string splineName);

    /// Starts the flight toward a ring magnet.
    void OnAttract(Ref<SceneObject> magnet);

    /// The sparkle of a ring that appears during play.
    void SpawnFX();

    void OnStarted() override;
    void OnVolumeEnter(Collider& other) override;

    static void Register(ClassTable<Ring>& table);

private:
    Routine FlyTo(Ref<SceneObject> magnet);

    bool AttractToPlayer = false;
};

} // namespace game
