#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"
#include "tests/support/DrawTest.h"

namespace engine {
namespace {

class WarmUpTest : public DrawTest {};

// The frame that loads a scene compiles what its surfaces draw with, also where more than four point lights count,
// so that coming near a cluster of lamps compiles nothing in play. The camera starts where it sees none of them.
TEST_F(WarmUpTest, ComingNearManyLampsCompilesNothingInPlay) {
    LoadObjects(R"([
      {"name": "Air", "components": [{"type": "Environment", "PointLights": 8}]},
      {"name": "Floor", "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [8, 0.2, 8]},
        "Material": {"Pattern": "Tiles"}}]},
      {"name": "Lamps", "children": [
        {"position": [-3, 1, -3], "components": [{"type": "Light", "Type": "Point", "Range": 6}]},
        {"position": [3, 1, -3], "components": [{"type": "Light", "Type": "Point", "Range": 6}]},
        {"position": [-3, 1, 3], "components": [{"type": "Light", "Type": "Point", "Range": 6}]},
        {"position": [3, 1, 3], "components": [{"type": "Light", "Type": "Point", "Range": 6}]},
        {"position": [0, 1, 0], "components": [{"type": "Light", "Type": "Point", "Range": 6}]},
        {"position": [0, 1, 4], "components": [{"type": "Light", "Type": "Point", "Range": 6}]}]},
      {"name": "Lens", "tag": "MainCamera", "position": [0, 2, -300],
       "components": [{"type": "Camera", "FarClip": 100}]}])");
    PrepareToDraw();
    Picture();
    const int compiled = ShaderProgram::CompiledCount();
    FindObject("Lens")->SetPosition({0, 3, -8});
    const Image near = Picture();
    EXPECT_EQ(ShaderProgram::CompiledCount(), compiled);
    EXPECT_GT(near.Bytes.size(), 0u);
}

// A cord whose mesh is built only in play, and the character who runs past a lamp, draw with variants that no surface
// of the scene as it loads shows: their materials are made ready all the same, near a point light or not.
TEST_F(WarmUpTest, AMeshThatIsBuiltInPlayNearALampCompilesNothing) {
    LoadObjects(R"([
      {"name": "Floor", "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [8, 0.2, 8]}}]},
      {"name": "Lamp", "position": [0, 1, 0], "components": [{"type": "Light", "Type": "Point", "Range": 6}]},
      {"name": "Cord", "position": [0, 1, -20], "components": [
        {"type": "MeshRenderer", "Material": {"Pattern": "Stripes", "_PatternColor": "#F2701C"}}]},
      {"name": "Lens", "tag": "MainCamera", "position": [0, 3, -8], "components": [{"type": "Camera"}]}])");
    PrepareToDraw();
    Picture();
    const int compiled = ShaderProgram::CompiledCount();
    const auto cord = std::make_shared<Mesh>();
    cord->Vertices = {{.Position = {-1, 0, 0}}, {.Position = {0, 1, 0}}, {.Position = {1, 0, 0}}};
    cord->Indices = {0, 1, 2, 0, 2, 1}; // seen from either side
    cord->Commit();
    FindObject("Cord")->GetComponent<MeshRenderer>()->Mesh = cord;
    FindObject("Cord")->SetPosition({0, 1, 0});
    Picture();
    EXPECT_EQ(ShaderProgram::CompiledCount(), compiled) << ShaderProgram::Compiled().back();
}

// The loading frame draws each surface as play will, sampling the sun's shadows: when the camera comes only after it,
// as a stage's does, the first picture of play makes no texture that every later picture does not make as well.
TEST_F(WarmUpTest, TheFirstPictureAfterLoadingMakesNoTextureForTheShadows) {
    LoadObjects(R"([
      {"name": "Sun", "rotation": [45, 90, 0], "components": [{"type": "Light", "Type": "Directional"}]},
      {"name": "Floor", "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [20, 0.2, 20]}}]},
      {"name": "Crate", "position": [0, 1, 0], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box"}}]}])");
    PrepareToDraw();
    Spawn(R"({"name": "Lens", "tag": "MainCamera", "position": [0, 4, -8], "rotation": [25, 0, 0],
      "components": [{"type": "Camera"}]})");
    const auto texturesOf = [this] {
        const long long before = GlObject::CreatedCount(GlObject::Kind::Texture);
        Picture();
        return GlObject::CreatedCount(GlObject::Kind::Texture) - before;
    };
    const long long first = texturesOf();
    EXPECT_EQ(first, texturesOf());
}

} // namespace
} // namespace engine
