#pragma once

#include "game/objects/ObjectList.h"

namespace game {

/// Destroys its objects when an event signals it.
class ObjectSignalDestroyer : public Component {
public:
    ObjectList Objects;

    void OnEventSignal();

    static void Register(ClassTable<ObjectSignalDestroyer>& table);
};

} // namespace game
