/*
 * Copies the lead's gem state into the entries of the GameManager's StoredPlayerVars, which are
 * found by name. MakeRoom prepares the entries ahead of play. Store fills them and makes sure that
 * an enabled keeper sits on the HUD, whose LateFrameTick then copies levels and maturity again.
 */
#include "game/objects/events/CarriedGems.h"

#include "game/characters/lead/VarkoNew.h"
#include "game/core/flow/GameManager.h"
#include "game/ui/UI.h"

namespace game {

ENGINE_REGISTER(CarriedGems);

namespace {

/// The stored entry of this name, made if there is none. Made entries are kept, so that storing again reuses them.
PlayerAttributesData& Entry(List<PlayerAttributesData>& stored, Name name) {
    for (PlayerAttributesData& entry : stored) {
        if (entry.VarName == name) return entry;
    }
    return stored.emplace_back(PlayerAttributesData{.VarName = name});
}

} // namespace

void CarriedGems::MakeRoom() {
    List<PlayerAttributesData>& stored = GameManager::Instance()->StoredPlayerVars;
    // One place for each of the three names below, so that adding them does not move the list.
    stored.reserve(3);
    Entry(stored, CarriedVar::General);
    Entry(stored, CarriedVar::Levels).VarIntArray.reserve(UI::GemIdCount);
    Entry(stored, CarriedVar::Maturity).VarFloatArray.reserve(UI::GemIdCount);
}

void CarriedGems::Store(PlayerBase& player) {
    const auto manager = GameManager::Instance();
    if (!player.Is(PlayerBase::Prefab::varko_new)) {
        // Clears just the flag; entries stored earlier stay in the list.
        manager->StorePlayerAttribute = false;
        return;
    }

    const VarkoNew& lead = *player.GetComponent<VarkoNew>();
    const UI& hud = *player.HUD;
    List<PlayerAttributesData>& stored = manager->StoredPlayerVars;
    // Finish with this reference before the next call of Entry: a new entry can make the list
    // grow, which would leave the reference dangling.
    PlayerAttributesData& general = Entry(stored, CarriedVar::General);
    general.VarBool = lead.IsSuper;
    general.VarFloat = hud.ActionDisplay;
    general.VarInt = lead.GemSelector;
    Entry(stored, CarriedVar::Levels).VarIntArray = hud.ActiveGemLevel;
    Entry(stored, CarriedVar::Maturity).VarFloatArray = hud.GemDisplay;
    manager->StorePlayerAttribute = true;

    // The HUD's prefab brings the keeper switched off; a HUD made elsewhere gets one now.
    if (const auto keeper = hud.GetComponent<CarriedGems>()) {
        keeper->SetEnabled(true);
    } else {
        hud.Object().AddComponent<CarriedGems>();
    }
}

void CarriedGems::LateFrameTick() {
    const UI& hud = *GetComponent<UI>();
    // Updates the entries that exist and makes none. The general entry keeps the values it had
    // when Store ran.
    for (PlayerAttributesData& stored : GameManager::Instance()->StoredPlayerVars) {
        if (stored.VarName == CarriedVar::Levels) stored.VarIntArray = hud.ActiveGemLevel;
        if (stored.VarName == CarriedVar::Maturity) stored.VarFloatArray = hud.GemDisplay;
    }
}

} // namespace game
