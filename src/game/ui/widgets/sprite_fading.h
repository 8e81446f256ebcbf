#pragma once

#include "game/Engine.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Fades its object's sprite out evenly, and then removes the object.
class sprite_fading : public Component {
public:
    float lifeSpan = 30; ///< seconds
    float alpha = 1;     ///< of the sprite now: the share of its life still to come

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<sprite_fading>& table);

private:
    Ref<SpriteRenderer> spriteRenderer;
    float life = 0;
};

} // namespace game
