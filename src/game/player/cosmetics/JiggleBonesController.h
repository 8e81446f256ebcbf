#pragma once

#include "game/Engine.h"

namespace engine {
class BoneChain;
}

namespace game {

class PlayerManager;

/// Removes a character's swinging bones when the options say so, and stiffens the lead's in the super form.
class JiggleBonesController : public Component {
public:
    List<Ref<BoneChain>> BoneChains; ///< all below this object when left out

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<JiggleBonesController>& table);

private:
    Ref<PlayerManager> PM;
};

} // namespace game
