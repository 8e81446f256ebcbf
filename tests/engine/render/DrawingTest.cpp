#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Render.h"
#include "engine/render/pipeline/ScenePass.h"
#include "tests/support/Allocations.h"
#include "tests/support/DrawTest.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Swaps red and green on its camera's picture, or fails to.
class SwapEffect : public Component {
public:
    bool Fails = false;

    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override {
        if (Fails) throw Error("out of order");
        Blit(source, destination, Material("Swap"));
    }
    static void Register(ClassTable<SwapEffect>& table) { table.Field("Fails", &SwapEffect::Fails); }
};
ENGINE_REGISTER(SwapEffect);

/// Shows the depth of its camera's picture, white at the far clip.
class DepthEffect : public Component {
public:
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override {
        Material shows("ShowDepth");
        if (source.Format() == TargetFormat::ColorAndDepth) {
            shows.SetTexture("_DepthTex", {std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, &source.Depth())});
        }
        Blit(source, destination, shows);
    }
    static void Register(ClassTable<DepthEffect>&) {}
};
ENGINE_REGISTER(DepthEffect);

/// A camera five units before the origin, against blue.
class DrawingTest : public DrawTest {
public:
    /// An unlit unit square that faces the camera.
    Ref<SceneObject> Square(Vector3 position, const std::string& material) {
        const auto square = Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad"},
            "Material": {"Shader": "Unlit", )" +
                                  material + "}}]}");
        square->SetPosition(position);
        return square;
    }

    Color SeenAt(Vector3 point) {
        const Vector3 pixel = Eye->WorldToScreenPoint(point);
        return Picture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    Ref<Camera> Eye = Spawn(R"({"position": [0, 0, -5], "components": [{"type": "Camera", "Clear": "Color",
        "Background": "#0000FF"}]})")
                          ->GetComponent<Camera>();
};

