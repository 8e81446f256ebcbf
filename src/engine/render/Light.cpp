/*
 * Ties the settings of lights, light shafts and lens flares to text keys, one table for each
 * class. It only describes the fields; no light is worked out here. Each `Register` is paired with
 * an `ENGINE_REGISTER` for the same class.
 */
#include "engine/render/Light.h"

#include "engine/scene/ClassTable.h"

namespace engine {

// The keys are text of their own, so renaming a member does not rename its key.
void Light::Register(ClassTable<Light>& table) {
    table.Field("Type", &Light::Type);
    table.Field("Color", &Light::Color);
    table.Field("Intensity", &Light::Intensity);
    table.Field("Range", &Light::Range);
    table.Field("CastShadows", &Light::CastShadows);
    table.Field("ShadowStrength", &Light::ShadowStrength);
    table.Field("ShadowBias", &Light::ShadowBias);
}
ENGINE_REGISTER(Light);

void VolumetricLight::Register(ClassTable<VolumetricLight>& table) {
    table.Field("SampleCount", &VolumetricLight::SampleCount);
    table.Field("ScatteringCoef", &VolumetricLight::ScatteringCoef);
    table.Field("ExtinctionCoef", &VolumetricLight::ExtinctionCoef);
    table.Field("SkyboxExtinctionCoef", &VolumetricLight::SkyboxExtinctionCoef);
    table.Field("MieG", &VolumetricLight::MieG);
    table.Field("Noise", &VolumetricLight::Noise);
    table.Field("NoiseScale", &VolumetricLight::NoiseScale);
    table.Field("NoiseIntensity", &VolumetricLight::NoiseIntensity);
    table.Field("NoiseIntensityOffset", &VolumetricLight::NoiseIntensityOffset);
    table.Field("NoiseVelocity", &VolumetricLight::NoiseVelocity);
    table.Field("MaxRayLength", &VolumetricLight::MaxRayLength);
}
ENGINE_REGISTER(VolumetricLight);

// `Shown` is left out on purpose of the table: it holds the fade's present state, which changes as
// the sun comes and goes, and is not a setting.
void LensFlare::Register(ClassTable<LensFlare>& table) {
    table.Field("Color", &LensFlare::Color);
    table.Field("Brightness", &LensFlare::Brightness);
    table.Field("FadeSpeed", &LensFlare::FadeSpeed);
}
ENGINE_REGISTER(LensFlare);

} // namespace engine
