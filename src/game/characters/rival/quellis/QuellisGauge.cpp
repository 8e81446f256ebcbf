#include "game/characters/rival/quellis/Quellis.h"
#include "game/characters/rival/quellis/QuellisTuning.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

using namespace XJVLua::Quellis_Lua;

constexpr float RideDrainsAfter = 0.45f; ///< seconds into an upheave

/// Every psychic action, and the air, hold the refill back; levitating, dashing and riding drain it as they last.
void RunQuellisGauge(UI& hud) {
    Quellis& quellis = *hud.PM->quellis;
    const Name state = quellis.GetState();
    const bool isBusy = state.IsAnyOf("Levitate", "PsychicShot", "Upheave", "Dash") || !quellis.IsGrounded() ||
                        quellis.UsingPsychokinesis || !quellis.PickedObjects.empty();
    if (!isBusy) return hud.ReplenishActionGauge(GaugeRules::MayRefill(quellis));
    hud.GaugeWaitToRefill = Now();
    if (state.IsAnyOf("Levitate", "Dash")) hud.DrainActionGauge(c_psi_gauge_float, true);
    const bool isRiding = quellis.UpheaveState == 0 && Since(quellis.UpheaveTime) > RideDrainsAfter;
    if (state == "Upheave" && isRiding) hud.DrainActionGauge(c_psi_gauge_catch_ride, true);
}

constexpr GaugeRules QuellisGauge{GaugeModule, RunQuellisGauge};

} // namespace

const GaugeRules* Quellis::OwnGauge() const { return &QuellisGauge; }

} // namespace game
