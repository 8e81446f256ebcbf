#pragma once

#include "game/enemies/gunners/Gunner.h"

namespace game {

/// The walking gunner. It drops in, or comes along its appear path, and fires from where it stands.
class eGunner : public Gunner {
public:
    /// Chooses the weapon and nothing else. `Chase` only watches the player.
    ENGINE_NESTED_ENUM(Mode, Chase, Fix, Fix_Vulcan, Fix_Rocket, Fix_Missile, Normal, Trans)

    Mode RobotMode = Mode::Normal;
    Asset<AudioClip> landSound;

    eGunner();

    void StateTransferFallEnd();
    static void Register(ClassTable<eGunner>& table);

private:
    float DescentOffset() const override;
    Weapon WeaponOfMode() const override;
};

} // namespace game
