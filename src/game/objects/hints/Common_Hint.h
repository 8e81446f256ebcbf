#pragma once

#include "game/objects/hints/ButtonIconBase.h"

namespace engine {
class Animator;
}

namespace game {

/// A marker that gives its hint whenever the player touches it. The Hints option removes it.
class Common_Hint : public ButtonIconBase {
public:
    std::string hintText; ///< a key of the hint table
    Asset<Template> hintGetFX;
    Ref<Animator> animator;

    void SetParameters(std::string key) { hintText = std::move(key); }
    void OnHintEnd();

    void OnStarted() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Common_Hint>& table);

private:
    float HintEnd = -Infinity;
};

} // namespace game
