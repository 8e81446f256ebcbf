/*
 * Hands three preset names to the scene's `SceneParameters` while a player is in the volume, and
 * raises its `LightChange` flag until the player leaves. The parameters are looked up once at
 * start; without them the handlers do nothing. Each stay call raises the flag again, so `OFF`
 * holds only until the next one.
 */
#include "game/effects/lighting/ChangeLight.h"

#include "game/effects/lighting/SceneParameters.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(ChangeLight);

void ChangeLight::Register(ClassTable<ChangeLight>& table) {
    table.Base<ObjectBase>();
    table.Field("MainLight", &ChangeLight::MainLight);
    table.Field("SubLight", &ChangeLight::SubLight);
    table.Field("Ambient", &ChangeLight::Ambient);
    table.Method("OFF", &ChangeLight::OFF);
}

void ChangeLight::SetParameters(const std::string& main, const std::string& sub, const std::string& ambient) {
    MainLight = main;
    SubLight = sub;
    Ambient = ambient;
}

void ChangeLight::OFF() {
    if (SceneParams) SceneParams->LightChange = false;
}

void ChangeLight::OnStarted() { SceneParams = FindComponent<SceneParameters>(); }

void ChangeLight::OnVolumeStay(Collider& other) {
    if (!SceneParams || !GetPlayer(other)) return;
    SceneParams->SetLightPreset(MainLight, SubLight, Ambient);
    SceneParams->LightChange = true;
}

void ChangeLight::OnVolumeExit(Collider& other) {
    if (SceneParams && GetPlayer(other)) SceneParams->LightChange = false;
}

} // namespace game
