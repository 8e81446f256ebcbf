#pragma once

#include "game/characters/lead/VarkoNew.h"
#include "tests/game/characters/ControllerTest.h"

namespace game {

/// Plays the lead character at one of the frame rates.
class LeadTest : public ControllerTest {
public:
    VarkoNew& Varko() const { return PlayerAs<VarkoNew>(); }

    void Equip(VarkoNew::Gem gem, int level = 0) {
        const int id = static_cast<int>(gem);
        List<int>& gems = *GameManager::Instance()->GetStoryData().ObtainedGems;
        if (!gems.Contains(id)) gems.push_back(id);
        Varko().SelectGem(id);
        Varko().HUD->ActiveGemLevel[id] = level;
        Gauge() = 100;
        RunFrames(1);
    }
};

} // namespace game
