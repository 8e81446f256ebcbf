/*
 * Polls Ironel once a frame to switch his looped effects, and spawns single bursts when its Create
 * methods are called. FrameTick reads him through PM and changes nothing while either is absent.
 * StartJetFire remembers whether the jets were already lit, so the flares at the bones come once
 * per lighting while the flames run on.
 */
#include "game/characters/rival/ironel/IronelEffects.h"

#include "game/characters/rival/ironel/Ironel.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float ArmSide = 0.75f;

} // namespace

ENGINE_REGISTER(IronelEffects);

void IronelEffects::Register(ClassTable<IronelEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("JetBones", &IronelEffects::JetBones);
    table.Field("JetFireFX", &IronelEffects::JetFireFX);
    table.Field("LaserFX", &IronelEffects::LaserFX);
    table.Field("HurtFX", &IronelEffects::HurtFX);
    table.Field("JetFX", &IronelEffects::JetFX);
    table.Field("IronelShotFX", &IronelEffects::IronelShotFX);
    table.Field("IronelLauncherFX", &IronelEffects::IronelLauncherFX);
    table.ReadOnly("StartJetFire", &IronelEffects::StartJetFire);
}

void IronelEffects::FrameTick() {
    EffectsBase::FrameTick();
    if (!PM || !PM->ironel) return;
    Ironel& ironel = *PM->ironel;
    if (ironel.IsJetting()) {
        JetFireFX.Emit(true);
        // std::exchange sets the flag and returns its old value, so jetting frames that find
        // false, true, true spawn flares on the first alone. The other branch clears the flag for
        // the next lighting.
        if (!std::exchange(StartJetFire, true)) CreateJetFireFX();
    } else {
        JetFireFX.Emit(false);
        StartJetFire = false;
    }
    LaserFX.Emit(ironel.LockOnTargets || ironel.GetState() == "LockOnShot");
}

void IronelEffects::CreateJetFireFX() const {
    for (const Ref<SceneObject>& bone : JetBones) {
        if (bone) SpawnEffect(JetFX, bone->Position(), bone->Rotation(), bone);
    }
}

void IronelEffects::CreateIronelShotFX() const {
    SpawnEffect(IronelShotFX, Position() + Up() + Forward() * 0.5f + Right() * 0.175f, Rotation());
}

void IronelEffects::CreateIronelLauncherFX() const {
    // LauncherArm gives -1 or 1, so the burst sits 0.75 to the left or right. With no Ironel to
    // ask, it falls on the right.
    const float side = PM && PM->ironel ? PM->ironel->LauncherArm() * ArmSide : ArmSide;
    SpawnEffect(IronelLauncherFX, Position() + Up() + Forward() * 0.75f + Right() * side, Rotation());
}

void IronelEffects::CreateHurtFX() const { SpawnEffect(HurtFX, Position() + Up() * 0.25f, {}, Object()); }

} // namespace game
