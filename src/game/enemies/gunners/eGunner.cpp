/*
 * Supplies what sets the walking gunner apart: its animation numbers, the height of its drop and
 * the weapon for each mode. The attacks themselves run in `Gunner`, which asks `WeaponOfMode`
 * whenever it is about to attack.
 */
#include "game/enemies/gunners/eGunner.h"

#include "engine/audio/AudioClip.h"

namespace game {
namespace {

// `Gunner` keeps a reference to these traits, so they must outlive every walker.
const GunnerTraits Walker{.Common = {.CarriesChain = false},
                          .VulcanAnimation = 4,
                          .AimAnimation = 5,
                          .FireAnimation = 6,
                          .BarrageAnimation = 8,
                          .RocketTurnSpeed = 1,
                          .FiresLevel = true};

constexpr float FallHeight = 15.75f;
constexpr float HeavyFallHeight = 10.5f;

} // namespace

ENGINE_REGISTER(eGunner);

void eGunner::Register(ClassTable<eGunner>& table) {
    table.Base<Gunner>();
    table.Field("RobotMode", &eGunner::RobotMode);
    table.Field("landSound", &eGunner::landSound);
    table.Method("StateTransferFallEnd", &eGunner::StateTransferFallEnd);
}

eGunner::eGunner() : Gunner(Walker) {}

void eGunner::StateTransferFallEnd() { PlaySound(landSound); }

float eGunner::DescentOffset() const { return EnemyType == Type::eBuster ? HeavyFallHeight : FallHeight; }

Gunner::Weapon eGunner::WeaponOfMode() const {
    switch (RobotMode) {
    // An `eBuster` needs only some weapon other than `None` here, since `ToAttackState` then turns
    // it into the barrage. The other kinds just watch.
    case Mode::Chase: return EnemyType == Type::eBuster ? Weapon::Secondary : Weapon::None;
    case Mode::Fix_Vulcan: return Weapon::Vulcan;
    case Mode::Fix_Rocket:
    case Mode::Fix_Missile: return Weapon::Secondary;
    default: return Weapon::ByRange;
    }
}

} // namespace game
