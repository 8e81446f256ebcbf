#pragma once

#include "game/Engine.h"
#include "game/objects/ObjectBase.h"

namespace game {

class SceneParameters;

/// While the player stands inside, the stage's lights run through the named animations.
class LightAnimation : public ObjectBase {
public:
    std::string MainLight, SubLight, Ambient;
    Ref<SceneParameters> SceneParams;

    void SetParameters(const std::string& main, const std::string& sub, const std::string& ambient);

    void OnStarted() override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<LightAnimation>& table);
};

} // namespace game
