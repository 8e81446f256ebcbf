/*
 * Builds the option pages of the menu as constant data and hands out the set that belongs to a
 * page. A row ties an English label to a pointer to the settings member it concerns, the message
 * keys of its choices and its lines of help. No row holds a current value, only the way to reach
 * it in a `GameSettings`. `OptionTable::Of` turns a page into a view of one row array plus the
 * notice for its saved settings. Row order is part of the contract, because the header names some
 * rows by their index.
 */
#include "game/ui/menu/OptionTables.h"

namespace game {
namespace {

using Options = Settings::GameSettings;
using Key = std::string_view;

// The choice arrays are shared between rows, so an edit here reaches each row that names the
// array. The place of a key in its array is what tells the choices apart: add or reorder keys only
// together with the code that uses the option.
constexpr Key OffOn[] = {"msg_off", "msg_on"};
// The same two keys as `OffOn` in the opposite order, so the two arrays are not interchangeable.
// Here "msg_on" is at position 0, in `OffOn` it is at position 1. Only the upgrade models row uses
// this one.
constexpr Key OnOff[] = {"msg_on", "msg_off"};
// Used by draw distance, shadow distance and resolution alike. A sixth level added for one of them
// would appear in the other two as well, so such a row needs an array of its own.
constexpr Key FiveLevels[] = {"msg_verylow", "msg_low", "msg_medium", "msg_high", "msg_veryhigh"};
constexpr Key FourLevels[] = {"msg_low", "msg_medium", "msg_high", "msg_veryhigh"};
// The scales that begin with "msg_off" do not line up with each other. Position 1 is medium here
// but low in `OffOrThreeLevels` and `OffOrFourLevels`, so moving a row to another scale changes
// what a given position stands for.
constexpr Key OffOrTwoLevels[] = {"msg_off", "msg_medium", "msg_high"};
constexpr Key OffOrThreeLevels[] = {"msg_off", "msg_low", "msg_medium", "msg_high"};
constexpr Key OffOrFourLevels[] = {"msg_off", "msg_low", "msg_medium", "msg_high", "msg_veryhigh"};
constexpr Key Smoothing[] = {"msg_off", "msg_fxaa", "msg_smaa"};
constexpr Key Filtering[] = {"msg_off", "msg_pertexture", "msg_forcedon"};
constexpr Key Blurs[] = {"msg_off", "msg_radial", "msg_motion"};
constexpr Key Reflections[] = {"msg_refoff", "msg_refonlow", "msg_refonmed", "msg_refonhigh"};
constexpr Key Cascades[] = {"msg_nocascades", "msg_2cascades", "msg_4cascades"};
// Not a plain switch: the third choice is half the refresh rate, which is why V-Sync does not use
// `OffOn`.
constexpr Key FrameCaps[] = {"msg_off", "msg_on", "msg_halfvsync"};
constexpr Key HideShow[] = {"msg_hide", "msg_show"};
constexpr Key Languages[] = {"msg_japanese", "msg_english"};
constexpr Key Films[] = {"msg_hqz", "msg_kzm", "msg_rqf", "msg_gvt", "msg_ypd",
                         "msg_nzx", "msg_zlw", "msg_mjb", "msg_uxe", "msg_box"};
constexpr Key Cameras[] = {"msg_retail", "msg_e3", "msg_tgs"};
constexpr Key SpinEffects[] = {"msg_normal", "msg_adventure"};
constexpr Key JumpDashes[] = {"msg_straight", "msg_curved"};
constexpr Key Shoes[] = {"msg_original", "msg_custom"};
// A single choice, for rows that have no option behind them.
constexpr Key Nothing[] = {"msg_none"};
constexpr Key TwoTypes[] = {"msg_type1", "msg_type2"};
constexpr Key ThreeTypes[] = {"msg_type1", "msg_type2", "msg_type3"};
// Begins with the same two keys as `Cameras` but ends in "msg_custom" instead of "msg_tgs", so the
// two lists must stay separate.
constexpr Key Presets[] = {"msg_retail", "msg_e3", "msg_custom"};

// Each row reads as label, member, choices, help. The help is a list with one entry per line of
// text, as the three entries of the blur row show. The label is plain text, while the choices are
// message keys.
constexpr OptionRow VideoRows[] = {
    {"Draw Distance", &Options::DrawDistance, FiveLevels, {"Distance in which the camera renders everything"}},
    {"Texture Quality", &Options::TextureQuality, FourLevels, {"Quality of textures in-game"}},
    {"Anti-Aliasing", &Options::AntiAliasing, Smoothing, {"Enables FXAA or SMAA, used to smooth jagged edges"}},
    {"Anisotropic Filtering",
     &Options::AnisotropicFiltering,
     Filtering,
     {"Enhances quality of textures at oblique viewing angles"}},
    {"Color Grading", &Options::ColorGrading, OffOn, {"Alters and enhances the color and luminance of the screen"}},
    {"Camera Lens Effects",
     &Options::CameraLensFX,
     OffOn,
     {"Displays water, mist, heat and fire effects on the camera lens"}},
    {"Blur Effect",
     &Options::BlurFX,
     Blurs,
     {"Choose between a type of Blur Effect: Radial or Motion",
      "Radial: Blurs corners of the screen as the player goes faster",
      "Motion: Motion blur caused by object/camera movement"}},
    {"Bloom", &Options::Bloom, OffOn, {"Makes bright lights appear to leak into surrounding scenery"}},
    {"Outlines", &Options::Outlines, OffOn, {"Renders soft outlines on edges of glowing objects and characters"}},
    {"Volumetric Lights",
     &Options::VolumetricLights,
     OffOrTwoLevels,
     {"Renders beams of light shining through the environment"}},
    {"Ambient Occlusion",
     &Options::SSAO,
     OffOrThreeLevels,
     {"Darkens creases, holes and surfaces that are close to each other"}},
    {"Reflections", &Options::Reflections, Reflections, {"Displays reflections on various surfaces"}},
    {"Shadow Quality", &Options::ShadowQuality, OffOrFourLevels, {"Quality/Resolution of shadows"}},
    {"Shadow Distance", &Options::ShadowDistance, FiveLevels, {"Rendering distance of shadows"}},
    {"Shadow Cascades", &Options::ShadowCascades, Cascades, {"Renders additional textures for shadows"}},
    {"V-Sync", &Options::VSync, FrameCaps, {"Locks framerate to monitor's full/half refresh rate"}},
    {"Resolution", &Options::Resolution, FiveLevels, {"Rendering resolution of screen"}},
};

constexpr OptionRow GameRows[] = {
    {"Invert Camera X", &Options::InvertCamX, OffOn, {"Invert the X rotation axis of the camera"}},
    {"Invert Camera Y", &Options::InvertCamY, OffOn, {"Invert the Y rotation axis of the camera"}},
    {"Dialogue", &Options::Dialogue, OffOn, {"Play dialogue from characters in stages"}},
    {"Hints", &Options::Hints, HideShow, {"Hint rings that help players on stages"}},
    {"Voice Language", &Options::AudioLanguage, Languages, {"Language of the voice-overs"}},
    {"Background Video", &Options::BGVideo, Films, {"Background video displayed on the title screen and main menu"}},
    {"Character Sway", &Options::CharacterSway, OffOn, {"Enable tilting motion on characters when turning"}},
    {"Camera Leaning",
     &Options::CameraLeaning,
     OffOn,
     {"Enable camera leaning when steering, similar to modern games"}},
    {"Jiggle Bones", &Options::JiggleBones, OffOn, {"Enable jiggle bones that react to physics on quills"}},
    {"Vibration", &Options::Vibration, OffOn, {"Enable haptic feedback vibrations"}},
    {"Touch Controls", &Options::TouchControlUI, OffOn, {"Touch Control or Joystick Input"}},
};

// These rows give only a label and a member. Their choices and help stay empty, since a volume is
// not picked from a list of named values, so code that walks the rows must cope with a row without
// choices.
constexpr OptionRow AudioRows[] = {
    {"Music", &Options::MusicVolume},
    {"Sound Effects", &Options::SEVolume},
    {"Voices", &Options::VoiceVolume},
};

// The last two rows open something instead of editing a setting: their member is left empty and
// their choices are `Nothing`. Counting from 0, "HUD Style..." is row 8 and "Test Stage..." is row
// 9, which `GameRoomStyleRow` and `GameRoomTestStageRow` repeat by hand. A row inserted above them
// shifts both, and the constants must follow.
constexpr OptionRow GameRoomRows[] = {
    {"Alternate Animations", &Options::TGSVarko, OffOn, {"Enables the alternate animation set"}},
    {"Camera Type",
     &Options::CameraType,
     Cameras,
     {"Retail type: normal distance and speed", "E3 type: mildly shorter distance and slower speed",
      "TGS type: short distance, lower height, and slower speed"}},
    {"Homing Reticle", &Options::HomingReticle, OffOn, {"Enable a Lock-On reticle for the homing attack"}},
    {"Spin Effect", &Options::SpinEffect, SpinEffects, {"Set a type of effect for (most of) the spin animations"}},
    {"Jump Dash", &Options::JumpdashType, JumpDashes, {"Set the type of jumpdash used in gameplay"}},
    {"Gem Shoes",
     &Options::GemShoesType,
     Shoes,
     {"Original type: the standard gem shoes", "Custom type: alternate variations that use Varko's normal shoes"}},
    {"Upgrade Models", &Options::UpgradeModels, OnOff, {"Toggle upgrade models that characters wear"}},
    {"Alternate Music", &Options::E3XBLAMusic, OffOn, {"Use alternate jingles and music in Brythmere and Zanthor"}},
    {"HUD Style...", {}, Nothing, {"Customize the gameplay UI with different options"}},
    {"Test Stage...", {}, Nothing, {"Play the test stage"}},
};

// "Loading Screen" is row 4 and "Preset" is row 5, as `StyleLoadingScreenRow` and `StylePresetRow`
// say. New rows can go after them without touching the constants.
constexpr OptionRow StyleRows[] = {
    {"Display", &Options::DisplayType, TwoTypes, {"Select the display type"}},
    {"Text Box", &Options::TextBoxType, ThreeTypes, {"Select the text box type"}},
    {"Item Box", &Options::ItemBoxType, TwoTypes, {"Select the item box type"}},
    {"Pause Menu", &Options::PauseMenuType, TwoTypes, {"Select the pause menu type"}},
    {"Loading Screen", &Options::LoadingScreenType, TwoTypes, {"Select the loading screen type"}},
    {"Preset", &Options::UIPreset, Presets, {"Select a UI preset"}},
};

} // namespace

// The returned spans and texts point at arrays and literals that last for the whole run, so a
// caller may keep the table without owning anything. The span takes its length from the array, so
// a new row needs no count changed here.
OptionTable OptionTable::Of(MenuPage page) {
    switch (page) {
    case MenuPage::VideoTab: return {VideoRows, "Video settings have been saved"};
    case MenuPage::GameTab: return {GameRows, "Game settings have been saved"};
    case MenuPage::AudioTab: return {AudioRows, "Audio settings have been saved"};
    case MenuPage::GameRoom: return {GameRoomRows, "Game Room settings have been saved"};
    case MenuPage::UIConfig: return {StyleRows, "UI settings have been saved"};
    // A page without a case of its own ends here, so a new option page must get a case before it
    // is opened.
    default: throw DataError(Format("the page {} holds no options", EnumName(page)));
    }
}

} // namespace game
