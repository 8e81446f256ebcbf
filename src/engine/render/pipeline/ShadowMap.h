#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "engine/render/pipeline/Lighting.h"

namespace engine {

struct Quality;

/// The sun's shadows for one view: up to four cascades, side by side in one depth texture.
class ShadowMap {
public:
    static constexpr int MostCascades = 4;

    /// How a shader finds a point in the texture. Laid out as in "include/View.glsl".
    struct Lookup {
        Matrix4 ToLight;                         ///< x and y in units across the light, z as stored depth
        Vector4 Splits;                          ///< the view depths at which three cascades end; w: where all do
        std::array<Vector4, MostCascades> Tiles; ///< scale and offset from light space to the texture
    };

    /// Clears the texture, if the camera draws shadows, before `Begin`: a renderer that fills the pixels on threads of
    /// its own then clears it while the casters are gathered, and `Draw` does not clear it again.
    void ClearEarly(const Camera& camera, const Lighting& lighting);

    /// Lays the cascades over the view and forgets the casters. Without shadows there are no cascades.
    void Begin(const View& view, const Lighting& lighting);
    bool IsOn() const { return CascadeCount > 0; }

    /// Whether anything at that depth in the view, or beyond it, can be in shadow. Past the shadows' distance they
    /// have faded out altogether.
    bool ReachesPast(float depth) const { return IsOn() && depth < Finder.Splits.w; }

    /// Whether something within the box could darken what the view sees.
    bool Feels(const Bounds& box) const;
    void AddCaster(const Mesh& mesh, const Matrix4& placement, const Bounds& box, bool twoSided);

    /// Draws the casters. Needs the depth test on.
    void Draw();

    const Lookup& GetLookup() const { return Finder; }

    /// For a `sampler2DShadow`; valid after `Draw` or `MakeReady`.
    Texture& Depths() const { return *Atlas; }

    /// Makes the texture that the options' shadows draw into, before any view has them, so that what is drawn out of
    /// sight samples the same kind of texture as play does. Nothing when the options have no shadows.
    void MakeReady();

private:
    struct Cascade {
        Matrix4 ViewProjection;
        Frustum CasterVolume;
        Frustum Shading; ///< the cascade's part of the view, swept toward the sun: no caster outside it is seen
        float TexelSize = 0; ///< units
        int Pixels = 0;      ///< across its tile
        int X = 0, Y = 0;    ///< the tile's lower left corner in the atlas
        DrawQueue Casters;

        bool Feels(const Bounds& box) const;
    };

    /// How far from the camera its view has shadows: 0 for none.
    static float Distance(const Camera& camera, const Lighting& lighting);
    void MakeAtlas();
    /// Lays out the tiles of the options' cascades.
    void Place(const Quality& quality);
    void Fit(int index, const View& view, const Matrix4& lightView, Vector3 toSun, float near, float far);
    std::span<Cascade> Active() { return std::span(Cascades).first(CascadeCount); }

    std::array<Cascade, MostCascades> Cascades;
    int CascadeCount = 0;
    int TilePixels = 0;
    PixelSize AtlasSize;               ///< just large enough for the tiles
    bool IsCleared = false;            ///< by `ClearEarly`, for the next `Draw`
    float BiasScale = 1;               ///< of the offsets that keep a surface clear of its own shadow
    float DepthLow = 0, DepthHigh = 0; ///< along the light
    Lookup Finder;
    std::unique_ptr<RenderTexture> Atlas;
};

} // namespace engine
