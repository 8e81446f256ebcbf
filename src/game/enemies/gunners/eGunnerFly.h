#pragma once

#include "game/enemies/gunners/Gunner.h"

namespace game {

/// The flying gunner. It hovers where it is placed or, in a chase, flies ahead of the player along its action path and
/// fires back over its shoulder.
class eGunnerFly : public Gunner {
public:
    /// `Homing` only watches the player: a stepping stone for homing attacks.
    ENGINE_NESTED_ENUM(Mode, Chase, Fix, Fix_Vulcan, Fix_Rocket, Fix_Missile, Fix_Laser, Homing, Normal, Trans)

    Mode RobotMode = Mode::Normal;

    eGunnerFly();

    void StateStand() override;

    void OnStarted() override;
    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<eGunnerFly>& table);

private:
    bool Chases() const { return RobotMode == Mode::Chase; }
    void Appear() override;
    float SeekTurnSpeed() const override;
    Weapon WeaponOfMode() const override;
    void SteerVulcan() override;
    void FlyAhead();

    bool CatchedPlayer = false; ///< it is ahead of the player
    float FlySpeed = 0;         ///< units per second along the path
    float StartTime = 0;        ///< of the chase
};

} // namespace game
