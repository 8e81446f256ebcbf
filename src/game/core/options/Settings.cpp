#include "game/core/options/Settings.h"

#include "engine/platform/Preferences.h"

namespace game {
namespace {

using GameSettings = Settings::GameSettings;

template <class T> struct StoredOption {
    const char* Key;
    const char* FieldName;
    T GameSettings::*Field;
    T WhenAbsent = GameSettings().*Field;
};

#define OPTION(Field) #Field, &GameSettings::Field

constexpr int HalfResolution = 3;
constexpr int ThirtyFramesPerSecond = 2;

const StoredOption<int> Choices[] = {
    {"Res", OPTION(Resolution), HalfResolution},
    {"Vsync", OPTION(VSync), ThirtyFramesPerSecond},
    {"ColorGrading", OPTION(ColorGrading)},
    {"Bloom", OPTION(Bloom)},
    {"SSAO", OPTION(SSAO)},
    {"DrawDistance", OPTION(DrawDistance)},
    {"TextureQuality", OPTION(TextureQuality)},
    {"AA", OPTION(AntiAliasing)},
    {"AF", OPTION(AnisotropicFiltering)},
    {"CamLensFX", OPTION(CameraLensFX)},
    {"BlurFX", OPTION(BlurFX)},
    {"Outlines", OPTION(Outlines)},
    {"VolumeLight", OPTION(VolumetricLights)},
    {"Ref", OPTION(Reflections)},
    {"ShadQuality", OPTION(ShadowQuality)},
    {"ShadDist", OPTION(ShadowDistance)},
    {"ShadCascade", OPTION(ShadowCascades)},
    {"CamX", OPTION(InvertCamX)},
    {"CamY", OPTION(InvertCamY)},
    {"Dialogue", OPTION(Dialogue)},
    {"Hints", OPTION(Hints)},
    {"BGVID", OPTION(BGVideo)},
    {"CharSway", OPTION(CharacterSway)},
    {"CamLean", OPTION(CameraLeaning)},
    {"JiggleBone", OPTION(JiggleBones)},
    {"DisplayType", OPTION(DisplayType)},
    {"TextBoxType", OPTION(TextBoxType)},
    {"ItemBoxType", OPTION(ItemBoxType)},
    {"PauseMenuType", OPTION(PauseMenuType)},
    {"LoadScreenType", OPTION(LoadingScreenType)},
    {"UIPreset", OPTION(UIPreset)},
    {"TGSVRKO", OPTION(TGSVarko)},
    {"CameraType", OPTION(CameraType)},
    {"HomingReticle", OPTION(HomingReticle)},
    {"SpinEffect", OPTION(SpinEffect)},
    {"JumpdashType", OPTION(JumpdashType)},
    {"GemShoes", OPTION(GemShoesType)},
    {"UpgradeModels", OPTION(UpgradeModels)},
    {"E3XBLAMusic", OPTION(E3XBLAMusic)},
    {"Vibration", OPTION(Vibration)},
    {"TouchUI", OPTION(TouchControlUI)},
};

const StoredOption<float> Volumes[] = {
    {"Music", OPTION(MusicVolume)},
    {"SE", OPTION(SEVolume)},
    {"Voice", OPTION(VoiceVolume)},
};

#undef OPTION

} // namespace

ENGINE_REGISTER(Settings);

void Settings::Register(ClassTable<Settings>& table) { table.ReadOnly("settings", &Settings::settings); }

void GameSettings::Register(ClassTable<GameSettings>& table) {
    for (const auto& option : Choices) table.Field(option.FieldName, option.Field);
    for (const auto& option : Volumes) table.Field(option.FieldName, option.Field);
    table.Field("AudioLanguage", &GameSettings::AudioLanguage);
}

void Settings::OnCreated() {
    TouchUI = FindObject("Global Touch UI/PP");

    // The stored frame cap waits for the first stage, so that the front end opens at the default one.
    ApplyFrameCap();
    LoadSettings();
    ApplyShadowsAndTextures();
    ApplyTouchOverlay();
}

void Settings::LoadSettings() {
    auto& store = Service<Preferences>();

    // With any other value neither the pad nor the overlay would work, not even to put it right in the menu.
    if (const int feed = store.GetInt("TouchUI"); feed != 0 && feed != 1) store.Forget("TouchUI");

    for (const auto& option : Choices) settings.*option.Field = store.GetInt(option.Key, option.WhenAbsent);
    for (const auto& option : Volumes) settings.*option.Field = store.GetFloat(option.Key, option.WhenAbsent);
}

void Settings::SaveSettings() {
    auto& store = Service<Preferences>();
    for (const auto& option : Choices) store.SetInt(option.Key, settings.*option.Field);
    for (const auto& option : Volumes) store.SetFloat(option.Key, settings.*option.Field);
    store.Save();
    SetLocalSettings();
}

} // namespace game
