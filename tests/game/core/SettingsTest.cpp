/*
 * Options are followed from the preference store into the Settings singleton, and from there to
 * the places where they take effect: frame rate, screen divisor, quality, camera, effects and
 * sound. Relaunch separates saving from reading, so that a value found afterwards must have come
 * through the store. Bad values are tried at two points, in the store before loading and directly
 * in the live options, because the two are handled differently: the first are replaced with a
 * warning, the second are passed over when applied.
 */
#include "game/core/options/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "game/effects/camera/RadialBlur.h"
#include "game/effects/glow/GlowPasses.h"
#include "game/ui/menu/OptionTables.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using SettingsTest = WorldTest;

TEST_F(SettingsTest, AnEmptyStoreSuitsAPhoneFromTheFirstStageOn) {
    // Called for its effect alone: the singleton comes to life with an empty store, and the frame
    // rate stays at 60 until a stage is loaded.
    Settings::Instance();
    EXPECT_EQ(TheWorld->TargetFrameRate, 60);

    LoadObjects(R"([{"components": [{"type": "StageManager"}]},
        {"components": [{"type": "Camera"}, {"type": "RadialBlur"}]}, {"components": [{"type": "GlowPrePass"}]}])");
    RunFrames(1);
    EXPECT_EQ(TheWorld->TargetFrameRate, 30);
    EXPECT_EQ(Service<Screen>().Divisor, 2);
    EXPECT_EQ(FindComponent<Camera>()->FarClip, 500);
    // The blur is still there but switched off, whereas the glow pass can't be found at all.
    EXPECT_FALSE(FindComponent<RadialBlur>()->IsEnabled());
    EXPECT_FALSE(FindComponent<GlowPrePass>());
}

TEST_F(SettingsTest, SavedOptionsAreBackAndInForceAtTheNextLaunch) {
    Settings::Options() = {.TouchControlUI = 0,
                           .InvertCamX = 0,
                           .TextureQuality = 1,
                           .AnisotropicFiltering = 0,
                           .ShadowQuality = 4,
                           .ShadowDistance = 0,
                           .ShadowCascades = 1,
                           .VSync = 0,
                           .Resolution = 1,
                           .MusicVolume = 0.3f,
                           .BGVideo = 2,
                           .GemShoesType = 1};
    // This has to be a copy, since it is compared with the options that exist after the relaunch.
    const auto saved = Settings::Options();
    Settings::Instance()->SaveSettings();
    // The screen follows SaveSettings at once, without a relaunch.
    EXPECT_EQ(Service<Screen>().Divisor, 4);

    Relaunch();
    EXPECT_TRUE(Settings::Options() == saved);
    // Options hold the position of a choice, not the engine's figure. Shadow distance 0 becomes
    // 25, cascades 1 becomes 2, shadow quality 4 becomes resolution 3 and texture quality 1
    // becomes mip limit 2.
    const auto& quality = Service<Quality>();
    EXPECT_EQ(quality.ShadowResolution, 3);
    EXPECT_EQ(quality.ShadowDistance, 25);
    EXPECT_EQ(quality.ShadowCascades, 2);
    EXPECT_EQ(quality.TextureMipLimit, 2);
    EXPECT_EQ(quality.Anisotropic, AnisotropicMode::Off);
    EXPECT_EQ(TheWorld->TargetFrameRate, 60) << "the stored cap waits for a stage";
}

