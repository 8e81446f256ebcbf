#pragma once

namespace engine {

enum class AntiAliasingMode { None, Fxaa, Smaa };
enum class AnisotropicMode { Off, PerTexture, Forced };
enum class VolumetricResolution { Off, Quarter, Half };

/// The switches that trade looks for speed: `Service<Quality>()`. They take effect with the next picture, and a
/// value out of range counts as the nearest one in it. The draw distance is the camera's `FarClip`.
struct Quality {
    bool Shadows = true;
    int ShadowResolution = 1;     ///< 0 (low) to 3 (very high)
    int ShadowCascades = 4;       ///< up to 4; 0 means one map
    float ShadowDistance = 87.5f; ///< units from the camera

    int TextureMipLimit = 0; ///< how many times the scene's textures are halved
    AnisotropicMode Anisotropic = AnisotropicMode::PerTexture;

    AntiAliasingMode AntiAliasing = AntiAliasingMode::Fxaa;
    bool Bloom = true;
    bool ColorGrading = true;

    int AmbientOcclusion = 0; ///< 0 (off) to 3: more samples, and at 3 at full size rather than half
    bool MotionBlur = false;  ///< smears the picture as the main camera moves
    VolumetricResolution VolumetricLight = VolumetricResolution::Off; ///< a quarter or a half of the picture's size

    /// Multiplies the size on screen by which a `LodGroup` picks its level: above 1 keeps finer levels farther off.
    float LodBias = 1;
};

} // namespace engine
