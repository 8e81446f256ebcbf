/*
 * Gathers a view's matrices, clock, atmosphere, lights and shadow lookup into one struct and
 * uploads it as the uniform block at binding 0. `Publish` sets what comes straight from the view
 * and the shadows, three helpers fill in the rest, and the finished struct goes to the buffer as
 * raw bytes. The order and size of its members are therefore the layout that the shader reads, and
 * a change to them has to be made on both sides.
 */
#include "engine/render/pipeline/ViewUniforms.h"

#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Seconds after which the shaders' clock starts over, before a float grows too coarse for smooth motion.
constexpr double ClockPeriod = 3600;

/// Member for member as the shader declares it.
struct Block {
    Matrix4 ViewProjection;
    // Each three-part vector here is followed by a single float, which takes up the fourth slot of
    // its 16 bytes. Moving one of these floats elsewhere would shift everything after it.
    Vector3 Eye;
    float Time;
    Vector3 EyeForward;
    float Stars;
    Vector3 ToSun;
    float FogStart;
    Vector3 ToFill;
    float FogPerUnit;
    Color SunColor, FillColor, AmbientSky, AmbientGround, RimColor, Zenith, Horizon;
    Color Cloud; ///< alpha is the cover
    ShadowMap::Lookup Shadow;
    // One array for each coordinate, so that four lights fill one four-part vector: `PointX` holds
    // the x of lights 0 to 3.
    std::array<float, 4> PointX, PointY, PointZ, PointFalloff;
    std::array<Color, 4> PointColors;
    float PatternTexel, PatternIsotropy;
    float ShadowStrength, FogDensity;
    std::array<float, 4> MorePointX, MorePointY, MorePointZ, MorePointFalloff; ///< the fifth to eighth
    std::array<Color, 4> MorePointColors;
};

/// Patterns stand in for textures, and so lose detail by the same switches.
void SetPatternFiltering(Block& block, const Quality& quality) {
    constexpr std::array Texels{1e-5f, 0.03f, 0.06f, 0.12f}; // by the number of halvings
    constexpr std::array Isotropies{1.0f, 0.25f, 0.0f};      // by `AnisotropicMode`
    // An index outside the table takes the nearest entry: a mip limit of 7 gives the last texel
    // size, 0.12, and a negative one gives the first.
    const auto nearest = [](const auto& table, int index) {
        return table[static_cast<std::size_t>(Clamp(index, 0, static_cast<int>(table.size()) - 1))];
    };
    block.PatternTexel = nearest(Texels, quality.TextureMipLimit);
    block.PatternIsotropy = nearest(Isotropies, static_cast<int>(quality.Anisotropic));
}

void SetAtmosphere(Block& block, const Environment& environment, float farClip) {
    const Environment::FogSpan fog = environment.FogWithin(farClip);
    block.FogStart = fog.Start;
    block.FogPerUnit = fog.PerUnit;
    block.Stars = environment.Stars;
    block.AmbientSky = environment.AmbientSky;
    block.AmbientGround = environment.AmbientGround;
    block.RimColor = environment.RimColor;
    block.Zenith = environment.Zenith;
    block.Horizon = environment.Horizon;
    block.Cloud = environment.CloudColor.WithAlpha(environment.CloudCover);
    // A negative density counts as no fog.
    block.FogDensity = Max(environment.FogDensity, 0.0f);
}

void SetLights(Block& block, const Lighting& lighting) {
    block.ToSun = lighting.Sun.Toward;
    block.SunColor = lighting.Sun.Shine;
    block.ShadowStrength = lighting.Sun.ShadowStrength;
    block.ToFill = lighting.Fill.Toward;
    block.FillColor = lighting.Fill.Shine;
    const auto fill = [](const Lighting::Point& light, std::size_t index, std::array<float, 4>& x,
                         std::array<float, 4>& y, std::array<float, 4>& z, std::array<float, 4>& falloff,
                         std::array<Color, 4>& colors) {
        x[index] = light.Position.x;
        y[index] = light.Position.y;
        z[index] = light.Position.z;
        // The inverse square of the range: a range of 10 gives 0.01. A range of zero or less gives
        // 0 instead of a division by zero.
        falloff[index] = light.Range > 0 ? 1 / Square(light.Range) : 0;
        colors[index] = light.Shine;
    };
    // Each pass places two lights: index 1 takes light 1 into the first set and light 5 into the
    // second. `Points` must hold at least eight.
    for (std::size_t index = 0; index < 4; ++index) {
        fill(lighting.Points[index], index, block.PointX, block.PointY, block.PointZ, block.PointFalloff,
             block.PointColors);
        fill(lighting.Points[index + 4], index, block.MorePointX, block.MorePointY, block.MorePointZ,
             block.MorePointFalloff, block.MorePointColors);
    }
}

} // namespace

void ViewUniforms::Publish(const View& view, const Lighting& lighting, const ShadowMap& shadows) {
    // The clock is wrapped while still a double and narrowed afterwards, so 7205.5 seconds become
    // 5.5 without loss. Members not named here start from their defaults until the helpers below
    // set them.
    Block block{.ViewProjection = view.ViewProjection,
                .Eye = view.Eye.Position,
                .Time = static_cast<float>(std::fmod(World::Current().Time.PreciseNow(), ClockPeriod)),
                .EyeForward = view.Eye.Forward,
                .Shadow = shadows.GetLookup()};

    // Only under a sky does fog hide the far clip.
    const Camera& camera = view.Source;
    SetAtmosphere(block, FirstEnabledOrDefault<Environment>(),
                  camera.Clear == ClearMode::Sky ? camera.FarClip : Infinity);
    SetLights(block, lighting);
    SetPatternFiltering(block, Service<Quality>());
    // Besides attaching the buffer to binding 0, this binds it to the general uniform target,
    // which the upload in the next call writes to. It has to come first.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, Buffer.Id());
    // Gives the buffer a new store each time, so draws already issued for an earlier view keep the
    // values they were issued with.
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

} // namespace engine
