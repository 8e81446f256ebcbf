#pragma once

#include "engine/audio/AudioSource.h"
#include "game/objects/Gimmick.h"

namespace game {

/// One point of a chain, whose forward points out of the wall or floor that it lies on. It holds any character for a
/// moment, in which a press shoots it straight to the target, where the next point must lie. A point without a
/// target ends the chain, and sets the player down facing the point's down.
class ChainJump : public Gimmick {
public:
    ENGINE_NESTED_ENUM(Mode, SetVector, SetObject)

    Mode TargetMode = Mode::SetVector;
    Vector3 LandPosition;        ///< the target in the world for `SetVector`; zero for none
    Ref<SceneObject> LandTarget; ///< the target for `SetObject`
    bool JumpSplinter = false;   ///< the tip of a post rather than a wall; the post may move
    bool ReleaseOnLand = false;  ///< sets the player down at once
    Asset<AudioClip> JumpSound;
    Ref<AudioSource> Jump123Source; ///< starts with the jump, and fades

    /// Where the player's origin is held, found at the catch: half a unit off a wall that leads on, and on the surface
    /// of an end, from where the ground probe stands the player up.
    Vector3 PlayerPosition;

    bool HasTarget() const;

    /// Units per second, for the player on the point.
    float JumpSpeed() const;

    void StateChainJumpStart();
    void StateChainJump();

    void OnLoaded() override;
    void OnVolumeEnter(Collider& other) override;
    void FrameTick() override;
    static void Register(ClassTable<ChainJump>& table);

private:
    Vector3 Target() const;
    Vector3 PointOnPost(float height) const { return Position() + Forward() * height; }
    Vector3 ClingPoint() const;
    Quaternion WallRotation() const;
    void FindSurface(PlayerBase& player);
    void SetDown(PlayerBase& player) const;
    void Cling();
    void Drop();
    void Jump();
    void Fly();

    bool IsJumping = false;
    float StartTime = 0;     ///< of the catch
    float LaunchTime = 0;    ///< of the press
    float JumpStartTime = 0; ///< of the flight
    float Distance = 0;      ///< of the flight
    float Pitch = 0;         ///< of the model in flight, in degrees
};

} // namespace game
