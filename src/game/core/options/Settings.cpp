#include "game/core/options/Settings.h"

#include "engine/platform/Preferences.h"

namespace game {
namespace {

using GameSettings = Settings::GameSettings;

template <class T> struct StoredOption {
    const char* Key;
    const char* FieldName;
    T GameSettings::*Field;
    T Highest = 1; ///< the last value that the options menu offers; the first is 0
    T WhenAbsent = GameSettings().*Field;
};

#define OPTION(Field) #Field, &GameSettings::Field

constexpr int FullResolution = 4;
constexpr int HalfResolution = 3;
constexpr int ThirtyFramesPerSecond = 2;

const StoredOption<int> Choices[] = {
    {"Res", OPTION(Resolution), FullResolution, HalfResolution},
    {"Vsync", OPTION(VSync), 2, ThirtyFramesPerSecond},
    {"ColorGrading", OPTION(ColorGrading)},
    {"Bloom", OPTION(Bloom)},
    {"SSAO", OPTION(SSAO), 3},
    {"DrawDistance", OPTION(DrawDistance), 4},
    {"TextureQuality", OPTION(TextureQuality), 3},
    {"AA", OPTION(AntiAliasing), 2},
    {"AF", OPTION(AnisotropicFiltering), 2},
    {"CamLensFX", OPTION(CameraLensFX)},
    {"BlurFX", OPTION(BlurFX), 2},
    {"Outlines", OPTION(Outlines)},
    {"VolumeLight", OPTION(VolumetricLights), 2},
    {"Ref", OPTION(Reflections), 3},
    {"ShadQuality", OPTION(ShadowQuality), 4},
    {"ShadDist", OPTION(ShadowDistance), 4},
    {"ShadCascade", OPTION(ShadowCascades), 2},
    {"CamX", OPTION(InvertCamX)},
    {"CamY", OPTION(InvertCamY)},
    {"Dialogue", OPTION(Dialogue)},
    {"Hints", OPTION(Hints)},
    {"BGVID", OPTION(BGVideo), 9},
    {"CharSway", OPTION(CharacterSway)},
    {"CamLean", OPTION(CameraLeaning)},
    {"JiggleBone", OPTION(JiggleBones)},
    {"DisplayType", OPTION(DisplayType)},
    {"TextBoxType", OPTION(TextBoxType), 2},
    {"ItemBoxType", OPTION(ItemBoxType)},
    {"PauseMenuType", OPTION(PauseMenuType)},
    {"LoadScreenType", OPTION(LoadingScreenType)},
    {"UIPreset", OPTION(UIPreset), 2},
    {"TGSVRKO", OPTION(TGSVarko)},
    {"CameraType", OPTION(CameraType), 2},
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

template <class T> PreferenceRange RangeOf(const StoredOption<T>& option) {
    return {option.Key, 0, static_cast<double>(option.Highest), std::is_integral_v<T>};
}

/// A stored value that no menu could have chosen, such as a reflection size that asks for more memory than there is,
/// is left out with a warning, so that the default answers.
template <class T> void ForgetIfOutOfRange(Preferences& store, const StoredOption<T>& option) {
    if (!store.Has(option.Key)) return;
    const double value = store.GetFloat(option.Key);
    if (RangeOf(option).Holds(value)) return;
    LogWarning("The stored option {}={} lies outside 0 to {}, and is set aside: the default applies", option.Key, value,
               option.Highest);
    store.Forget(option.Key);
}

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

    // A "TouchUI" of any other value, for one, would let neither the pad nor the overlay work, not even to put it
    // right in the menu.
    for (const auto& option : Choices) ForgetIfOutOfRange(store, option);
    for (const auto& option : Volumes) ForgetIfOutOfRange(store, option);

    for (const auto& option : Choices) settings.*option.Field = store.GetInt(option.Key, option.WhenAbsent);
    for (const auto& option : Volumes) settings.*option.Field = store.GetFloat(option.Key, option.WhenAbsent);
}

std::vector<PreferenceRange> Settings::StoredRanges() {
    std::vector<PreferenceRange> ranges;
    for (const auto& option : Choices) ranges.push_back(RangeOf(option));
    for (const auto& option : Volumes) ranges.push_back(RangeOf(option));
    return ranges;
}

void Settings::SaveSettings() {
    auto& store = Service<Preferences>();
    for (const auto& option : Choices) store.SetInt(option.Key, settings.*option.Field);
    for (const auto& option : Volumes) store.SetFloat(option.Key, settings.*option.Field);
    store.Save();
    SetLocalSettings();
}

} // namespace game
