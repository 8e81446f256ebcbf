#include "game/characters/companion/pemmo/Pemmo.h"
#include "game/characters/companion/pemmo/PemmoTuning.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {
namespace {

using namespace XJVLua::Pemmo_Lua;

// Shares of the flight time of a full gauge: sinking lasts longer than climbing.
constexpr float SinkingShare = 1.25f, ClimbingShare = 0.75f;

/// Flight drains the gauge; it refills on the ground, or in the air once he has landed or been launched since his
/// last swipe, but never during an air swipe.
void RunPemmoGauge(UI& hud) {
    Pemmo& pemmo = *hud.PM->pemmo;
    const Name state = pemmo.GetState();
    if (state == "Fly") {
        const float share = pemmo.FlyReleasedKey ? SinkingShare : ClimbingShare;
        hud.DrainActionGauge(c_gauge_max / (c_flight_timer * c_flight_timer_b * share), true);
        return;
    }
    hud.ReplenishActionGauge(GaugeRules::MayRefill(pemmo) && state != "AerialTailSwipe" &&
                             (pemmo.IsGrounded() || pemmo.CanRegenFly));
}

constexpr GaugeRules PemmoGauge{GaugeModule, RunPemmoGauge};

} // namespace

const GaugeRules* Pemmo::OwnGauge() const { return &PemmoGauge; }

} // namespace game
