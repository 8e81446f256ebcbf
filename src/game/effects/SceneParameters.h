#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/CubeTexture.h"
#include "engine/render/Light.h"
#include "game/Engine.h"
#include "game/objects/ObjectBase.h"

namespace game {

/// Reads a text character by character. Nothing reads past its end: a read there gives 0 and marks the reader.
class StringRead {
public:
    explicit StringRead(std::string_view text) : Stream(text) {}

    char Read();
    char Peek() const;
    /// The characters up to, not including, the first `Limit`, where the reader stops. Empty and marked when there is
    /// no such character.
    std::string ReadUntil(char Limit);
    void Skip(int Count);

    /// Whether a read or skip went past the end.
    bool Overran() const { return PastEnd; }
    int Position = 0;

private:
    std::string Stream;
    bool PastEnd = false;
};

/// A look for a light or for the ambient colour, by name.
struct LightPreset {
    std::string PresetName;
    Color LightColor;
    float Alpha = 0;          ///< the light's intensity, or the multiplier of the ambient colour
    Vector3 Direction_3dsmax; ///< where the light stands, in the modelling tool's frame; zero keeps its direction

    static void Register(ClassTable<LightPreset>& table);
};

/// Colours that a light or the ambient colour runs through, once every `Speed` seconds.
struct LightAnimationPreset {
    std::string PresetName;
    Gradient LightGradient;
    float Speed = 1;

    static void Register(ClassTable<LightAnimationPreset>& table);
};

/// A stage's lighting: the sun ("Directional light"), the fill ("Secondary light") and the ambient colour, which light
/// volumes blend toward named presets while the player stands in them.
class SceneParameters : public Component {
public:
    enum class Setting { Normal, FoggyNoise, Thick };

    std::string SceneFile;  ///< the lighting text that `ReadParameters` imports
    bool LensFlare = false; ///< the import gives the sun a flare
    float BloomThreshold = 0, BloomMaxThreshold = 0, BloomSpread = 0;
    bool UseShadows = true;
    bool UseVolumetricLight = false;
    int VolumetricSetting = 0;
    Asset<CubeTexture> StageCubemap; ///< what shiny surfaces mirror: the global "_Cube"
    List<LightPreset> LightPresets;
    List<LightAnimationPreset> LightAnimationPresets;

    // Written by the import.
    Ref<engine::LensFlare> MainLensFlare;
    Ref<VolumetricLight> MainVLight;
    Ref<Light> LightMain, LightSub;
    Color LightMainColor, LightSubColor, AmbientColor;
    Vector3 LightMainDir, LightSubDir;
    float AmbientIntensity = 0;

    // Set by the volumes.
    bool LightChange = false, LightAnimationChange = false;

    // The colours that the lights and the ambient colour run through, and the seconds of one pass, from the animation
    // presets last applied. A speed of 0, as before any preset was named, keeps the starting colour.
    Gradient MainAnimColor, SubAnimColor, AmbAnimColor;
    float MainAnimSpeed = 0, SubAnimSpeed = 0, AmbAnimSpeed = 0;

    /// Imports the lighting text. True when all of it was read.
    bool ReadParameters();
    static Color StringToColor(std::string_view text, bool& ok);
    static Vector3 StringToVector3(std::string_view text, bool& ok);
    void SetVolumetricLightSettings(VolumetricLight& recipient) const;

    void SetLightPreset(const std::string& main, const std::string& sub, const std::string& ambient);
    void SetLightAnimationPreset(const std::string& main, const std::string& sub, const std::string& ambient);
    Vector3 GetNewDir(Vector3 origDir, int index) const;

    /// Publishes `StageCubemap` again, after it was changed.
    void UpdateCubemap();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<SceneParameters>& table);

private:
    /// The colour of an animation at `now`, or `fallback` for one of no length.
    static Color AnimatedColor(const Gradient& colors, float speed, float now, Color fallback);
    Color Ambient() const;
    void SetAmbient(Color color);

    bool IsIdle = true;
    Ref<Light> MainLightComp, SubLightComp;
    std::optional<std::string> MainLight, SubLight, AmbientName;
    std::optional<std::string> AnimMainLight, AnimSubLight, AnimAmbient;
    Color MainChangeColor{0, 0, 0, 0}, SubChangeColor{0, 0, 0, 0},
        AmbChangeColor{0, 0, 0, 0}; ///< black until a preset is named
    float MainChangeInt = 0, SubChangeInt = 0;
    Vector3 MainChangeDir, SubChangeDir;
    Color OrigMainColor, OrigSubColor, OrigAmbColor;
    float OrigMainInt = 0, OrigSubInt = 0;
    Vector3 OrigMainDir, OrigSubDir;
    Color OrigAmbGround; ///< the shade of what faces down, which follows the ambient colour
};

/// While the player stands inside, the stage's lights blend toward the named presets; empty names are the starting
/// looks.
class ChangeLight : public ObjectBase {
public:
    std::string MainLight, SubLight, Ambient;
    Ref<SceneParameters> SceneParams;

    void SetParameters(const std::string& main, const std::string& sub, const std::string& ambient);
    void OFF();

    void OnStarted() override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<ChangeLight>& table);
};

/// While the player stands inside, the stage's lights run through the named animations.
class LightAnimation : public ObjectBase {
public:
    std::string MainLight, SubLight, Ambient;
    Ref<SceneParameters> SceneParams;

    void SetParameters(const std::string& main, const std::string& sub, const std::string& ambient);

    void OnStarted() override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<LightAnimation>& table);
};

} // namespace game
