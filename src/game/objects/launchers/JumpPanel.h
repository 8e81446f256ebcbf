#pragma once

#include "game/objects/launchers/Launcher.h"

namespace game {

/// A ramp that throws the player along its forward axis or toward a target. It tilts itself when it is created.
class JumpPanel : public AimedLauncher {
public:
    /// With a target: `jumppanel_c` when it is far and the launch steep, else `jumppanel_a`. Without one the player
    /// rolls: `jumppanel_d` when the launch is steep, else `jumppanel_b`.
    ENGINE_NESTED_ENUM(FlightMode, jumppanel_a, jumppanel_b, jumppanel_c, jumppanel_d)

    float YOffset = 0; ///< degrees of upward tilt
    Mode JumpPanelMode = Mode::FixedLanding;
    bool AddYOffsetVel = false; ///< `YOffset` is also added to the height of the unit direction toward the target
    FlightMode LaunchAnimMode = FlightMode::jumppanel_a; ///< chosen at each contact

    /// The way that the panel is to face: sloping toward a near target above it, else tilted by `YOffset`.
    Vector3 MeshDirection() const;
    Vector3 Direction(const SceneObject& from) const;

    void StateJumpPanelStart();
    void StateJumpPanel();

    void OnCreated() override { Object().SetForward(MeshDirection()); }
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<JumpPanel>& table);

private:
    void ChooseMode(float rise);
    bool Rolls() const;
    bool IsFree() const;
    Quaternion RisingPose() const;
    void FlyStraight();
    void FlyArc();
};

} // namespace game
