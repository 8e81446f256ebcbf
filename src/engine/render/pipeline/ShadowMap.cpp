#include "engine/render/pipeline/ShadowMap.h"

#include "engine/render/Quality.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr std::array TileSizes{512, 1024, 1536, 2048};

/// For each count of cascades, where each ends as a share of the shadow distance. The first reaches past a
/// character that the camera follows.
constexpr float CascadeEnds[ShadowMap::MostCascades][ShadowMap::MostCascades]{
    {1, 1, 1, 1}, {0.25f, 1, 1, 1}, {0.16f, 0.42f, 1, 1}, {0.13f, 0.28f, 0.55f, 1}};

/// Of four cascades, the two far ones have tiles of half the size: their shadows are seen small, and fade toward the
/// end of the shadows' distance, and the casters that fill them cost less than half as much. The atlas is cleared in
/// every picture, so that it should hold no pixel that no tile uses; but where a row of all the tiles would be too wide
/// for the context, the far ones lie side by side under the near ones, and a block as large as both is unused.
constexpr int FarCascadeDivisor = 2;

/// How far toward the sun a caster may stand from the shadowed part of the view, in units.
constexpr float CasterReach = 150;

/// A shadow smaller than this many texels would only flicker.
constexpr float SmallestCaster = 3;

/// By how many texels a simplified caster may differ from the full one.
constexpr float OutlineTolerance = 1.5f;

// Casters are pushed away from the sun, by texels of slope and by steps of depth, so that none shadows itself.
constexpr float SlopeBias = 2.2f;
constexpr float ConstantBias = 3;
constexpr float UsualBias = 0.05f; ///< a light's `ShadowBias` for which the two above are tuned

const Material& CasterMaterial(bool twoSided) {
    static const std::array<Material, 2> materials = [] {
        std::array<Material, 2> both;
        both[1].TwoSided = true;
        return both;
    }();
    return materials[twoSided];
}

/// The part of the view between two depths, in light space.
Bounds SliceBounds(const View& view, const Matrix4& lightView, float near, float far) {
    Bounds box;
    for (const float depth : {near, far}) {
        const Vector2 half = view.HalfSizeAt(depth);
        const Vector3 middle = view.Eye.Position + view.Eye.Forward * depth;
        for (const Vector2 corner : {half, -half, Vector2{half.x, -half.y}, Vector2{-half.x, half.y}}) {
            box.Include(lightView.TransformPoint(middle + view.Eye.Right * corner.x + view.Eye.Up * corner.y));
        }
    }
    return box;
}

} // namespace

float ShadowMap::Distance(const Camera& camera, const Lighting& lighting) {
    const Quality& quality = Service<Quality>();
    const bool isOn = quality.Shadows && camera.DrawShadows && !camera.Replacement && lighting.Sun.CastsShadows;
    return isOn ? Max(Min(quality.ShadowDistance, camera.FarClip), 0.0f) : 0;
}

void ShadowMap::ClearEarly(const Camera& camera, const Lighting& lighting) {
    IsCleared = false;
    if (Distance(camera, lighting) <= 0) return;
    Place(Service<Quality>());
    MakeAtlas();
    Atlas->Clear(Color::White);
    if (GlContext::IsSoftware()) glFlush();
    IsCleared = true;
}

void ShadowMap::Begin(const View& view, const Lighting& lighting) {
    const Quality& quality = Service<Quality>();
    const float distance = Distance(view.Source, lighting);
    CascadeCount = 0;
    if (distance <= 0) return;
    BiasScale = lighting.Sun.ShadowBias / UsualBias;

    const Matrix4 lightView = Matrix4::Compose({}, Inverse(LookRotation(-lighting.Sun.Toward)), Vector3::One);
    const Bounds seen = SliceBounds(view, lightView, 0, distance);
    DepthLow = seen.Low.z - CasterReach;
    DepthHigh = seen.High.z;
    const float perUnit = 1 / (DepthHigh - DepthLow);
    Finder.ToLight = Matrix4::Compose({0, 0, -DepthLow * perUnit}, {}, {1, 1, perUnit}) * lightView;

    Place(quality);
    const auto& ends = CascadeEnds[CascadeCount - 1];
    Finder.Splits = {ends[0] * distance, ends[1] * distance, ends[2] * distance, distance};
    for (int index = 0; index < CascadeCount; ++index) {
        Fit(index, view, lightView, lighting.Sun.Toward, index > 0 ? ends[index - 1] * distance : 0,
            ends[index] * distance);
    }
}

void ShadowMap::MakeReady() {
    const Quality& quality = Service<Quality>();
    if (!quality.Shadows) return;
    Place(quality);
    MakeAtlas();
    CascadeCount = 0;
}

