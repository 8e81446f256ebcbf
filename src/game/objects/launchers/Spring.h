#pragma once

#include "game/objects/launchers/Launcher.h"

namespace game {

/// Throws the player from its first child, along its forward axis or toward a target: straight at first, then on an
/// arc.
class Spring : public AimedLauncher {
public:
    /// `spring_a` stays locked; `spring_b` may be released by the timer; `spring_c` is free from the top of the arc.
    ENGINE_NESTED_ENUM(FlightMode, spring_a, spring_b, spring_c)

    Mode SpringMode = Mode::FixedLanding;
    FlightMode LaunchAnimMode = FlightMode::spring_a; ///< chosen at each contact

    Vector3 Direction(const SceneObject& from) const;

    void StateSpringStart();
    void StateSpring();

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Spring>& table);

private:
    SceneObject& LaunchPoint() const { return Object().Child(0); }
    FlightMode ChooseMode() const;
    bool IsReleased() const;
    void FlyArc();
};

} // namespace game
