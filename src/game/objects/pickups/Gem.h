#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace game {

class PlayerManager;

/// A gem to pick up. It grants the lead character its power, and is never shown again once it is owned.
class Gem : public ObjectBase {
public:
    /// One less than the gem's id.
    ENGINE_NESTED_ENUM(Type, Blue, Red, Green, Purple, Sky, White, Yellow, Rainbow)

    Type GemType = Type::Blue;
    Ref<engine::Renderer> Renderer;
    Ref<SceneObject> Mesh;        ///< bobs and spins
    List<Asset<Material>> Colors; ///< by type
    List<Ref<SceneObject>> FX;    ///< the idle effect, by type
    Asset<Template> GemGetFX;

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Gem>& table);

private:
    int GemIndex() const { return static_cast<int>(GemType) + 1; }

    /// Whether the gem is not to be had: it is owned, or it is the rainbow gem and a gold medal is missing.
    bool GetGemBool() const;

    /// Records the gem, and selects it.
    void SetGemBool(const PlayerManager& hub) const;
    void Explain(PlayerBase& player) const;

    bool Collected = false;
    float YLerp = 0; ///< the height of the bob
};

} // namespace game
