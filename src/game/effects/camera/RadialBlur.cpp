/*
 * Passes the camera's picture through the blur shader, building the material on the first picture
 * rather than at start.
 */
#include "game/effects/camera/RadialBlur.h"

namespace game {

ENGINE_REGISTER(RadialBlur);

void RadialBlur::Register(ClassTable<RadialBlur>& table) {
    table.Field("rbShader", &RadialBlur::rbShader);
    table.Field("Samples", &RadialBlur::Samples);
    table.Field("EffectAmount", &RadialBlur::EffectAmount);
    table.Field("Radius", &RadialBlur::Radius);
}

void RadialBlur::OnStarted() {
    if (rbShader.IsEmpty()) LogError("shader missing!");
}

void RadialBlur::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    if (!RBMaterial) RBMaterial.emplace(rbShader);
    // Written for every picture, so a change to these fields, by data or by code, shows in the
    // next one.
    RBMaterial->SetFloat("_Samples", static_cast<float>(Samples));
    RBMaterial->SetFloat("_EffectAmount", EffectAmount);
    RBMaterial->SetFloat("_Radius", Radius);
    Blit(source, destination, *RBMaterial, -1);
}

} // namespace game
