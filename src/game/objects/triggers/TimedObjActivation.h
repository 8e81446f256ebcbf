#pragma once

#include "game/objects/triggers/ObjectParams.h"

namespace game {

/// Switches objects on and off at set times, counted from its own start.
class TimedObjActivation : public Component {
public:
    List<ObjectParams> Objects;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<TimedObjActivation>& table);

private:
    Routine Run(ObjectParams entry);
    Routine SwitchBack(ObjectParams entry);
};

} // namespace game
