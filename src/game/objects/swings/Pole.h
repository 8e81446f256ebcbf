#pragma once

#include "engine/audio/AudioSource.h"
#include "game/objects/Gimmick.h"
#include "game/objects/launchers/Flight.h"

namespace engine {
class CapsuleCollider;
class ClipPlayer;
} // namespace engine

namespace game {

/// A level bar, along its forward, that the lead character spins around. A press while the jump window is open
/// flings him toward the bar's left; any other press drops him. The bar's first child is where he holds on.
class Pole : public Gimmick {
public:
    float Radius = 1;        ///< of the trigger
    float Height = 5;        ///< the bar's length
    float Power = 20;        ///< units per second; also makes the straight part of the flight last longer
    float Pitch = 40;        ///< degrees above level
    float Yaw = 0;           ///< degrees to the left
    float Rotation_Time = 1; ///< seconds for each turn
    float Out_Time = 1;      ///< seconds from the launch until the player steers again
    Ref<CapsuleCollider> Collider;
    Ref<SceneObject> Bar;              ///< a model one unit long, stretched to `Height`
    Ref<SceneObject> PoleSign;         ///< the button prompt
    Ref<ClipPlayer> PoleSignAnimation; ///< one second long, played once a turn; its events work the jump window
    Asset<Template> PoleFX;
    List<Asset<AudioClip>> ClipPool; ///< a turn, and the launch
    List<Asset<AudioClip>> WindSounds;
    Ref<AudioSource> PoleSource;

    bool CanJump = false; ///< the jump window is open

    Vector3 LaunchDirection() const;

    // Animation events.
    void SwitchBool(int isOpen) { CanJump = isOpen == 1; }
    void PlayPoleAudio();

    void StatePoleStart();
    void StatePole();

    void OnLoaded() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void FrameTick() override;
    static void Register(ClassTable<Pole>& table);

private:
    ENGINE_NESTED_ENUM(Phase, Catching, Spinning, Launched)

    float TurnsPerSecond() const { return Rotation_Time > 0 ? 1 / Rotation_Time : 0; }
    Quaternion HangingRotation() const;
    void Spin();
    void Launch();
    void Drop();
    void Fly();
    void FallInArc(bool isSteered);
    void HideSign();

    Phase PoleState = Phase::Catching;
    Flight Arc;
    float MeshPitch = 0;             ///< degrees spun
    float StartTime = 0;             ///< of the catch, and then of the press
    std::optional<float> LaunchTime; ///< once the flight has begun
    bool PlayPoleSignAnim = false;   ///< the prompt has been started
    bool Falling = false;            ///< the falling animation has been started
};

} // namespace game