TEST_F(SettingsTest, AStoredValueOutOfRangeIsSetAsideWithAWarning) {
    auto& store = Service<Preferences>();
    // Hints=0.5 lies between its bounds and is refused all the same, because that option takes
    // whole numbers.
    for (const auto& [key, value] : {std::pair{"Ref", 1000.0}, {"Res", -1.0}, {"Hints", 0.5}, {"Music", 1.5}}) {
        store.SetFloat(key, static_cast<float>(value));
    }
    // A valid value among the bad ones shows that setting those aside doesn't cost their
    // neighbours.
    store.SetInt("DrawDistance", 4);
    store.Save();
    Relaunch();
    Settings::Instance();
    // The warnings follow the order in which Settings reads its keys, not the order of writing
    // above: Res comes before Ref.
    EXPECT_THAT(Logged.Warnings, testing::ElementsAre(testing::HasSubstr("Res=-1 lies outside 0 to 4"),
                                                      testing::HasSubstr("Ref=1000 lies outside 0 to 3"),
                                                      testing::HasSubstr("Hints=0.5 lies outside 0 to 1"),
                                                      testing::HasSubstr("Music=1.5 lies outside 0 to 1")));
    const auto& options = Settings::Options();
    EXPECT_EQ(options.Reflections, 0);
    EXPECT_EQ(options.Resolution, 3);
    EXPECT_EQ(options.Hints, 1);
    EXPECT_EQ(options.MusicVolume, 1);
    EXPECT_EQ(options.DrawDistance, 4);
}

/// Were the stored range narrower than the menu's, a value chosen there would be set aside at the next launch.
TEST_F(SettingsTest, EveryValueThatTheMenuOffersIsKeptAndNoOther) {
    for (const MenuPage page : {MenuPage::VideoTab, MenuPage::GameTab, MenuPage::GameRoom, MenuPage::UIConfig}) {
        for (const OptionRow& row : OptionTable::Of(page).Rows) {
            const auto* choice = std::get_if<OptionRow::Choice>(&row.Option);
            if (!choice) continue;
            // A choice is a pointer to a member of the options, so the same lines can write and
            // reread whichever field the row controls.
            const OptionRow::Choice option = *choice;
            // A row with three labels offers 0 to 2: the loop expects 2 to survive the relaunch
            // and 3 to be replaced.
            const int last = static_cast<int>(row.Labels.size()) - 1;
            for (const int value : {last, last + 1}) {
                Settings::Options().*option = value;
                Settings::Instance()->SaveSettings();
                Relaunch();
                const bool isKept = Settings::Options().*option == value;
                EXPECT_EQ(isKept, value == last) << row.Title << " at " << value;
                // The refused value logs a warning, which is expected here and shouldn't pile up
                // over the rows.
                Logged.Warnings.clear();
            }
        }
    }
}

TEST_F(SettingsTest, AnOptionOutOfRangeChangesNothing) {
    // Resolution runs from 0 to 4, so -1 and 5 are its nearest wrong values; the two extremes
    // would expose arithmetic done before the check.
    for (const int wild : {-1, 5, INT_MAX, INT_MIN}) {
        Relaunch();
        // Writing to the live options bypasses the check made on loading, so the code that applies
        // them has to cope alone.
        auto& options = Settings::Options();
        for (int* option : {&options.Resolution, &options.VSync, &options.DrawDistance, &options.TextureQuality,
                            &options.AntiAliasing, &options.AnisotropicFiltering, &options.SSAO, &options.ShadowQuality,
                            &options.ShadowDistance, &options.ShadowCascades, &options.E3XBLAMusic}) {
            *option = wild;
        }
        LoadObjects(R"([{"components": [{"type": "Camera", "FarClip": 99}, {"type": "AudioSource"},
            {"type": "PowerUp", "IsJingle": true, "Audio": ".", "Jingles": ["Music/SpeedUp", "Music/SpeedUpAlt"]}]}])");
        Settings::Instance()->SetGlobalSettings();
        Settings::Instance()->SetLocalSettings();

        EXPECT_EQ(FindComponent<Camera>()->FarClip, 99);
        EXPECT_EQ(TheWorld->TargetFrameRate, 60);
        EXPECT_EQ(Service<Screen>().Divisor, 1);
        // A default-built Quality supplies the expected figures, so the test holds if those
        // defaults change.
        EXPECT_EQ(Service<Quality>().ShadowDistance, Quality().ShadowDistance);
        EXPECT_EQ(Service<Quality>().ShadowResolution, Quality().ShadowResolution);
        EXPECT_FALSE(FindComponent<AudioSource>()->IsPlaying());
    }
}

} // namespace
} // namespace game
