#pragma once

#include "engine/platform/Preferences.h"
#include "game/core/Singleton.h"

namespace game {

/// The player's options: read from the preferences, changed by the options menu, and applied to engine and scene.
class Settings : public Singleton<Settings> {
public:
    /// Switches are 0 or 1. Stored values lie within what the menu offers, but code may set any, so index with
    /// `List::OrNone` or a clamp.
    struct GameSettings {
        // Controls
        int TouchControlUI = 1; ///< 1: the touch overlay feeds the input; 0: the pad does
        int Vibration = 1;
        int InvertCamX = 1;
        int InvertCamY = 0;

        // Picture
        int DrawDistance = 2;         ///< 0 to 4
        int TextureQuality = 3;       ///< 0 to 3
        int AntiAliasing = 2;         ///< none, FXAA, SMAA
        int AnisotropicFiltering = 2; ///< off, per texture, forced
        int ColorGrading = 1;
        int CameraLensFX = 0;
        int BlurFX = 0; ///< none, radial speed blur, motion blur
        int Bloom = 1;
        int Outlines = 0;
        int VolumetricLights = 0; ///< off, quarter resolution, half resolution
        int SSAO = 0;             ///< off, or quality 1 to 3
        int Reflections = 0;      ///< off, or texture size 1 to 3
        int ShadowQuality = 2;    ///< off, or resolution 1 to 4
        int ShadowDistance = 2;   ///< 0 to 4
        int ShadowCascades = 2;   ///< 0 to 2: half the number of cascades
        int VSync = 1;            ///< the frame cap: 120, 60, 30
        int Resolution = 0;       ///< unchanged, a quarter, a third, half, full

        // Sound
        Name AudioLanguage = "e"; ///< one of `LanguageArray`; not stored
        float MusicVolume = 1;
        float SEVolume = 1;
        float VoiceVolume = 1;
        int E3XBLAMusic = 0; ///< which of the two sets of jingles

        // Interface
        int Dialogue = 1;
        int Hints = 1;
        int BGVideo = 7;
        int DisplayType = 0;
        int TextBoxType = 0;
        int ItemBoxType = 0; ///< 1 hides the row of item icons
        int PauseMenuType = 0;
        int LoadingScreenType = 0;
        int UIPreset = 0;

        // Characters and camera
        int CharacterSway = 1;
        int CameraLeaning = 1;
        int JiggleBones = 1;
        int TGSVarko = 0;   ///< the lead's alternate animations
        int CameraType = 0; ///< 0 to 2, from far to near
        int HomingReticle = 0;
        int SpinEffect = 0;    ///< particles, a ball
        int JumpdashType = 0;  ///< straight, curved
        int GemShoesType = 0;  ///< the gem shoes, the plain ones aglow
        int UpgradeModels = 0; ///< 1 leaves them off

        bool operator==(const GameSettings&) const = default;
        static void Register(ClassTable<GameSettings>& table);
    };

    static constexpr std::array<std::string_view, 7> LanguageArray{"j", "e", "f", "g", "s", "i", "r"};

    GameSettings settings;

    /// The options in force: `Settings::Options().Hints`.
    static GameSettings& Options() { return Instance()->settings; }

    /// Reads the stored options, and applies nothing. A stored value that the menu cannot choose is set aside.
    void LoadSettings();

    /// The preference keys of the stored options, and the values that each can take.
    static std::vector<PreferenceRange> StoredRanges();

    /// Stores the options, and applies those of the scene.
    void SaveSettings();

    /// Applies shadows, textures, filtering and the frame cap.
    void SetGlobalSettings();

    /// Applies what a scene's camera and effects take, the resolution, the frame cap and the touch overlay.
    void SetLocalSettings();

    /// The letter that names the voice folders.
    Name AudioLanguage() const { return settings.AudioLanguage; }

    void OnCreated() override;
    static void Register(ClassTable<Settings>& table);

private:
    void ApplyShadowsAndTextures() const;
    void ApplyFrameCap() const;
    void ApplyResolution() const;
    void ApplyTouchOverlay() const;

    Ref<SceneObject> TouchUI; ///< the part of the touch overlay that is shown or hidden
};

} // namespace game
