#pragma once

#include "game/objects/ObjectList.h"

namespace game {

/// Switches a group of objects on, once, when an event starts it.
class GroupHelper : public Component {
public:
    ObjectList Objects;       ///< inactive in the scene
    Name OptionalSendMessage; ///< sent to each as it is switched on
    bool HasStarted = false;

    void StartGroup();

    static void Register(ClassTable<GroupHelper>& table);
};

} // namespace game
