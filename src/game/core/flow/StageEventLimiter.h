#pragma once

#include "game/Engine.h"

namespace game {

/// Lets the event on its object run once in a visit to a stage: after a death or a restart, it removes the object.
class StageEventLimiter : public Component {
public:
    float ActivateLimit = 0; ///< seconds after which the event counts as seen

    void ActivateContext();

    void OnCreated() override;
    static void Register(ClassTable<StageEventLimiter>& table);
};

} // namespace game
