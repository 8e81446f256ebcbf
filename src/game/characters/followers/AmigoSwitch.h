#pragma once

#include "game/Engine.h"

namespace game {

/// Marks where a companion waits to be switched to. It only records who: no companion is playable yet.
class AmigoSwitch : public Component {
public:
    int PlayerNo = 0;
    Name PlayerPrefab;      ///< the companion's template name
    Name ManagerPlayerName; ///< who was being played when the point was placed
    bool KeepPreviousAmigo = false;
    bool NotVisiblyInteractable = false;

    static void Register(ClassTable<AmigoSwitch>& table);
};

} // namespace game
