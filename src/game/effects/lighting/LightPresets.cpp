/*
 * Lists for the class table the fields of the two preset records that `SceneParameters` searches
 * by `PresetName`, each field under a string equal to its member's name.
 */
#include "game/effects/lighting/LightPresets.h"

namespace game {

void LightPreset::Register(ClassTable<LightPreset>& table) {
    table.Field("PresetName", &LightPreset::PresetName);
    table.Field("LightColor", &LightPreset::LightColor);
    table.Field("Alpha", &LightPreset::Alpha);
    table.Field("Direction_3dsmax", &LightPreset::Direction_3dsmax);
}

void LightAnimationPreset::Register(ClassTable<LightAnimationPreset>& table) {
    table.Field("PresetName", &LightAnimationPreset::PresetName);
    table.Field("LightGradient", &LightAnimationPreset::LightGradient);
    table.Field("Speed", &LightAnimationPreset::Speed);
}

} // namespace game
