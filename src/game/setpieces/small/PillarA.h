#pragma once

#include "game/Engine.h"

namespace engine {
class AudioSource;
class RigidBody;
class Animator;
class Renderer;
} // namespace engine

namespace game {

/// A pillar that waits under the sand and rises `Height` units in `Time` seconds on a signal, shedding its sand.
class PillarA : public Component {
public:
    static constexpr float FullSand = 2;     ///< of the sand's mask as the pillar waits
    static constexpr float SandFade = 0.25f; ///< of the mask, per second

    float Height = 0;
    float Time = 0;        ///< seconds
    bool NoEffect = false; ///< rises without sand
    Ref<engine::RigidBody> RigidBody;
    Ref<engine::Animator> Animator;
    Ref<AudioSource> Audio;
    Ref<engine::Renderer> SandRenderer;
    Vector3 OriginalPos; ///< where it stands once risen
    bool IsTriggered = false;
    bool ReachedApex = false;
    bool InProcess = false;
    float StartTime = 0;
    float SandAlpha = FullSand;

    void OnEventSignal();

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<PillarA>& table);

private:
    void MoveTo(Vector3 place);
};

} // namespace game
