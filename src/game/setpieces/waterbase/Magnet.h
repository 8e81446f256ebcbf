#pragma once

#include "engine/core/Enum.h"
#include "game/objects/ObjectBase.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace game {

/// Switched on by a hit, it pulls the bodies tagged "Magnetable" that lay within its reach toward its point, and
/// destroys the commanded enemies there. The timed kind switches itself off, with a warning three seconds before;
/// the other stays on until hit again, then pushes the bodies away for a moment and switches off.
class Uxe_Magnet : public ObjectBase {
public:
    ENGINE_NESTED_ENUM(Type, Type1, Type2)

    Type Kind = Type::Type1;
    float Radius = 5;
    float Force = 1;   ///< impulse on each captured body, each step
    float OffTime = 0; ///< seconds until a timed magnet switches off; 0 never
    Ref<AudioSource> Audio;
    Ref<AudioSource> AudioLoop;
    List<Asset<AudioClip>> Clips;     ///< on, countdown, off, repel
    List<Asset<AudioClip>> LoopClips; ///< start-up, hum
    Ref<SceneObject> AttractPoint;
    List<Ref<SceneObject>> OffMagnets, OnMagnets, RepelMagnets; ///< the model of each look, by kind
    Asset<Template> AttractStartFX, RepelStartFX;
    List<Ref<ParticleSystem>> AttractFX, RepelFX;

    List<Ref<RigidBody>> ObjsToAttract;
    bool Activated = false;
    bool RepelMode = false;
    bool PlayTimerCountdownSound = false;
    float StartTime = 0;

    void OnHit(const HitInfo& hit);
    void OnFlash();

    void OnStarted() override;
    void FrameTick() override;
    void PhysicsTick() override;
    static void Register(ClassTable<Uxe_Magnet>& table);

private:
    void ManageModels(bool on, bool repel);
    void PlayMagnetAnim(bool on, bool repel);
    void PlayClip(int index);
    void SwitchOn(const HitInfo& hit);
};

} // namespace game
