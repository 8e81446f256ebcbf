#include "game/objects/events/CarriedGems.h"

#include "game/characters/lead/VarkoNew.h"
#include "game/core/flow/GameManager.h"
#include "game/ui/UI.h"

namespace game {

ENGINE_REGISTER(CarriedGems);

void CarriedGems::Store(PlayerBase& player) {
    const auto manager = GameManager::Instance();
    if (!player.Is(PlayerBase::Prefab::varko_new)) {
        manager->StorePlayerAttribute = false;
        return;
    }

    const VarkoNew& lead = *player.GetComponent<VarkoNew>();
    const UI& hud = *player.HUD;
    manager->KeepPlayerAttributes({
        {.VarName = CarriedVar::General,
         .VarBool = lead.IsSuper,
         .VarFloat = hud.ActionDisplay,
         .VarInt = lead.GemSelector},
        {.VarName = CarriedVar::Levels, .VarIntArray = hud.ActiveGemLevel},
        {.VarName = CarriedVar::Maturity, .VarFloatArray = hud.GemDisplay},
    });
    if (!hud.GetComponent<CarriedGems>()) hud.Object().AddComponent<CarriedGems>();
}

void CarriedGems::LateFrameTick() {
    const UI& hud = *GetComponent<UI>();
    for (PlayerAttributesData& stored : GameManager::Instance()->StoredPlayerVars) {
        if (stored.VarName == CarriedVar::Levels) stored.VarIntArray = hud.ActiveGemLevel;
        if (stored.VarName == CarriedVar::Maturity) stored.VarFloatArray = hud.GemDisplay;
    }
}

} // namespace game
