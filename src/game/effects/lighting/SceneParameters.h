#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/CubeTexture.h"
#include "engine/render/Light.h"
#include "game/Engine.h"
#include "game/effects/lighting/LightPresets.h"

namespace game {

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

} // namespace game
