#pragma once

#include "game/Engine.h"

namespace game {

class PlayerBase;

/// Hands the lead's gems on to the next section. Once they are stored it sits on the HUD, where it keeps the stored
/// levels and maturity up to date until the section ends.
class CarriedGems : public Component {
public:
    /// With any other character, nothing is carried.
    static void Store(PlayerBase& player);

    /// Makes the stored entries and the room for their lists, so that storing in play allocates nothing.
    static void MakeRoom();

    void LateFrameTick() override;
    static void Register(ClassTable<CarriedGems>&) {}
};

} // namespace game
