/*
 * Draws water with a red post above it and a green box below it, and checks what the water
 * mirrors, at which size, and when the mirror is drawn at all. SetOption applies the player's
 * reflection setting and runs a frame, after which SeenAt draws a picture and reads one pixel of
 * it. Other tests look past the picture: at the recorded render passes, at the texture a material
 * holds during the mirror's pass, and at the shader program a material selects. Some tests replace
 * the water's SurfaceReflectionArea with a SurfaceReflection to cover both kinds of reflection.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassTimes.h"
#include "engine/render/gl/ShaderProgram.h"
#include "game/core/options/Settings.h"
#include "game/effects/water/Reflections.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// Notes what its renderer's material shows as a reflection whenever a camera other than the main one draws it.
class ReflectionWitness : public Component {
public:
    std::vector<Asset<Texture>> SeenInMirror;

    void OnWillRender(const Camera& camera) override {
        // The main camera is meant to see the mirror, so only the draws of other cameras are
        // noted.
        if (&camera == Camera::Main().Get()) return;
        SeenInMirror.push_back(GetComponent<Renderer>()->Material->GetTexture("_ReflectionTex"));
    }
    static void Register(ClassTable<ReflectionWitness>&) {}
};
ENGINE_REGISTER(ReflectionWitness);

/// Calm water at y = 0 under a red post, seen from above and aside, against a blue sky.
class ReflectionTest : public DrawTest {
public:
    ReflectionTest() {
        LoadObjects(R"([
            {"name": "Camera", "tag": "MainCamera", "position": [0, 3, -8], "rotation": [25, 0, 0],
             "components": [{"type": "Camera", "Clear": "Color", "Background": "#0000FF"}]},
            {"name": "Water", "layer": "Water", "components": [
              {"type": "MeshRenderer", "Mesh": {"shape": "quad", "size": [40, 40], "rotation": [90, 0, 0]},
               "Material": {"Shader": "Unlit", "_Color": "#202020"}},
              {"type": "ReflectionArea", "size": [40, 10, 40]}, {"type": "SurfaceReflectionArea"}]},
            {"name": "Post", "position": [0, 1, 0], "components": [{"type": "MeshRenderer",
              "Mesh": {"shape": "box", "size": [1, 2, 1]}, "Material": {"Shader": "Unlit", "_Color": "#FF0000"}}]},
            {"name": "Sunken", "position": [3, -1.5, 0], "components": [{"type": "MeshRenderer",
              "Mesh": {"shape": "box", "size": [1, 2.6, 1]}, "Material": {"Shader": "Unlit", "_Color": "#00FF00"}}]}])");
        // The water is loaded as Unlit and switched here, on the renderer's own material, to the
        // shader whose reflection the tests examine.
        The<MeshRenderer>("Water")->OwnMaterial().Shader = "Lit";
        The<MeshRenderer>("Water")->OwnMaterial().SetFloat("_ReflectionInt", 1);
        The<MeshRenderer>("Water")->OwnMaterial().SetColor("_Color", Color{0.1f, 0.1f, 0.1f});
        Eye = The<Camera>("Camera");
    }

    Color SeenAt(Vector3 point) {
        const Vector3 seen = Eye->WorldToViewportPoint(point);
        const Image picture = Picture();
        return picture.At(FloorToInt(seen.x * static_cast<float>(picture.Size.Width)),
                          FloorToInt(seen.y * static_cast<float>(picture.Size.Height)));
    }
    // Writes the option, has the settings apply it, then runs a frame so that the reflection
    // components have taken it up before a test looks.
    void SetOption(int reflections) {
        Settings::Options().Reflections = reflections;
        Settings::Instance()->SetLocalSettings();
        RunFrames(1);
    }

    Ref<Camera> Eye;
};

// The sight toward (0, -1, 0) meets the water at (0, 0, -2) and reflects up to the post's middle
// at (0, 1, 0). The sunken box ends at -1.5 + 1.3 = -0.2, so if it were mirrored by mistake its
// top would show at 0.2.
TEST_F(ReflectionTest, TheWaterMirrorsWhatStandsAboveItAndNothingFromBelowAtEverySize) {
    // Where the post's mirror image lies: as far below the surface as the post stands above it.
    const Vector3 mirrorOfPost{0, -1, 0}, besideTheMirror{-3, -1, 0}, mirrorOfSunkenTop{3, 0.2f, 0};
    for (const int option : {1, 2, 3}) {
        SetOption(option);
        const Color mirrored = SeenAt(mirrorOfPost);
        EXPECT_GT(mirrored.r, 0.5f) << option;
        EXPECT_LT(mirrored.g, 0.3f) << option;
        EXPECT_LT(SeenAt(besideTheMirror).r, 0.3f) << option;
        EXPECT_LT(SeenAt(mirrorOfSunkenTop).g, 0.3f) << option << ": nothing below the water leaks into the mirror";
        // The mirror's height is option / 6 of the camera's: a sixth, a third or a half.
        EXPECT_EQ(The<SurfaceReflectionArea>()->Texture()->Size().Height,
                  RoundToInt(static_cast<float>(Eye->Size().Height) * static_cast<float>(option) / 6));
    }
    SetOption(0);
    EXPECT_LT(SeenAt(mirrorOfPost).r, 0.3f) << "the option hides it";
}

TEST_F(ReflectionTest, AnObjectReflectsOnlyWhileTheOptionIsOnAndShowsNoneInItsOwnMirror) {
    // The area's reflection has to go first, or it could supply the red that the object's own
    // reflection is tested for.
    DestroyImmediately(FindObject("Water")->GetComponent<SurfaceReflectionArea>());
    const auto surface = FindObject("Water")->AddComponent<SurfaceReflection>();
    SetOption(2);
    EXPECT_GT(SeenAt({0, -1, 0}).r, 0.5f);
    EXPECT_EQ(surface->m_TextureSize, 2);

    SetOption(0);
    EXPECT_FALSE(surface->IsEnabled());
    // Turning the option off does more than hide the mirror: the component is disabled and holds
    // no texture.
    EXPECT_FALSE(surface->Texture()) << "its texture and cameras go with it";
    EXPECT_LT(SeenAt({0, -1, 0}).r, 0.3f);
}

TEST_F(ReflectionTest, ASurfaceThatTheMirrorSeesShowsNoReflectionWhileTheMirrorIsDrawn) {
    // A second patch of the same water, off the water layer and above the plane, which the mirror sees.
    const auto water = The<MeshRenderer>("Water");
    // Turned by 180 degrees, the patch faces down, toward the mirror's view from below the water.
    const auto patch = Spawn(R"({"position": [0, 3, 4], "rotation": [180, 0, 0], "components": [{"type": "MeshRenderer",
        "Mesh": {"shape": "quad", "size": [4, 4], "rotation": [90, 0, 0]}}]})");
    // The patch shares the water's very material, so whatever texture is set for the water shows
    // on the patch too.
    patch->GetComponent<MeshRenderer>()->Material = water->Material;
    const auto witness = patch->AddComponent<ReflectionWitness>();
    SetOption(2);
    Picture();
    // Without this the loop below would pass even if the mirror had never drawn the patch.
    ASSERT_FALSE(witness->SeenInMirror.empty());
    for (const Asset<Texture>& seen : witness->SeenInMirror) EXPECT_EQ(seen.Get(), NoReflection().Get());
    EXPECT_EQ(water->Material->GetTexture("_ReflectionTex").Get(), The<SurfaceReflectionArea>()->Texture().get());
}

TEST_F(ReflectionTest, TheMirrorIsDrawnOnlyForAPictureThatShowsItsWater) {
    struct Case {
        const char* what;
        int option;
        bool isDrawn;
        Vector3 eye, angles;
        bool drawsMirror;
    };
    const Vector3 above{0, 3, -8}, down{25, 0, 0};
    // Only the first case meets every condition; each of the others breaks one of them. In the
    // last, the eye stands at z = -100 and is turned by 180 degrees, away from the water.
    const Case cases[]{{"the water in view", 2, true, above, down, true},
                       {"the option off", 0, true, above, down, false},
                       {"a frame without a picture", 2, false, above, down, false},
                       {"the water behind the camera", 2, true, {0, 3, -100}, {0, 180, 0}, false}};
    PassTimes& times = Service<PassTimes>();
    times.IsOn = true;
    for (const Case& each : cases) {
        Eye->Object().SetPosition(each.eye);
        Eye->Object().SetRotation(Euler(each.angles));
        Service<Screen>().IsDrawn = each.isDrawn;
        SetOption(each.option);
        // SetOption has already run a frame of its own, so recording begins anew here and the
        // figures belong to the next frame alone.
        times.BeginFrame();
        RunFrames(1);
        const bool drawn = std::ranges::any_of(times.Frame(), [](const PassTimes::Figure& figure) {
            return figure.Pass.Text().starts_with("Surface Refl");
        });
        EXPECT_EQ(drawn, each.drawsMirror) << each.what;
    }
    // These services are shared, so both are put back for whatever runs next.
    times.IsOn = false;
    Service<Screen>().IsDrawn = true;
}

TEST_F(ReflectionTest, AnObjectsMirrorIsNotDrawnForACameraThatReplacesItsMaterial) {
    DestroyImmediately(FindObject("Water")->GetComponent<SurfaceReflectionArea>());
    FindObject("Water")->AddComponent<SurfaceReflection>();
    SetOption(2);
    const auto replacing = Spawn(R"({"name": "Replacing", "position": [0, 3, -8], "rotation": [25, 0, 0],
        "components": [{"type": "Camera"}]})")
                               ->GetComponent<Camera>();
    // A target of its own keeps this camera's drawing out of the main picture. It stands where the
    // main camera does and sees the same water, so only its replacement material sets it apart.
    replacing->Target = std::make_shared<RenderTexture>(PixelSize{32, 32}, TargetFormat::ColorAndDepth);
    replacing->Replacement = std::make_shared<Material>("Unlit");

    PassTimes& times = Service<PassTimes>();
    times.IsOn = true;
    times.BeginFrame();
    Picture();
    times.IsOn = false;
    const auto mirrors = std::ranges::count_if(
        times.Frame(), [](const PassTimes::Figure& figure) { return figure.Pass.Text().starts_with("Surface Refl"); });
    // A count of 2 would mean that the replacing camera had a mirror drawn as well.
    EXPECT_EQ(mirrors, 1) << "one mirror, for the main camera alone";
}

TEST_F(ReflectionTest, OnlyASurfaceThatAReflectionServesReadsTheMirror) {
    The<MeshRenderer>("Post")->OwnMaterial().Shader = "Lit";
    // Whether the program that draws the renderer keeps the mirror's texture: the compiler drops what it never reads.
    const auto readsMirror = [this](const char* name) {
        // The keywords of the material and the global ones together pick the variant of the
        // program, so both lists are needed to find the one that draws. If none is found, the
        // answer is false.
        const Material& material = *The<MeshRenderer>(name)->Material;
        List<Name> keywords = material.Keywords();
        for (const Name keyword : Service<ShaderGlobals>().Keywords()) keywords.push_back(keyword);
        const ShaderProgram* program = ShaderProgram::Find(material.Shader, keywords);
        return program && program->Has("_ReflectionTex");
    };
    SetOption(2);
    EXPECT_TRUE(readsMirror("Water"));
    EXPECT_FALSE(readsMirror("Post")) << "it stands beside the water, and no reflection serves it";

    DestroyImmediately(FindObject("Water")->GetComponent<SurfaceReflectionArea>());
    DestroyImmediately(FindObject("Water")->GetComponent<ReflectionArea>());
    // No frame runs between the removal and this check, so the water must stop reading the mirror
    // as soon as its components are gone.
    EXPECT_FALSE(readsMirror("Water")) << "no longer a reflective area";
    FindObject("Water")->AddComponent<SurfaceReflection>();
    // The new component takes effect through the option and the frame that SetOption runs.
    SetOption(2);
    EXPECT_TRUE(readsMirror("Water")) << "its own reflection serves it";
    EXPECT_GT(SeenAt({0, -1, 0}).r, 0.5f);
    SetOption(0);
    EXPECT_FALSE(readsMirror("Water"));
}

} // namespace
} // namespace game
