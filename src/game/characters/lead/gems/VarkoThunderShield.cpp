/*
 * Runs the thunder shield, which the trigger switches on and off and which pays for hits from the
 * gauge. UsingYellowGem decides whether AbsorbHit and OnBulletHit charge the gauge, and
 * ThunderShieldObject is the object shown around the body meanwhile.
 */
#include "game/characters/lead/VarkoNew.h"
#include "game/core/input/GameInput.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

// Times `c_yellow`.
constexpr ByLevel HitCost{1.5f, 1, 0.5f};
constexpr ByLevel BulletCost{0.75f, 0.5f, 0.25f};

constexpr float ShieldImmunity = 0.25f; ///< seconds

} // namespace

void VarkoNew::ReadYellowGem(const GameInput& input) {
    const bool isArmed = ActiveGem == Gem::Yellow;
    if (isArmed && !IsInScriptedState() && input.RightTrigger.Pressed) {
        if (UsingYellowGem) {
            RemoveThunderShield();
        } else if (Gauge() > c_yellow * AtLevel(CostScaleB)) {
            AddThunderShield();
            RemoveShield();
        }
    }
    // Runs on each read, so a shield whose last hit emptied the gauge is dropped here.
    if (!isArmed || Gauge() <= 0) RemoveThunderShield();
}

void VarkoNew::AddThunderShield() {
    UsingYellowGem = true;
    // A shield object that already exists is neither paid for nor created again.
    if (ThunderShieldObject) return;
    HUD->DrainActionGauge(c_yellow * AtLevel(CostScaleB));
    ThunderShieldObject = Instantiate(ThunderShield, BodyCentre(), Quaternion::Identity, Object());
}

void VarkoNew::RemoveThunderShield() {
    UsingYellowGem = false;
    Destroy(std::exchange(ThunderShieldObject, nullptr));
}

// Returns true when the shield has taken the hit, even if the gauge held less than the cost.
bool VarkoNew::AbsorbHit() {
    if (!UsingYellowGem) return false;
    PayForHit(c_yellow * AtLevel(HitCost));
    RemoveShield();
    return true;
}

void VarkoNew::OnBulletHit(Vector3 direction, float rate, int deathType) {
    // During the immunity after a paid hit, further bullets cost nothing, so a quick burst is
    // charged once.
    if (!UsingYellowGem) DashCharacter::OnBulletHit(direction, rate, deathType);
    else if (!IsImmune()) PayForHit(c_yellow * AtLevel(BulletCost));
}

void VarkoNew::PayForHit(float cost) {
    HUD->DrainActionGauge(cost);
    ImmunityTime = Now() + ShieldImmunity;
}

void VarkoNew::OnDying() {
    Detransform();
    RemoveThunderShield();
}

} // namespace game
