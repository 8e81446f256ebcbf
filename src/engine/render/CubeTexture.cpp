#include "engine/render/CubeTexture.h"

#include "engine/data/Codec.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int FaceCount = 6;
constexpr int LargestFace = 256; ///< pixels; a description asks for no more
constexpr float SkyCurve = 0.6f;     ///< the height (sine) at which the sky has turned to the zenith's colour
constexpr float GroundCurve = 0.25f; ///< the depth (sine) at which the horizon's haze has given way to the ground
constexpr float SunSharpness = 90;   ///< of the glow about the sun: higher is tighter
constexpr float SunDisc = 0.9985f;   ///< cosine of the sun's radius

// Hills of three waves round the horizon, 0 to 1, by the angle about the vertical (radians).
float HillAt(float around) {
    const float waves = Sin(around * 3 + 0.7f) * 0.5f + Sin(around * 7 + 2.1f) * 0.3f + Sin(around * 17 + 4.4f) * 0.2f;
    return Clamp01(waves * 0.5f + 0.55f);
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); }

} // namespace

Color Surroundings::Along(Vector3 direction) const {
    const Vector3 ray = Normalized(direction);
    Color color;
    if (ray.y >= 0) {
        color = Lerp(Horizon, Zenith, Sqrt(SmoothStep(0, 1, ray.y / SkyCurve)));
        const float hill = RidgeHeight * HillAt(Atan2(ray.x, ray.z));
        // The ridge is hazier toward its foot, where it meets the sky's own haze.
        if (ray.y < hill) color = Lerp(Ridge, Horizon, 0.35f * (1 - ray.y / hill));
    } else {
        color = Lerp(Lerp(Horizon, Ridge, 0.5f), Ground, SmoothStep(0, 1, -ray.y / GroundCurve));
    }
    const Vector3 sun = Normalized(ToSun);
    const float facing = Max(Dot(ray, sun), 0.0f);
    if (SquaredLength(sun) > 0 && ray.y > -0.02f) {
        const float glow = std::pow(facing, SunSharpness) * 0.6f + (facing > SunDisc ? 1.0f : 0.0f);
        color = color + Sun * glow;
    }
    return color.WithAlpha(1);
}

std::shared_ptr<CubeTexture> CubeTexture::FromData(const Data& data) {
    data.AllowOnly({"zenith", "horizon", "ground", "ridge", "ridgeHeight", "toSun", "sun", "faceSize"});
    Surroundings look;
    look.Zenith = DecodedOr(data, "zenith", look.Zenith);
    look.Horizon = DecodedOr(data, "horizon", look.Horizon);
    look.Ground = DecodedOr(data, "ground", look.Ground);
    look.Ridge = DecodedOr(data, "ridge", look.Ridge);
    look.RidgeHeight = DecodedOr(data, "ridgeHeight", look.RidgeHeight);
    look.ToSun = DecodedOr(data, "toSun", look.ToSun);
    look.Sun = DecodedOr(data, "sun", look.Sun);
    look.FaceSize = DecodedOr(data, "faceSize", look.FaceSize);
    if (look.FaceSize < 1 || look.FaceSize > LargestFace) data.Require("faceSize").Fail("a face is 1 to 256 pixels");
    return std::make_shared<CubeTexture>(look);
}

CubeTexture::CubeTexture(Surroundings surroundings) : Look(surroundings) {
    IsCube = true;
    CanRepeat = false;
    Dimensions = {Look.FaceSize, Look.FaceSize};
}

// The layout of the faces is GL's: on face +x, for one, s runs toward -z and t toward -y.
Vector3 CubeTexture::DirectionOf(int face, int x, int y, int faceSize) {
    const float s = 2 * (static_cast<float>(x) + 0.5f) / static_cast<float>(faceSize) - 1;
    const float t = 2 * (static_cast<float>(y) + 0.5f) / static_cast<float>(faceSize) - 1;
    switch (face) {
    case 0: return {1, -t, -s};
    case 1: return {-1, -t, s};
    case 2: return {s, 1, t};
    case 3: return {s, -1, -t};
    case 4: return {s, -t, 1};
    default: return {-s, -t, -1};
    }
}

void CubeTexture::Create() {
    const int size = Look.FaceSize;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size * size * 4));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int face = 0; face < FaceCount; ++face) {
        std::uint8_t* pixel = bytes.data();
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x, pixel += 4) {
                const Color color = Look.Along(DirectionOf(face, x, y, size));
                pixel[0] = ToByte(color.r);
                pixel[1] = ToByte(color.g);
                pixel[2] = ToByte(color.b);
                pixel[3] = 255;
            }
        }
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes.data());
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

} // namespace engine
