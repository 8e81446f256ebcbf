/*
 * Hands three animation names to the scene's `SceneParameters` on each stay call for a player and
 * raises `LightAnimationChange`, which the exit call lowers again. Colliders that belong to no
 * player are ignored. The parameters are looked up once at start, and without them both handlers
 * do nothing.
 */
#include "game/effects/lighting/LightAnimation.h"

#include "game/effects/lighting/SceneParameters.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(LightAnimation);

void LightAnimation::Register(ClassTable<LightAnimation>& table) {
    table.Base<ObjectBase>();
    table.Field("MainLight", &LightAnimation::MainLight);
    table.Field("SubLight", &LightAnimation::SubLight);
    table.Field("Ambient", &LightAnimation::Ambient);
}

void LightAnimation::SetParameters(const std::string& main, const std::string& sub, const std::string& ambient) {
    MainLight = main;
    SubLight = sub;
    Ambient = ambient;
}

void LightAnimation::OnStarted() { SceneParams = FindComponent<SceneParameters>(); }

void LightAnimation::OnVolumeStay(Collider& other) {
    if (!SceneParams || !GetPlayer(other)) return;
    SceneParams->SetLightAnimationPreset(MainLight, SubLight, Ambient);
    SceneParams->LightAnimationChange = true;
}

void LightAnimation::OnVolumeExit(Collider& other) {
    if (SceneParams && GetPlayer(other)) SceneParams->LightAnimationChange = false;
}

} // namespace game
