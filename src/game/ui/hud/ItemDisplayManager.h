#pragma once

#include "game/Engine.h"

namespace engine {
struct Sprite;
}

namespace game {

class ItemDisplay;

/// The row of icons of the item boxes opened lately.
class ItemDisplayManager : public Component {
public:
    /// `item` is an `ItemBox::Type`.
    void GotItemBox(int item);

    static void Register(ClassTable<ItemDisplayManager>& table);

private:
    Asset<Template> itemDisplayPrefab;
    List<Asset<Sprite>> sprite; ///< by item
    List<Ref<ItemDisplay>> Images;
};

} // namespace game
