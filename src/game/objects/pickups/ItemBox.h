#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class Animator;
class Renderer;
class Texture;
} // namespace engine

namespace game {

struct HitInfo;

/// A glass case with one item, which a touch or a hit collects.
class ItemBox : public ObjectBase {
public:
    /// Also the order of the HUD's icons.
    ENGINE_NESTED_ENUM(Type, Default, Rings5, Rings10, Rings20, Life, SpeedUp, GaugeUp, Invincible, Shield)

    Type Item = Type::Default;
    bool GroundItem = false; ///< its base stays behind
    Ref<engine::Collider> Collider;
    Ref<SceneObject> ItemDisplay; ///< the icon that turns inside
    Ref<Animator> GlassAnimator;
    Ref<SceneObject> HomingTarget;
    Asset<Template> FX;
    Ref<Renderer> BoxRenderer;
    List<Asset<Texture>> BoxTextures;     ///< by item
    List<Asset<Texture>> LifeBoxTextures; ///< by the option `DisplayType`
    bool Collected = false;

    /// A homing attack collects only by its hit, so that it rebounds.
    void OnCollect(Ref<SceneObject> collector, bool homingHit);
    void OnHit(const HitInfo& hit);

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(engine::Collider& other) override;
    static void Register(ClassTable<ItemBox>& table);

private:
    void Give(PlayerBase& player) const;
};

} // namespace game
