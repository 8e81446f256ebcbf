#pragma once

#include "game/Engine.h"

namespace engine {
class Graphic;
}

namespace game {

/// Marks a graphic of the interface as one to be rebuilt every frame, as a graphic whose shape a script or an
/// animation changes must be. The canvas paints every graphic afresh each frame, so naming it is all that is needed;
/// without a graphic named, it takes its object's own.
class SetDirty : public Component {
public:
    Ref<engine::Graphic> m_graphic;

    void OnStarted() override;
    static void Register(ClassTable<SetDirty>& table);
};

} // namespace game
