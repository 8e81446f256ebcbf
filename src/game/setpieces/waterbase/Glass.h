#pragma once

#include "game/objects/ObjectBase.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace game {

/// A glass panel that slides shut on the stage's signal and shatters when hit; the two are independent.
class Uxe_Glass : public ObjectBase {
public:
    float Speed = 1; ///< of the closing animation
    Ref<AudioSource> Audio;
    Ref<engine::Animator> Animator;
    Ref<SceneObject> Glass; ///< the pane
    Asset<Template> BrokenPrefab;

    bool Close = false;
    bool Broken = false;

    void OnEventSignal();
    void OnHit(const HitInfo& hit);
    static void Register(ClassTable<Uxe_Glass>& table);
};

/// A length of rail that stretches itself once, along its own z, to its placed length.
class Uxe_Rail : public Component {
public:
    float Scale = 1;
    bool IsScaled = false;

    void OnStarted() override;
    static void Register(ClassTable<Uxe_Rail>& table);
};

} // namespace game