// All in one row, the two far tiles one on the other, where the context takes a texture so wide; else two tiles a
// row, the first row at the bottom.
void ShadowMap::Place(const Quality& quality) {
    CascadeCount = Clamp(quality.ShadowCascades, 1, MostCascades);
    TilePixels = TileSizes[Clamp(quality.ShadowResolution, 0, static_cast<int>(TileSizes.size()) - 1)];
    const int farPixels = TilePixels / FarCascadeDivisor;
    const bool hasFar = CascadeCount == MostCascades;
    const int rowWidth = hasFar ? 2 * TilePixels + farPixels : CascadeCount * TilePixels;
    if (rowWidth <= GlContext::LargestTexture()) {
        for (int index = 0; index < CascadeCount; ++index) {
            Cascade& cascade = Cascades[index];
            const bool isFar = hasFar && index >= 2;
            cascade.Pixels = isFar ? farPixels : TilePixels;
            cascade.X = Min(index, 2) * TilePixels;
            cascade.Y = isFar ? (index - 2) * farPixels : 0;
        }
        AtlasSize = {rowWidth, TilePixels};
        return;
    }
    AtlasSize = {};
    int rowHeight = 0;
    for (int index = 0; index < CascadeCount; ++index) {
        Cascade& cascade = Cascades[index];
        cascade.Pixels = hasFar && index >= 2 ? farPixels : TilePixels;
        if (index % 2 == 0) {
            AtlasSize.Height += rowHeight;
            rowHeight = 0;
        }
        cascade.X = index % 2 == 0 ? 0 : Cascades[index - 1].Pixels;
        cascade.Y = AtlasSize.Height;
        AtlasSize.Width = Max(AtlasSize.Width, cascade.X + cascade.Pixels);
        rowHeight = Max(rowHeight, cascade.Pixels);
    }
    AtlasSize.Height += rowHeight;
}

// A tile covers the sphere around its slice and moves by whole texels, so that edges hold still as the camera moves.
void ShadowMap::Fit(int index, const View& view, const Matrix4& lightView, Vector3 toSun, float near, float far) {
    const float nearRim = SquaredLength(view.HalfSizeAt(near)), farRim = SquaredLength(view.HalfSizeAt(far));
    const float depth = Clamp((near + far) / 2 + (farRim - nearRim) / (2 * (far - near)), near, far);
    Cascade& cascade = Cascades[index];
    const float pixels = static_cast<float>(cascade.Pixels);
    const float radius = std::ceil(Sqrt(Square(far - depth) + farRim) * (1 + 4.0f / pixels));
    const Vector3 center = lightView.TransformPoint(view.Eye.Position + view.Eye.Forward * depth);

    cascade.TexelSize = 2 * radius / pixels;
    const float left = Round(center.x / cascade.TexelSize) * cascade.TexelSize - radius;
    const float bottom = Round(center.y / cascade.TexelSize) * cascade.TexelSize - radius;
    cascade.ViewProjection =
        Matrix4::Orthographic(left, left + 2 * radius, bottom, bottom + 2 * radius, DepthLow, DepthHigh) * lightView;

    const Bounds slice = SliceBounds(view, lightView, near, far);
    cascade.CasterVolume =
        Frustum(Matrix4::Orthographic(slice.Low.x, slice.High.x, slice.Low.y, slice.High.y, DepthLow, slice.High.z) *
                lightView);
    cascade.Shading = view.Volume.Between(view.Eye.Position, view.Eye.Forward, near, far).SweptToward(toSun);
    cascade.Casters.Clear();

    // From light space to the tile, in shares of the atlas.
    const Vector2 atlas = AtlasSize.AsVector(), scale{pixels / (2 * radius * atlas.x), pixels / (2 * radius * atlas.y)};
    Finder.Tiles[index] = {scale.x, scale.y, static_cast<float>(cascade.X) / atlas.x - left * scale.x,
                           static_cast<float>(cascade.Y) / atlas.y - bottom * scale.y};
}

bool ShadowMap::Cascade::Feels(const Bounds& box) const {
    return SquaredLength(box.Size()) > Square(SmallestCaster * TexelSize) && CasterVolume.Touches(box) &&
           Shading.Touches(box);
}

bool ShadowMap::Feels(const Bounds& box) const {
    return std::ranges::any_of(std::span(Cascades).first(CascadeCount),
                               [&](const Cascade& each) { return each.Feels(box); });
}

void ShadowMap::AddCaster(const Mesh& mesh, const Matrix4& placement, const Bounds& box, bool twoSided) {
    for (Cascade& cascade : Active()) {
        if (!cascade.Feels(box)) continue;
        const GpuMesh& geometry = GpuMesh::Of(mesh);
        const IndexRange range = geometry.Select(GpuMesh::Purpose::Shadow, placement, cascade.CasterVolume,
                                                 OutlineTolerance * cascade.TexelSize);
        if (range.Count == 0) continue;
        cascade.Casters.Add({.Geometry = &geometry,
                             .Range = range,
                             .Surface = &CasterMaterial(twoSided),
                             .Placement = placement,
                             .Mirrored = Mirrors(placement)});
    }
}

void ShadowMap::MakeAtlas() {
    if (Atlas && Atlas->Size() == AtlasSize) return;
    Atlas = std::make_unique<RenderTexture>(AtlasSize, TargetFormat::Depth);
    Atlas->Bind(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void ShadowMap::Draw() {
    static const Name shader = "ShadowCaster", matrix = "LightViewProjection";
    if (!IsOn()) return;
    const bool isCleared = std::exchange(IsCleared, false) && Atlas && Atlas->Size() == AtlasSize;
    MakeAtlas();
    if (isCleared) Atlas->BindAsTarget();
    else Atlas->Clear(Color::White);
    const ShaderProgram* program = ShaderProgram::Find(shader);
    if (!program) return;

    program->Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeBias * BiasScale, ConstantBias * BiasScale);
    for (int index = 0; index < CascadeCount; ++index) {
        Cascade& cascade = Cascades[index];
        glViewport(cascade.X, cascade.Y, cascade.Pixels, cascade.Pixels);
        program->Set(matrix, cascade.ViewProjection);
        for (const DrawQueue::Batch& batch : cascade.Casters.Prepare()) cascade.Casters.Draw(batch, false);
        // A software renderer then fills this cascade while the next is placed, not all of them after the last.
        if (GlContext::IsSoftware()) glFlush();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace engine
