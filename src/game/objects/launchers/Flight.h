#pragma once

#include "game/player/PlayerBase.h"

namespace game {

/// A launched player's way through the air. A launcher's state puts each physics step together from these pieces.
class Flight {
public:
    // Units per second squared.
    static constexpr float ArcGravity = 9.81f;
    static constexpr float FreeGravity = PlayerBase::AirGravity;

    // Degrees by which the model is pitched forward from facing along the launch.
    static constexpr float LeaningPitch = 30;
    static constexpr float HeadFirstPitch = 90;

    /// Seconds before ground or wall may end a flight that has no straight part.
    static constexpr float Shortest = 0.1f;

    /// A body that sinks more slowly than this is still shown rising.
    static constexpr float SinkingSpeed = -0.1f;
    static constexpr float MeshTurnRate = 5; ///< per second

    Vector3 LaunchVelocity;      ///< given to the body in every step
    Vector3 StartLaunchVelocity; ///< the unit direction of the launch
    Quaternion MeshLaunchRot;    ///< of the model, while the flight is locked

    /// Turns the player toward the flight. The body keeps its velocity until the first step.
    void Start(PlayerBase& player, Vector3 velocity, float pitch);

    /// The body's vertical speed: as the last step left it, until this step has moved it.
    float Climb() const;

    // Motion: one of these in each step.

    /// Flies on under `gravity`, deaf to the stick.
    void FlyLocked(float gravity);

    /// The same, but the stick is still read.
    void Coast(float gravity);

    /// Falls as after a jump: the player steers and accelerates, and a fall that meets a slope or an edge slides
    /// down along it.
    void FlyFree();

    /// Writes `LaunchVelocity` to the body.
    void Move() const;

    /// Brings the player down to running speed, once in a flight.
    void CapSpeed();

    // The model

    /// Along the launch, pitched forward by so many degrees.
    Quaternion Aimed(float pitch) const;

    /// Upright, facing the way of travel.
    Quaternion Level() const;
    void TurnMesh(Quaternion goal, float rate = MeshTurnRate);

    /// Shows `MeshLaunchRot`, and drops the stick's direction.
    void ShowLocked() const;

    /// Shows `heading` with the tilt that is left of `MeshLaunchRot`.
    void ShowTilted(Quaternion heading) const;

    /// A free step in which the model rights itself.
    void FlyReleased();

    /// The stretched pose, or else the tumble, which starts once in each fall.
    void Animate(bool rising);

    // The end

    /// Hands a player who has ground underfoot back to it.
    void LandIfGrounded() const;

    /// The same, and then lets a player who has met a wall drop.
    void LandOrHitWall() const;

private:
    Vector3 Heading() const;

    Ref<PlayerBase> Player;
    bool Falling = false; ///< the tumble has been started
    bool OnStop = false;  ///< the speed has been capped
};

/// Hands the player back to the ground, with the effect and sound of a landing.
void TouchDown(PlayerBase& player);

/// The board's rider gains no speed of his own in a flight, and would bounce for good on whatever throws him straight
/// up: a flight that he may steer gives him a slow drift the way that the stick points.
void DriftBoard(PlayerBase& rider);

} // namespace game
