#pragma once

#include "game/objects/Gimmick.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class RigidBody;
} // namespace engine

namespace game {

/// A giant flower that catches whoever lands in it, holds them crouched while it charges, and flings them straight
/// up. Falling back into the same flower charges a higher launch, up to the third.
class Lotus : public Gimmick {
public:
    float Spd1 = 20, Spd2 = 30, Spd3 = 40;          ///< launch speeds
    float Charge1 = 1, Charge2 = 1, Charge3 = 1;    ///< charge times, seconds
    float NoConTime = 0.5f; ///< seconds of rising at a steady speed, out of the rider's hands
    Ref<engine::Animator> Animator;
    Ref<SceneObject> MarkPoint;
    Asset<Template> LotusFX;
    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> Clips; ///< the catch, the launch

    Vector3 LaunchVelocity;
    float LaunchSpeed = 0;
    int IntensityState = 0;
    bool Falling = false;
    float StateTime = 0;
    int State = 0; ///< 0 charging, 1 launched

    /// The end of the charge: the launch.
    void LotusNormalSpeed();

    void StateLotusStart();
    void StateLotus();

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Lotus>& table);

private:
    void HoldOnMark(PlayerBase& player) const;
    void Fly(PlayerBase& player);
};

} // namespace game
