#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

/// An archway that takes the player who runs through it to another section, as a section change does.
class ScenePortal : public ObjectBase {
public:
    std::string Scene; ///< such as "uxe_b_vk"

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<ScenePortal>& table);

private:
    bool Used = false;
};

} // namespace game
