#pragma once

#include "game/Engine.h"

namespace engine {} // namespace engine

namespace game {

class BezierCurve;
class PlayerBase;

/// A warship that, once started, steams along a spline and keeps pace with the player who started it.
class BattleShip : public Component {
public:
    std::string Path;   ///< the object that holds its spline
    float Distance = 0; ///< the gap that it keeps to the player; its least speed is a fraction of it
    bool StartInProgress = false;
    float CustomProgress = 0; ///< where it starts along the spline, with `StartInProgress`
    Ref<BezierCurve> Curve;
    Ref<PlayerBase> Player;
    bool Move = false;
    float Progress = 0; ///< along the spline, 0 to 1

    /// From the event of a player's volume. Anything but a player leaves the ship where it is.
    void Shoot(Ref<SceneObject> target);

    /// Units per second, for a player so far away.
    float PaceFor(float distance) const;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<BattleShip>& table);
};

} // namespace game
