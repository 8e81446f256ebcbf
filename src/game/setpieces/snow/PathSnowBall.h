#pragma once

#include "game/objects/Gimmick.h"
#include "game/player/camera/CameraParameters.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

class BezierCurve;

/// A giant snowball that, once set off, rolls down a track behind the player, growing as it goes. It crushes what
/// lies in its path, and swallows a player it overtakes: held inside, rolling with it, while the stage restarts.
class PathSnowBall : public Gimmick {
public:
    // Size, centre height and seat height at the top of the track and at its foot.
    static constexpr float StartSize = 0.75f, EndSize = 3.5f;
    static constexpr float StartHeight = 3.125f, EndHeight = 14.7f;
    static constexpr float StartSeat = 3.075f, EndSeat = 14.35f;
    static constexpr float CrushPerSize = 4.25f; ///< the crushing radius, per unit of the model's scale
    static constexpr float CatchAfter = 0.04f;   ///< of the track, before which nobody is caught
    /// Seconds for which the camera turns to show the ball coming, as it sets off behind the player, out of view.
    static constexpr float LookBackTime = 2.5f;

    std::string Path;   ///< the object that holds its track
    float Speed = 0;    ///< units per second along the track
    float Distance = 0; ///< the reach ahead of the ball within which it catches
    LayerMask DestroyMask;
    Ref<SceneObject> Model; ///< inactive until the ball is set off; carries its size, height and roll
    Ref<SceneObject> FX;
    Ref<SceneObject> AvalancheFX; ///< comes on once the ball is under way
    Ref<AudioSource> Audio;
    Ref<SceneObject> Point;      ///< follows the ball's centre, and rolls with it once it holds the player
    Ref<SceneObject> PointPivot; ///< turned toward the player at the catch
    Ref<SceneObject> PlayerPoint;
    Ref<BezierCurve> Curve;
    Ref<SceneObject> Target; ///< what it chases
    bool Triggered = false;
    bool TrappedPlayer = false; ///< the catch has happened, or has been given up
    float Progress = 0;         ///< along the track, 0 to 1

    void Shoot(Ref<SceneObject> target);

    void StateSnowBallDeathStart();
    void StateSnowBallDeath();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<PathSnowBall>& table);

private:
    void StopAtTheFoot();
    void Crush();
    void Roll(float along);
    void TryToCatch();
    void Swallow(PlayerBase& player);
    void ShowItself();

    CameraRequest LookBack; ///< the camera's turn toward the ball, while it lasts
    float LookBackUntil = 0;
};

} // namespace game
