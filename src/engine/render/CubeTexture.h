#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// What a surroundings picture shows, by direction: a sky that fades from the horizon to the zenith, the ground
/// below, a ridge of hills along the horizon and a sun. Shiny surfaces mirror it.
struct Surroundings {
    Color Zenith{0.36f, 0.6f, 0.92f}, Horizon{0.82f, 0.88f, 0.94f}, Ground{0.42f, 0.4f, 0.36f};
    Color Ridge{0.5f, 0.56f, 0.6f};
    float RidgeHeight = 0.08f; ///< the highest hill, as the sine of its angle above the horizon; 0 for none
    Vector3 ToSun{0.4f, 0.6f, 0.7f};
    Color Sun{1, 0.95f, 0.82f};
    int FaceSize = 32; ///< pixels along the side of each face

    /// The colour seen along a direction (of any length).
    Color Along(Vector3 direction) const;
};

/// A picture on the six faces of a cube, sampled by direction (a `samplerCube`). Made from a description of the
/// surroundings, in place or in a file "<path>.cube.json":
///     {"zenith": "#5C9AEB", "horizon": "#D2E0F0", "ground": "#6B665C", "ridge": "#808F99", "ridgeHeight": 0.08,
///      "toSun": [0.4, 0.6, 0.7], "sun": "#FFF2D1", "faceSize": 32}
/// Whatever is left out keeps the value of a clear day.
class CubeTexture : public Texture {
public:
    static constexpr std::string_view Extension = ".cube.json";
    static std::shared_ptr<CubeTexture> FromData(const Data& data);

    explicit CubeTexture(Surroundings surroundings = {});

    const Surroundings& Shown() const { return Look; }

    /// The direction of the centre of a texel of a face, in the order +x, -x, +y, -y, +z, -z.
    static Vector3 DirectionOf(int face, int x, int y, int faceSize);

protected:
    void Create() override;

private:
    Surroundings Look;
};

} // namespace engine
