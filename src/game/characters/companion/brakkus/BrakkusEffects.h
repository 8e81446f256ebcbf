#pragma once

#include "game/effects/character/DashTrail.h"
#include "game/effects/ParticleGroup.h"
#include "game/player/effects/EffectsBase.h"

namespace game {

/// Brakkus's looks: the trail and the particles of the dive and the drill, the glow of a charge, and the bursts that
/// his glide, his blows and his quake ask for. It only reads the character.
class BrakkusEffects final : public EffectsBase {
public:
    List<Ref<SceneObject>> HandBones;     ///< parents of a blow's effects, by hand
    List<Ref<SceneObject>> BrakkusBones;  ///< carry the arm's trail of a blow, by hand
    Ref<SceneObject> ScrewdriverTransform; ///< carries the drill's and the dive's particles, turned every frame
    Color TrailColor;
    DashTrail Trail;
    ParticleGroup ChargeFX, ScrewdriverFX;
    Asset<Template> GlideFX;
    List<Asset<Template>> PunchFX;     ///< by blow, 1 to 3
    List<Asset<Template>> PunchAuraFX; ///< about the body, for blows 1 and 2
    Asset<Template> GroundPoundFX, LungeChargeFX, UppercutFX, QuakeFX, BrakkusTrailFX;

    bool ChargeStartFX = false; ///< the charge's particles were restarted for this charge

    void CreateGlideFX() const;
    void CreatePunchFX(int handIndex, int punchLevel) const;

    /// 0 the ground pound, 1 the lunge, 2 the uppercut.
    void CreateFinisherFX(int type) const;
    void CreateQuakeFX() const;

    void FrameTick() override;
    static void Register(ClassTable<BrakkusEffects>& table);

private:
    /// At the body's middle, parented to the character.
    void AtBody(const Asset<Template>& effect) const;
    Vector3 GroundPoint() const;
};

} // namespace game
