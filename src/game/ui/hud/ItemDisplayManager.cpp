/*
 * Adds an icon for each item box and moves the older ones along by raising their Padding.
 */
#include "game/ui/hud/ItemDisplayManager.h"

#include "game/ui/hud/ItemDisplay.h"

namespace game {

ENGINE_REGISTER(ItemDisplayManager);

void ItemDisplayManager::Register(ClassTable<ItemDisplayManager>& table) {
    table.Field("itemDisplayPrefab", &ItemDisplayManager::itemDisplayPrefab);
    table.Field("sprite", &ItemDisplayManager::sprite);
}

void ItemDisplayManager::GotItemBox(int item) {
    const Asset<Sprite>& picture = sprite[item];
    // Icons destroy themselves when they have faded, so their dead entries must go before the loop
    // uses the rest.
    Images.Remove(nullptr);
    for (const auto& older : Images) ++older->Padding;
    Images.push_back(Instantiate(itemDisplayPrefab, Object())->GetComponent<ItemDisplay>());
    Images.back()->image->Sprite = picture;
}

} // namespace game
