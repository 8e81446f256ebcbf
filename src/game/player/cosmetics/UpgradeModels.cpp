/*
 * Attaches a model to each listed node at the start and gathers their renderers, which Worn lends
 * to effects that light the whole character.
 */
#include "game/player/cosmetics/UpgradeModels.h"

#include "engine/render/Renderer.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

bool AreUpgradesOff() { return Settings::Options().UpgradeModels == 1; }

} // namespace

ENGINE_REGISTER(UpgradeModels);

void UpgradeModels::Table::Register(ClassTable<Table>& table) {
    table.Field("Flags", &Table::Flags);
    table.Field("Model", &Table::Model);
    table.Field("Node", &Table::Node);
}

void UpgradeModels::Register(ClassTable<UpgradeModels>& table) { table.Field("ItemTable", &UpgradeModels::ItemTable); }

std::span<const Ref<Renderer>> UpgradeModels::Worn(Ref<UpgradeModels> upgrades) {
    if (!upgrades || AreUpgradesOff()) return {};
    return upgrades->Renderers;
}

void UpgradeModels::OnStarted() {
    // Read once, so switching upgrades on later attaches nothing, while Worn checks the option on
    // each call.
    if (AreUpgradesOff()) return;
    for (const Table& item : ItemTable) {
        const auto model = Instantiate(item.Model, item.Node->Position(), item.Node->Rotation(), item.Node);
        // A model without a renderer stays attached but is not listed.
        if (const auto renderer = model->GetComponentInChildren<Renderer>()) Renderers.push_back(renderer);
    }
}

} // namespace game
