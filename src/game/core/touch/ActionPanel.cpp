/*
 * Chooses the touch layout and the panel's visibility for the character in control.
 * `FitToCharacter` looks the character up in a table, while `FitToStartingCharacter` has rules of
 * its own and uses the table only for `princess`.
 */
#include "game/core/touch/ActionPanel.h"

#include "game/core/touch/TouchLayout.h"
#include "game/player/PlayerBase.h"

namespace game::ActionPanel {
namespace {

using Prefab = PlayerBase::Prefab;

// The negative x mirrors the panel, so it must be kept when the size changes.
constexpr Vector3 ShownScale{-0.8f, 0.8f, 1};

struct CharacterLayout {
    Prefab Character;
    void (TouchLayout::*Show)();
    bool ShowsPanel;
};

constexpr CharacterLayout Layouts[] = {
    {Prefab::princess, &TouchLayout::IlvaneGameplay, true},
    {Prefab::quellis, &TouchLayout::QuellisGameplay, true},
    {Prefab::brakkus, &TouchLayout::Gameplay_Normal, false},
    {Prefab::pemmo, &TouchLayout::Gameplay_Normal, true},
};

void SetScale(Vector3 scale) {
    if (const auto panel = FindObject("ActionPanel")) panel->SetLocalScale(scale);
}

} // namespace

void Show() { SetScale(ShownScale); }

void Hide() { SetScale(Vector3::Zero); }

void FitToCharacter(const PlayerBase& player) {
    const auto overlay = FindComponent<TouchLayout>();
    const auto* layout = std::ranges::find(Layouts, player.PlayerPrefab, &CharacterLayout::Character);
    // A character without an entry leaves both the overlay and the panel as they are.
    if (!overlay || layout == std::end(Layouts)) return;
    (*overlay.*layout->Show)();
    // A false entry does not hide the panel, it only leaves it untouched.
    if (layout->ShowsPanel) Show();
}

void FitToStartingCharacter(const PlayerBase& player) {
    if (player.PlayerPrefab == Prefab::princess) return FitToCharacter(player);
    const bool isLead = player.PlayerPrefab == Prefab::varko_new;
    if (isLead) Hide();

    // The loading screen hides every layout, and most scenes' names bring none back.
    const auto overlay = FindComponent<TouchLayout>();
    // The lead gets a layout in any case, the others only when no gameplay layout is showing.
    if (!overlay || (!isLead && overlay->ShowsGameplay())) return;
    if (player.PlayerPrefab == Prefab::varko_fast) overlay->Gameplay_Mach();
    else overlay->Gameplay_Normal();
}

} // namespace game::ActionPanel