TEST_F(DrawingTest, RightIsRightAndUpIsUpAtAnyResolution) {
    Square({2, 1, 0}, R"("_Color": "#FF0000")");
    for (const int divisor : {1, 2}) {
        Service<Screen>().Divisor = divisor;
        const Image picture = Picture();

        // One unit spans 60 / (5 tan 30) = 20.8 pixels.
        EXPECT_THAT(picture.At(80 + 42, 60 + 21), IsColor(Red));
        EXPECT_THAT(picture.At(80 - 42, 60 + 21), IsColor(Blue));
        EXPECT_THAT(picture.At(80 + 42, 60 - 21), IsColor(Blue));
    }
    EXPECT_THAT(Eye->ScreenToWorldPoint(Eye->WorldToScreenPoint({2, 1, 3})), IsNear({2, 1, 3}));
}

TEST_F(DrawingTest, FacesKeepTheirFrontsInAMirrorAndHaveNoBacks) {
    const auto square = Square({}, R"("_Color": "#FF0000")");
    square->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({}), IsColor(Red));
    Eye->ViewOverride = Eye->ViewMatrix() * Matrix4::Compose({}, {}, {1, -1, 1});
    EXPECT_THAT(SeenAt({}), IsColor(Red));
    square->Rotate({0, 180, 0});
    EXPECT_THAT(SeenAt({}), IsColor(Blue));
}

TEST_F(DrawingTest, TheAreaDrawnHoldsWhatTheCameraDrewAndLittleElse) {
    Square({2, 1, 0}, R"("_Color": "#FF0000", "_Mark": "#FFFFFF")");
    Square({-2, -1, 0}, R"("_Color": "#00FF00")");
    // Seen through a camera that draws only the marked square, which spans 20.8 pixels about (80 + 42, 60 + 21).
    Eye->DrawsOnlyWith = "_Mark";
    const Image picture = Picture();
    EXPECT_THAT(picture.At(80 - 42, 60 - 21), IsColor(Blue));
    const std::optional<PixelArea> area = Service<ScenePass>().DrawnArea();
    ASSERT_TRUE(area);
    for (const auto& [low, size, middle] : {std::tuple{area->X, area->Width, 80 + 42}, {area->Y, area->Height, 60 + 21}}) {
        EXPECT_LE(low, middle - 11);
        EXPECT_GE(low + size, middle + 11);
        EXPECT_LE(size, 21 + 6);
    }

    Eye->DrawsOnlyWith = "_Unheld";
    Picture();
    ASSERT_TRUE(Service<ScenePass>().DrawnArea());
    EXPECT_EQ(Service<ScenePass>().DrawnArea()->Width, 0);

    // A floor that reaches behind the eye may cover the whole picture.
    Eye->DrawsOnlyWith = {};
    const auto floor = Square({0, -0.5f, -5}, R"("_Color": "#FF0000")");
    floor->SetLocalScale({4, 4, 4});
    floor->Rotate({90, 0, 0});
    Picture();
    EXPECT_FALSE(Service<ScenePass>().DrawnArea());
}

TEST_F(DrawingTest, TheCountOfFragmentsGivesWhatEachCoveredPixelShades) {
    // A square before one twice as wide, a unit behind it: drawn nearest first, the far one shades only around the
    // near one; drawn first by its order, it shades under it too, which covers (5 / 6)^2 / 4 = 0.35 of it.
    Square({0, 0, 0}, R"("_Color": "#FF0000")");
    for (const auto& [order, perPixel] : {std::pair{0, 1.0}, std::pair{-1, 1.35}}) {
        const auto behind = Square({0, 0, 1}, Format(R"("_Color": "#00FF00", "Order": {})", order));
        behind->SetLocalScale({2, 2, 1});
        DrawStats& stats = Service<DrawStats>();
        stats.CountsFragments = true;
        Picture();
        stats.CountsFragments = false;
        ASSERT_GT(stats.CoveredPixels, 0);
        EXPECT_NEAR(static_cast<double>(stats.Fragments) / static_cast<double>(stats.CoveredPixels), perPixel, 0.03)
            << order;
        DestroyImmediately(*behind);
    }
}

TEST_F(DrawingTest, GroundAroundTheEyeAndFarCopiesAreDrawnAfterWhatStandsBeforeThem) {
    // A ground under the eye that reaches far to every side, a square on it, another behind, and a far wall that is a
    // copy of the near square, which one call could draw with it.
    const auto ground = Square({0, -1, 0}, R"("_Color": "#408040")");
    ground->SetRotation(Euler(90, 0, 0));
    ground->SetLocalScale({400, 400, 1});
    const auto near = Square({0, -0.5f, 0}, R"("_Color": "#FF0000")");
    Square({0, 3, 20}, R"("_Color": "#00FF00")")->SetLocalScale({8, 8, 1});
    const auto wall = Square({0, 149, 100}, R"("_Color": "#FF0000")");
    wall->SetLocalScale({300, 300, 1});
    const auto nearRenderer = near->GetComponent<MeshRenderer>(), wallRenderer = wall->GetComponent<MeshRenderer>();
    wallRenderer->Mesh = nearRenderer->Mesh;
    wallRenderer->Material = nearRenderer->Material;

    DrawStats& stats = Service<DrawStats>();
    stats.CountsFragments = true;
    Picture();
    stats.CountsFragments = false;
    ASSERT_GT(stats.CoveredPixels, 0);
    EXPECT_LT(static_cast<double>(stats.Fragments) / static_cast<double>(stats.CoveredPixels), 1.02);
}

TEST_F(DrawingTest, SoftEffectsFadeIntoTheSurfaceBehindThemWhereOthersAreCut) {
    // A red sheet, turned 45 degrees, passes through a green wall at the origin: along it, a point u units to the
    // side of the crossing stands u / sqrt 2 units before the wall. A soft sheet fades over its last half unit; a
    // plain one is whole up to the line where it goes in.
    Square({0, 0, 0}, R"("_Color": "#00FF00")")->SetLocalScale({6, 6, 1});
    for (const bool soft : {true, false}) {
        const auto sheet = Square({}, Format(R"("Blend": "Alpha", "_Color": "#FF0000", "_SoftFade": 0.5{})",
                                             soft ? R"(, "Keywords": ["SOFT"])" : ""));
        sheet->SetLocalScale({4, 1, 1});
        sheet->SetRotation(Euler(0, 45, 0));
        // The half of the sheet that stands before the wall.
        const float before = sheet->TransformPoint({0.25f, 0, 0}).z < 0 ? 1.0f : -1.0f;
        const auto redAt = [&](float gap) {
            return SeenAt(sheet->TransformPoint({before * gap * std::sqrt(2.0f) / 4, 0, 0})).r;
        };
        if (soft) {
            EXPECT_NEAR(redAt(0.05f), 0.1f, 0.06f);
            EXPECT_NEAR(redAt(0.25f), 0.5f, 0.08f);
            EXPECT_NEAR(redAt(0.7f), 1.0f, 0.02f);
        } else {
            EXPECT_NEAR(redAt(0.05f), 1.0f, 0.02f);
        }
        EXPECT_NEAR(redAt(-0.25f), 0.0f, 0.02f) << "behind the wall";
        DestroyImmediately(*sheet);
    }
}

TEST_F(DrawingTest, SoftEffectsBlendInTurnWithPlainOnesWhichStillTestTheDepth) {
    // A soft effect reads the depth as it draws, where the others are tested against it: the two kinds must keep
    // their order from the back, and a plain surface after a soft one must be hidden where the scene is nearer.
    // First one soft sheet, which reads the depth in place, then two apart, which read a copy.
    const std::string soft = R"(, "Keywords": ["SOFT"], "_SoftFade": 0.1)";
    Square({2, 0, 5}, R"("Blend": "Alpha", "_Color": [1, 1, 1, 0.5])" + soft);
    Square({2, 0, 4}, R"("Blend": "Alpha", "_Color": [1, 1, 1, 0.5])");
    Square({2, 0, 3}, R"("_Color": "#000000")");
    EXPECT_THAT(SeenAt({2, 0, 3}), IsColor({0, 0, 0})) << "both are behind the black square";

    Square({0, 0, 0}, R"("Blend": "Alpha", "_Color": [0, 1, 0, 0.5])");
    Square({0, 0, -1}, R"("Blend": "Alpha", "_Color": [1, 0, 0, 0.5])" + soft);
    EXPECT_THAT(SeenAt({}), IsColor({0.5f, 0.25f, 0.25f}));
    EXPECT_THAT(SeenAt({2, 0, 3}), IsColor({0, 0, 0}));
}

TEST_F(DrawingTest, BlendedSurfacesAreDrawnFromTheBackAndHiddenByOpaqueOnes) {
    Square({0, 0, -1}, R"("Blend": "Alpha", "_Color": [1, 0, 0, 0.5])");
    Square({0, 0, 0}, R"("Blend": "Alpha", "_Color": [0, 1, 0, 0.5])");
    EXPECT_THAT(SeenAt({}), IsColor({0.5f, 0.25f, 0.25f}));
    Square({0, 0, -0.5f}, R"("_Color": "#000000")");
    EXPECT_THAT(SeenAt({}), IsColor({0.5f, 0, 0}));
}

TEST_F(DrawingTest, ABeamThatFadesNearTheEyeIsGoneAsTheEyePassesThroughIt) {
    const std::string beam = R"("Blend": "Alpha", "_Color": [1, 0, 0, 0.6], "Keywords": ["NEAR_FADE"], "_NearFade": 2)";
    const auto square = Square({0, 0, -4.5f}, beam);
    EXPECT_THAT(SeenAt({0, 0, -4.5f}), IsColor(Blue));
    square->SetPosition({0, 0, 5});
    EXPECT_THAT(SeenAt({0, 0, 5}), IsColor({0.6f, 0, 0.4f}));
}

TEST_F(DrawingTest, PropertiesAndOwnMaterialsChangeOneRendererOnly) {
    const auto left = Square({-2, 0, 0}, R"("_Color": "#FF0000")")->GetComponent<MeshRenderer>();
    const auto right = Square({2, 0, 0}, R"("_Color": "#FF0000")")->GetComponent<MeshRenderer>();
    Square({}, R"("_Color": "#FF0000")");
    EXPECT_EQ(left->Properties().GetColor("_Color"), Color::Clear);
    left->Properties().SetColor("_Color", Green);
    right->OwnMaterial().SetColor("_Color", Color::White);
    EXPECT_THAT(SeenAt({-2, 0, 0}), IsColor(Green));
    EXPECT_THAT(SeenAt({}), IsColor(Red));
    EXPECT_THAT(SeenAt({2, 0, 0}), IsColor(Color::White));
}

TEST_F(DrawingTest, ASecondCameraDrawsItsLayersIntoATexture) {
    Square({101, 0, 0}, R"("_Color": "#FF0000")");
    Square({99, 0, 0}, R"("_Color": "#FF0000")")->SetLayer("Water");
    const auto second = Spawn(R"({"position": [100, 0, -5], "components": [{"type": "Camera", "Depth": -1,
        "Orthographic": true, "OrthographicSize": 2, "CullingMask": ["Default"], "Clear": "Color",
        "Background": "#00FF00"}]})")
                            ->GetComponent<Camera>();
    const auto texture = std::make_shared<RenderTexture>(PixelSize{32, 32});
    second->Target = texture;
    Square({}, R"("_Color": "#FFFFFF")")->GetComponent<Renderer>()->Properties().SetTexture("_MainTex", {texture});
    EXPECT_THAT(SeenAt({0.25f, 0, 0}), IsColor(Red));
    EXPECT_THAT(SeenAt({-0.25f, 0, 0}), IsColor(Green));
}

TEST_F(DrawingTest, AReplacementDrawsOnlyWhatHasItsTag) {
    Square({-2, 0, 0}, R"("_Color": "#FF0000", "Tag": "Glowable")");
    Square({2, 0, 0}, R"("_Color": "#FF0000")");
    Eye->Replacement = std::make_shared<Material>("Unlit");
    Eye->ReplacementTag = "Glowable";
    Service<ShaderGlobals>().SetColor("_TintColor", Green);
    EXPECT_THAT(SeenAt({-2, 0, 0}), IsColor(Green));
    EXPECT_THAT(SeenAt({2, 0, 0}), IsColor(Blue));
}

TEST_F(DrawingTest, ImageEffectsRunInTurnAndOneThatFailsIsPassedOver) {
    ExtraData.Write("shaders/Swap.glsl", "#include \"include/FullScreen.glsl\"\n#ifdef FRAGMENT\n"
                                         "void main() { Result = texture(_MainTex, Uv).grba; }\n#endif\n");
    Square({}, R"("_Color": "#FF0000")");
    Eye->Object().AddComponent<SwapEffect>();
    EXPECT_THAT(SeenAt({}), IsColor(Green));
    const auto second = Eye->Object().AddComponent<SwapEffect>();
    EXPECT_THAT(SeenAt({}), IsColor(Red));
    second->Fails = true;
    EXPECT_THAT(SeenAt({}), IsColor(Green));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DrawingTest, AnEffectAfterAnotherStillReadsTheScenesDepth) {
    ExtraData.Write("shaders/Swap.glsl", "#include \"include/FullScreen.glsl\"\n#ifdef FRAGMENT\n"
                                         "void main() { Result = texture(_MainTex, Uv).grba; }\n#endif\n");
    ExtraData.Write("shaders/ShowDepth.glsl", "#include \"include/FullScreen.glsl\"\n#include \"include/Depth.glsl\"\n"
                                              "#ifdef FRAGMENT\nvoid main() { Result = vec4(vec3(RawDepth(Uv)), 1.0); }\n#endif\n");
    Square({}, R"("_Color": "#FF0000")");
    Eye->Object().AddComponent<SwapEffect>();
    Eye->Object().AddComponent<DepthEffect>();
    EXPECT_LT(SeenAt({}).r, 0.99f);
    EXPECT_THAT(Picture().At(2, 2), IsColor(Color::White));
}

TEST_F(DrawingTest, ASpriteShowsItsPictureUprightAndTheTextureLimitCoarsensSurfaces) {
    ExtraData.Write("resources/Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="#00FF00"/><rect width="4" height="4" fill="#FF0000"/></svg>)");
    Spawn(R"({"position": [-2, 0, 0], "components": [{"type": "SpriteRenderer", "Sprite": "Flag"}]})");
    Square({2, 0, 0}, R"("_MainTex": "Flag")");
    EXPECT_THAT(SeenAt({-2.25f, 0.25f, 0}), IsColor(Red));
    EXPECT_THAT(SeenAt({-2.25f, -0.25f, 0}), IsColor(Green));
    EXPECT_THAT(SeenAt({1.75f, 0.25f, 0}), IsColor(Red));
    Service<Quality>().TextureMipLimit = 3;
    EXPECT_THAT(SeenAt({1.75f, 0.25f, 0}), IsColor({0.25f, 0.75f, 0}));
}

TEST_F(DrawingTest, PatternsBlurWithTheTextureLimitAndWithoutAnisotropicFiltering) {
    // Close up, and squeezed so that a pixel covers far more of the pattern across than up.
    Square({}, R"("Pattern": "Stripes", "_PatternColor": "#000000", "_Uv": [80, 0.1, 0, 0])")->SetLocalScale({2, 2, 2});
    const auto nearTheStripesEdge = [&] { return SeenAt({0, -0.7f, 0}).r; };
    Quality& quality = Service<Quality>();
    quality.Anisotropic = AnisotropicMode::Forced;
    const float sharp = nearTheStripesEdge();
    quality.TextureMipLimit = 3;
    EXPECT_GT(Abs(nearTheStripesEdge() - sharp), 0.2f);
    quality.TextureMipLimit = 0;
    quality.Anisotropic = AnisotropicMode::Off;
    EXPECT_GT(Abs(nearTheStripesEdge() - sharp), 0.2f);
}

TEST_F(DrawingTest, TheOceansLawnShowsItsPatchesNearAndFar) {
    Spawn(R"({"position": [0, 0, 150], "rotation": [90, 0, 0], "scale": [300, 300, 1], "components": [
        {"type": "MeshRenderer", "Mesh": {"shape": "quad"}, "Material": "Stages/Ocean/Materials/Grass"}]})");
    Eye->Object().SetPosition({0, 3, 0});
    Eye->Object().SetRotation(Euler(8, 0, 0));
    const Image picture = Picture();
    // Rows that show the lawn from about 8, 25 and 60 units away.
    for (const int row : {10, 40, 50}) {
        float lightest = 0, darkest = 1;
        for (int x = 0; x < DrawTest::ScreenSize.Width; ++x) {
            const Color seen = picture.At(x, row);
            lightest = Max(lightest, seen.g);
            darkest = Min(darkest, seen.g);
        }
        EXPECT_GT(lightest - darkest, 0.12f) << "row " << row;
    }
}

TEST_F(DrawingTest, ABrokenImageOrShaderIsLoggedOnceAndTheRestIsDrawn) {
    ExtraData.Write("resources/Torn.png", "not a picture");
    ExtraData.Write("shaders/Garbled.glsl", "not a shader");
    Square({}, R"("_MainTex": "Torn")");
    Square({2, 0, 0}, R"("_Color": "#FF0000")")->GetComponent<Renderer>()->OwnMaterial().Shader = "Garbled";
    EXPECT_THAT(SeenAt({}), IsColor(Color::White));
    EXPECT_THAT(SeenAt({2, 0, 0}), IsColor(Blue));
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(testing::HasSubstr("Torn.png"), testing::HasSubstr("Garbled")));
}

TEST_F(DrawingTest, ADrawingIsSizedInItsOwnUnitsOrByItsViewBox) {
    const auto drawing = [&](std::string_view attributes) {
        return ExtraData.Write("resources/Drawing.svg",
                               Format(R"(<svg {}><rect width="4" height="4"/></svg>)", attributes));
    };
    for (const char* attributes :
         {R"(width="24" height="12")", R"(width="0.25in" height="9pt")", R"(viewBox="0 0 24 12")",
          R"(width="24px" viewBox="0,0 48,12")", R"(width="100%" height="100%" viewBox="0 0 24 12")"}) {
        EXPECT_EQ(Image::Load(drawing(attributes)).Size, (PixelSize{24, 12})) << attributes;
    }
    // Past the largest side, or of no size that can be known before drawing it.
    for (const char* attributes :
         {R"(width="100in" height="1in")", R"(viewBox="0 0 9000 10")", R"(width="2em" height="2em")", ""}) {
        EXPECT_THROW(Image::Load(drawing(attributes)), Error) << attributes;
    }
}

TEST_F(DrawingTest, AShadowsEdgeShadesOffOverSeveralPixelsRatherThanInSteps) {
    Spawn(R"({"rotation": [45, 90, 0], "components": [{"type": "Light", "Type": "Directional"}]})");
    Spawn(
        R"({"position": [0, -0.5, 0], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [200, 1, 200]}}]})");
    // Turned, so that the edge of its shadow runs across the map's texels.
    Spawn(R"({"position": [0, 3, 0], "rotation": [0, 30, 0], "components": [{"type": "MeshRenderer",
        "Mesh": {"shape": "box", "size": [3, 0.2, 4]}}]})");
    Service<Quality>().ShadowResolution = 0;
    Eye->SetPosition(Vector3{0, 0.8f, -0.6f} * 9);
    Eye->Object().LookAt({});
    const Vector3 inShadow = Eye->WorldToScreenPoint({3, 0, 0});
    const Image picture = Picture();

    // Rightward from within the shadow, across its far edge, into the sun.
    const float shade = picture.At(RoundToInt(inShadow.x), RoundToInt(inShadow.y)).r;
    ASSERT_LT(shade, 0.7f);
    int halfShaded = 0;
    constexpr int Rows = 16;
    for (int y = RoundToInt(inShadow.y) - Rows / 2; y < RoundToInt(inShadow.y) + Rows / 2; ++y) {
        for (int x = RoundToInt(inShadow.x); x < DrawTest::ScreenSize.Width; ++x) {
            const float share = (picture.At(x, y).r - shade) / (1 - shade);
            halfShaded += share > 0.15f && share < 0.85f ? 1 : 0;
        }
    }
    // A hard edge shades off in less than a pixel of each row.
    EXPECT_GE(halfShaded, Rows * 5 / 4);
}

TEST_F(DrawingTest, AShadowFallsAwayFromTheSunInEveryCascade) {
    Spawn(R"({"rotation": [45, 90, 0], "components": [{"type": "Light", "Type": "Directional"}]})");
    Spawn(
        R"({"position": [0, -0.5, 0], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [200, 1, 200]}}]})");
    Spawn(
        R"({"position": [0, 3, 0], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [3, 0.2, 4]}}]})");
    const Vector3 shaded{3, 0, 0}, sunny{-3, 0, 0};
    // Each count of cascades lays its tiles out in the atlas in its own way, and the highest resolution too.
    struct Case {
        int Cascades, Resolution;
    };
    for (const auto [cascades, resolution] : {Case{0, 1}, Case{2, 1}, Case{3, 1}, Case{4, 3}, Case{4, 1}}) {
        for (const float range : {9.0f, 18.0f, 36.0f, 58.0f}) {
            Service<Quality>().ShadowCascades = cascades;
            Service<Quality>().ShadowResolution = resolution;
            Eye->SetPosition(Vector3{0, 0.8f, -0.6f} * range);
            Eye->Object().LookAt({});
            EXPECT_LT(SeenAt(shaded).r, 0.65f) << cascades << " cascades of " << resolution << " at " << range;
            EXPECT_GT(SeenAt(sunny).r, 0.95f) << cascades << " cascades of " << resolution << " at " << range;
        }
    }
    Service<Quality>().ShadowDistance = 25;
    EXPECT_GT(SeenAt(shaded).r, 0.95f);
    Service<Quality>().ShadowDistance = 90;
    Service<Quality>().Shadows = false;
    EXPECT_GT(SeenAt(shaded).r, 0.95f);
}

TEST_F(DrawingTest, APointLightReachesAsFarAsItsRangeAndFogHidesTheDistance) {
    Spawn(R"({"components": [{"type": "Light", "Type": "Directional", "Intensity": 0}, {"type": "Environment",
        "AmbientSky": "#000000", "AmbientGround": "#000000", "Horizon": "#00FF00", "FogStart": 10, "FogEnd": 50}]})");
    Spawn(R"({"position": [0, 0, -1], "components": [{"type": "Light", "Color": "#FF0000", "Range": 2}]})");
    const auto wall =
        Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad", "size": [20, 20]}}]})");
    EXPECT_THAT(SeenAt({}), IsColor({0.75f * 0.75f, 0, 0}));
    EXPECT_THAT(SeenAt({2, 0, 0}), IsColor(Color::Black));
    wall->SetPosition({0, 0, 50});
    EXPECT_THAT(SeenAt({0, -1, 50}), IsColor(Green));
}

// A lamp beside two pale tiles in full sun: what the sun leaves of white is what the lamp may add, so the paler tile
// does not burn to white while its neighbour keeps its colour.
TEST_F(DrawingTest, ALampInTheSunKeepsTheDifferenceBetweenPaleTiles) {
    Spawn(R"({"components": [{"type": "Light", "Type": "Directional"}]})");
    Spawn(R"({"position": [0, 0, -1], "components": [{"type": "Light", "Intensity": 2, "Range": 3}]})");
    for (const auto& [x, tint] : {std::pair{-0.5f, "#B0B0B0"}, std::pair{0.5f, "#909090"}}) {
        Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad", "tint": ")" + std::string(tint) +
              R"("}}]})")
            ->SetPosition({x, 0, 0});
    }
    const float paler = SeenAt({-0.4f, 0, 0}).r, darker = SeenAt({0.4f, 0, 0}).r;
    EXPECT_LT(paler, 0.99f);
    EXPECT_GT(paler - darker, 0.06f);
}

TEST_F(DrawingTest, ASceneMayCountMoreThanTheFourNearestPointLights) {
    const Ref<Environment> environment =
        Spawn(R"({"components": [{"type": "Light", "Type": "Directional", "Intensity": 0}, {"type": "Environment",
            "AmbientSky": "#000000", "AmbientGround": "#000000"}]})")
            ->GetComponent<Environment>();
    // A row of six lamps a unit before a wall of tiles, each lighting a pool of its own; the outer two are the farthest.
    // The tiles in the middle are beyond their reach, and count only the nearest four.
    for (const float x : {-3.0f, -1.8f, -0.6f, 0.6f, 1.8f, 3.0f}) {
        Spawn(R"({"components": [{"type": "Light", "Color": "#FF0000", "Range": 1.5}]})")->SetPosition({x, 0, -1});
        Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad", "size": [1.2, 4]}}]})")
            ->SetPosition({x, 0, 0});
    }
    EXPECT_GT(SeenAt({0.6f, 0, 0}).r, 0.2f);
    EXPECT_THAT(SeenAt({3, 0, 0}), IsColor(Color::Black));
    environment->PointLights = 8;
    for (const float x : {-3.0f, -0.6f, 3.0f}) EXPECT_NEAR(SeenAt({x, 0, 0}).r, SeenAt({1.8f, 0, 0}).r, 0.02f) << x;
    EXPECT_GT(SeenAt({-3, 0, 0}).r, 0.2f);
}

TEST_F(DrawingTest, PostProcessingSpillsGlowSoftensEdgesAndGrades) {
    Square({-2, 0, 0}, R"("_Color": "#FF0000", "_Glow": 1)");
    Square({2, 0, 0}, R"("_Color": "#FF0000")");
    Square({}, R"("_Color": "#FFFFFF")")->Rotate({0, 0, 20});
    const auto softPixels = [&] {
        const Image picture = Picture();
        int count = 0;
        for (int x = 60; x < 100; ++x) {
            for (int y = 40; y < 80; ++y) count += Abs(picture.At(x, y).g - 0.5f) < 0.45f;
        }
        return count;
    };
    Quality& quality = Service<Quality>();
    EXPECT_EQ(softPixels(), 0);
    quality.AntiAliasing = AntiAliasingMode::Smaa;
    EXPECT_GT(softPixels(), 40);

    quality.Bloom = true;
    EXPECT_GT(SeenAt({-2.62f, 0, 0}).r, 0.1f);
    EXPECT_THAT(SeenAt({2.62f, 0, 0}), IsColor(Blue));

    Spawn(R"({"components": [{"type": "PostProcessing", "Saturation": 0, "Contrast": 1, "Vignette": 0}]})");
    quality.ColorGrading = true;
    EXPECT_THAT(SeenAt({2, 0, 0}), IsColor({0.3f, 0.3f, 0.3f}));
}

TEST_F(DrawingTest, ABodyIsDrawnBetweenItsSteps) {
    FramesPerSecond = 120;
    Picture();
    const auto body = Spawn(
        R"({"position": [-4, 0, 0], "components": [{"type": "RigidBody", "UseGravity": false, "Velocity": [120, 0, 0]}]})");
    Square({-4, 0, 0}, R"("_Color": "#FF0000")")->SetParent(body);

    // Two and a half steps of two units: halfway from the first step's end to the second's.
    RunFrames(5);
    EXPECT_THAT(body->Position(), IsNear({0, 0, 0}, 0.01f));
    EXPECT_THAT(SeenAt({-1, 0, 0}), IsColor(Red));
    EXPECT_THAT(SeenAt({}), IsColor(Blue));
}

TEST_F(DrawingTest, ALargeCopyBehindAnotherSurfaceIsDrawnAfterItInACallOfItsOwn) {
    // A small square to the left, and a copy eight times as large behind where a square of another colour may stand:
    // one call draws both copies when nothing stands between them; otherwise the far copy waits for what hides it.
    const auto near = Square({-3, 0, 0}, R"("_Color": "#FF0000")");
    const auto far = Square({1, 0, 8}, R"("_Color": "#FF0000")");
    far->SetLocalScale({8, 8, 1});
    const auto nearRenderer = near->GetComponent<MeshRenderer>(), farRenderer = far->GetComponent<MeshRenderer>();
    farRenderer->Mesh = nearRenderer->Mesh;
    farRenderer->Material = nearRenderer->Material;
    DrawStats& stats = Service<DrawStats>();
    const auto drawn = [&] {
        Picture();
        const int calls = stats.DrawCalls;
        stats.CountsFragments = true;
        Picture();
        stats.CountsFragments = false;
        return std::pair(calls, static_cast<double>(stats.Fragments) / static_cast<double>(stats.CoveredPixels));
    };
    const auto [alone, shadedAlone] = drawn();
    Square({1, 0, 3}, R"("_Color": "#00FF00")")->SetLocalScale({4, 4, 1});
    const auto [behind, shadedBehind] = drawn();
    EXPECT_EQ(behind, alone + 2);
    EXPECT_LT(shadedAlone, 1.02);
    EXPECT_LT(shadedBehind, 1.02);
}

TEST_F(DrawingTest, EqualMeshesShareCallsUnseenOnesCostNoneAndAFrameAllocatesNothing) {
    Spawn(
        R"({"children": [{"position": [-20, -2, 0], "row": {"count": 40, "step": [0, 0, 2]}, "children": [{"row": {"count": 25,
        "step": [2, 0, 0]}, "components": [{"type": "MeshRenderer", "Mesh": {"shape": "sphere"}}]}]}]})");
    Service<Quality>() = {};
    RenderTexture output(ScreenSize, TargetFormat::Color);
    DrawCameras(output);
    EXPECT_LT(Service<DrawStats>().DrawCalls, 50);
    EXPECT_GT(Service<DrawStats>().Triangles, 10000);
    const int objects = GlObject::LiveCount();
    DrawCameras(output);
    EXPECT_EQ(GlObject::LiveCount(), objects);
    EXPECT_EQ(CountAllocations([&] { DrawCameras(output); }), 0);

    Eye->SetPosition({0, 0, 200});
    DrawCameras(output);
    EXPECT_LT(Service<DrawStats>().Triangles, 10);
}

// The interface is laid out beside the drawing, once a frame: in the camera on screen, not one that draws into a
// texture before it, and with no camera at all.
TEST_F(DrawingTest, TheWorkBesideTheDrawingRunsOnceAfterTheOpaqueSurfacesOnScreen) {
    Square({}, R"("_Color": "#FF0000")");
    const auto second = Spawn(R"({"position": [100, 0, -5], "components": [{"type": "Camera", "Depth": -1}]})");
    second->GetComponent<Camera>()->Target = std::make_shared<RenderTexture>(PixelSize{32, 32});
    RenderTexture output(ScreenSize, TargetFormat::Color);
    std::vector<int> callsSoFar;
    const auto meanwhile = [&] { callsSoFar.push_back(Service<DrawStats>().DrawCalls); };
    DrawCameras(output, meanwhile);
    const int drawnBeforeTheSquare = [&] {
        Eye->SetEnabled(false);
        DrawCameras(output);
        Eye->SetEnabled(true);
        return Service<DrawStats>().DrawCalls;
    }();
    ASSERT_EQ(callsSoFar.size(), 1U);
    EXPECT_GT(callsSoFar[0], drawnBeforeTheSquare);

    callsSoFar.clear();
    Eye->SetEnabled(false);
    second->GetComponent<Camera>()->SetEnabled(false);
    DrawCameras(output, meanwhile);
    EXPECT_EQ(callsSoFar.size(), 1U);
}

TEST_F(DrawingTest, ALevelOfDetailGroupDrawsTheOneLevelThatItsSizeOnScreenPicks) {
    Service<Quality>() = {};
    // Three unit squares in one place, the finest red, then green, then white, and the group on their parent.
    const auto parent = Spawn("{}");
    List<Lod> levels;
    const std::array heights{0.6f, 0.3f, 0.1f};
    for (const auto& [height, color] :
         {std::pair{heights[0], "#FF0000"}, {heights[1], "#00FF00"}, {heights[2], "#FFFFFF"}}) {
        const auto square = Square({}, Format(R"("_Color": "{}")", color));
        square->SetParent(parent);
        levels.push_back(Lod{height, {Ref<Renderer>(square->GetComponent<MeshRenderer>())}});
    }
    const auto group = parent->AddComponent<LodGroup>();
    group->SetLods(levels);

    const auto triangles = [&] {
        RenderTexture output(ScreenSize, TargetFormat::Color);
        DrawCameras(output);
        return Service<DrawStats>().Triangles;
    };
    // The distance at which the square covers a share of the view's height.
    const auto distanceFor = [&](float share) {
        return 1 / (share * 2 * Tan(Eye->FieldOfView / 2 * DegreesToRadians));
    };
    Eye->SetPosition({0, 0, -distanceFor(0.01f)});
    const long long none = triangles();
    for (const auto& [share, bias, color] : {std::tuple{0.8f, 1.0f, Red},
                                             {0.45f, 1.0f, Green},
                                             {0.2f, 1.0f, Color{1, 1, 1}},
                                             {0.05f, 1.0f, Blue},
                                             {0.4f, 2.0f, Red},
                                             {0.12f, 0.5f, Blue}}) {
        Service<Quality>().LodBias = bias;
        Eye->SetPosition({0, 0, -distanceFor(share)});
        const long long drawn = triangles() - none;
        EXPECT_THAT(SeenAt({}), IsColor(color)) << share << " with a bias of " << bias;
        // Without the group each square is drawn by itself: three times as much.
        group->SetEnabled(false);
        const long long all = triangles() - none;
        group->SetEnabled(true);
        EXPECT_GT(all, 0);
        EXPECT_EQ(drawn * 3, color == Blue ? 0 : all) << share << " with a bias of " << bias;
    }
    Service<Quality>().LodBias = 2;
    EXPECT_EQ(group->LevelFor(0.3f), 0) << "the bias multiplies the share";
    EXPECT_EQ(group->LevelFor(0.29f), 1);
}

TEST_F(DrawingTest, DistantMeshesAreSimplifiedLargeOnesTooAndFogHidesMoreOfTheirDetail) {
    Service<Quality>().Shadows = false;
    const auto triangles = [&] {
        RenderTexture output(ScreenSize, TargetFormat::Color);
        DrawCameras(output);
        return Service<DrawStats>().Triangles;
    };
    // A field too large to simplify as a whole from within it: only the stretch in view is drawn.
    const auto field = Spawn(R"({"components": [{"type": "MeshRenderer",
        "Mesh": {"shape": "terrain", "size": [300, 300], "cell": 5, "noise": {"height": 0.5}}}]})");
    Eye->SetPosition({0, 3, -140});
    const int within = triangles();
    EXPECT_GT(within, 1000);
    Eye->Object().SetRotation(Euler(0, 180, 0));
    EXPECT_LT(triangles(), within / 4);
    Eye->SetPosition({0, 100, -700});
    Eye->Object().LookAt({});
    EXPECT_LT(triangles(), within / 4);
    Destroy(field);

    // A patch of rough ground that the fog half hides may stray four times as far.
    Spawn(R"({"position": [0, 0, 45], "components": [{"type": "MeshRenderer",
        "Mesh": {"shape": "terrain", "size": [40, 40], "cell": 1, "noise": {"height": 1, "size": 8}}}]})");
    Eye->SetPosition({0, 10, -5});
    Eye->Object().LookAt({0, 0, 45});
    const int clear = triangles();
    Spawn(R"({"components": [{"type": "Environment", "FogStart": 0, "FogEnd": 40}]})");
    const int fogged = triangles();
    EXPECT_LT(fogged, clear * 0.7);
    EXPECT_GT(fogged, 0);
}

TEST_F(DrawingTest, EveryPatternAndShaderCompilesAndMarksItsSurface) {
    Eye->Clear = ClearMode::Sky;
    Spawn(R"({"components": [{"type": "Environment", "Stars": 1}]})");
    std::vector<std::string> materials{R"("Shader": "Water")"};
    for (const std::string pattern : {"Planks", "Tiles", "Bricks", "Checker", "Grid", "Stripes", "Chevrons", "Plates",
                                      "Ripples", "Strata", "Snow", "Grass", "Cracks"}) {
        materials.push_back(R"("Mapping": "World", "_PatternColor": "#000000", "Pattern": ")" + pattern + "\"");
    }
    for (const std::string& material : materials) {
        const auto wall = Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad", "size": [20, 20]},
            "Material": {)" + material +
                                "}}]}");
        const Image picture = Picture();
        float darkest = 1, brightest = 0;
        for (int step = 0; step < ScreenSize.Height; ++step) {
            darkest = Min(darkest, picture.At(step, step).g);
            brightest = Max(brightest, picture.At(step, step).g);
        }
        EXPECT_GT(brightest - darkest, 0.05f) << material;
        DestroyImmediately(wall);
    }
}

} // namespace
} // namespace engine
