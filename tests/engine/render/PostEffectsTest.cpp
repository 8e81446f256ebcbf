/*
 * Draws small scenes and compares pixels, first for the effects that finish a camera's picture and
 * then for drawing into textures. Both fixtures spawn their scene on construction and hold the
 * camera in Eye. The effect tests change the shared Quality service or a component, draw again
 * with Picture and measure what moved. The texture tests mostly call Render or Blit on a
 * RenderTexture and read its pixels back. Two small components hook into a camera's drawing, one
 * to write nothing and one to start another drawing from within.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PassTimes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Quality.h"
#include "engine/render/Render.h"
#include "tests/support/DrawTest.h"
#include "tests/support/Program.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0};

/// Ground, a crate and the sun low ahead, seen under a sky.
class PostEffectsTest : public DrawTest {
public:
    PostEffectsTest() {
        Spawn(R"({"name": "Sun", "rotation": [12, 180, 0], "components": [{"type": "Light", "Type": "Directional"},
            {"type": "VolumetricLight"}]})");
        // The ground is 0.2 thick about y -1, so its top lies at -0.9, the height of the point
        // that the shadow test looks at.
        Spawn(R"({"position": [0, -1, 0], "components": [{"type": "MeshRenderer",
            "Mesh": {"shape": "box", "size": [40, 0.2, 40]}}]})");
        Spawn(R"({"position": [0.8, -0.4, 1], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box"}}]})");
    }

    /// The mean difference in red, green and blue between two pictures.
    static float Difference(const Image& a, const Image& b) {
        // Both pictures must have the same size, as the index runs over the bytes of the first
        // alone. Every fourth byte is alpha and is left out, so three quarters of the bytes count:
        // 16 bytes are four pixels and 12 colour values. Dividing by 255 brings the mean into 0 to
        // 1.
        long long total = 0;
        for (std::size_t index = 0; index < a.Bytes.size(); ++index) {
            if (index % 4 != 3) total += std::abs(a.Bytes[index] - b.Bytes[index]);
        }
        return static_cast<float>(total) / static_cast<float>(a.Bytes.size() * 3 / 4) / 255;
    }
    // The mean of red, green and blue over the whole picture, from 0 for black to 1 for white,
    // with alpha left out as in Difference.
    static float Brightness(const Image& picture) {
        long long total = 0;
        for (std::size_t index = 0; index < picture.Bytes.size(); ++index)
            total += index % 4 != 3 ? picture.Bytes[index] : 0;
        return static_cast<float>(total) / static_cast<float>(picture.Bytes.size() * 3 / 4) / 255;
    }

    // A member initializer runs before the constructor's body, so the camera is spawned before the
    // sun, the ground and the crate.
    Ref<Camera> Eye = Spawn(R"({"position": [0, 0.3, -5], "tag": "MainCamera", "components": [{"type": "Camera"}]})")
                          ->GetComponent<Camera>();
};

TEST_F(PostEffectsTest, EachEffectChangesThePictureAsItShouldAndOffLeavesItAsItWas) {
    struct Case {
        const char* Name;
        std::function<Ref<SceneObject>(Quality&)> TurnOn; ///< returns what it spawned, if anything
        int Sign;                                         ///< +1 brighter, -1 darker, 0 just other
    };
    // The inner lambda outlives this call inside the case, so it copies the pointer to the text,
    // which is a literal and stays valid; the Quality it is handed goes unused.
    const auto withComponent = [&](const char* object) { return [this, object](Quality&) { return Spawn(object); }; };
    const std::vector<Case> cases{
        {"occlusion 1",
         [](Quality& q) {
             q.AmbientOcclusion = 1;
             return Ref<SceneObject>();
         },
         -1},
        {"occlusion 2",
         [](Quality& q) {
             q.AmbientOcclusion = 2;
             return Ref<SceneObject>();
         },
         -1},
        {"occlusion 3",
         [](Quality& q) {
             q.AmbientOcclusion = 3;
             return Ref<SceneObject>();
         },
         -1},
        {"light shafts at a quarter",
         [](Quality& q) {
             q.VolumetricLight = VolumetricResolution::Quarter;
             return Ref<SceneObject>();
         },
         1},
        {"light shafts at a half",
         [](Quality& q) {
             q.VolumetricLight = VolumetricResolution::Half;
             return Ref<SceneObject>();
         },
         1},
        {"SMAA",
         [](Quality& q) {
             q.AntiAliasing = AntiAliasingMode::Smaa;
             return Ref<SceneObject>();
         },
         0},
        {"chromatic aberration",
         withComponent(R"({"components": [{"type": "PostProcessing", "ChromaticAberration": 1}]})"), 0},
        {"denser fog", withComponent(R"({"components": [{"type": "Environment", "FogDensity": 0.2, "FogStart": 0}]})"),
         0},
    };
    Quality& quality = Service<Quality>();
    // A copy, not a reference: it is what each case goes back to.
    const Quality plain = quality;
    const Image before = Picture();
    for (const Case& each : cases) {
        const Ref<SceneObject> spawned = each.TurnOn(quality);
        const Image after = Picture();
        // The change is checked by pixels first, since an effect may move many of them and leave
        // the mean brightness alone. Cases with sign 0 are judged by this check only.
        EXPECT_GT(Difference(before, after), 0.001f) << each.Name;
        if (each.Sign != 0) {
            EXPECT_EQ(Brightness(after) > Brightness(before), each.Sign > 0) << each.Name;
        }

        // The settings and the spawned object both go before the next picture. That picture must
        // equal the first one to the bit, which also keeps one case from leaking into the next, as
        // they all share the same picture from before.
        quality = plain;
        if (spawned) DestroyImmediately(spawned);
        EXPECT_EQ(Difference(before, Picture()), 0) << each.Name << " off";
    }
}

// Grading takes each pixel from the picture without it: the exposure and the vignette scale it, the saturation moves it
// from its grey, and the contrast from mid-grey. Each case gives the four values apart, so that one that took another's
// place would show.
TEST_F(PostEffectsTest, GradingTakesEachPixelByItsExposureVignetteSaturationAndContrast) {
    struct Case {
        float Exposure, Vignette, Saturation, Contrast;
    };
    const Case cases[]{{1.25f, 0.6f, 0.5f, 1.3f}, {0.8f, 0.3f, 1.4f, 0.9f}};
    // Drawn before grading is switched on, since the expected colours are worked out from these
    // pixels.
    const Image plain = Picture();
    const Vector2 size = plain.Size.AsVector();
    Service<Quality>().ColorGrading = true;
    for (const Case& each : cases) {
        // Doubled braces come out of Format as single ones, and the four empty pairs take the
        // values in the order of the arguments.
        const Ref<SceneObject> settings = Spawn(
            Format(R"({{"components": [{{"type": "PostProcessing", "Exposure": {}, "Vignette": {}, "Saturation": {},
                "Contrast": {}}}]}})",
                   each.Exposure, each.Vignette, each.Saturation, each.Contrast));
        const Image graded = Picture();
        for (int y = 0; y < plain.Size.Height; y += 7) {
            for (int x = 0; x < plain.Size.Width; x += 9) {
                // Measured at the pixel's middle, hence the added 0.5, and running from -0.5 to
                // 0.5 across the picture on both axes whatever its shape.
                const Vector2 fromCenter{(x + 0.5f) / size.x - 0.5f, (y + 0.5f) / size.y - 0.5f};
                // Comes to 1 in the very corner, where the dot product is 0.25 + 0.25, and to 0 in
                // the centre. It is squared below, so the vignette stays weak until far out: with
                // exposure 1.25 and vignette 0.6 a corner is scaled by 1.25 * 0.4 = 0.5, and the
                // middle of a side by 1.25 * 0.85 = 1.0625.
                const float corner = 2 * Dot(fromCenter, fromCenter);
                const Color scaled = plain.At(x, y) * (each.Exposure * (1 - each.Vignette * corner * corner));
                // Taken from the scaled colour, not the plain one. The weights add up to 1, so a
                // grey pixel is its own grey and saturation leaves it alone.
                const float grey = 0.3f * scaled.r + 0.59f * scaled.g + 0.11f * scaled.b;
                // Saturation comes before contrast, and the clamp comes last. With grey 0.6,
                // channel 0.8, saturation 0.5 and contrast 1.3, the channel moves to 0.7, then to
                // 0.2 * 1.3 + 0.5 = 0.76.
                const auto toned = [&](float channel) {
                    return Clamp01((grey + (channel - grey) * each.Saturation - 0.5f) * each.Contrast + 0.5f);
                };
                EXPECT_THAT(graded.At(x, y), IsColor({toned(scaled.r), toned(scaled.g), toned(scaled.b)}, 0.012f))
                    << x << ", " << y << " at exposure " << each.Exposure;
            }
        }
        // Removed before the next case spawns its own, so that one PostProcessing at a time sets
        // the grade.
        DestroyImmediately(settings);
    }
}

// SMAA redoes only the pixels along edges: elsewhere the picture is finished, glow and grading with it, to the bit as
// without it.
TEST_F(PostEffectsTest, SmaaChangesOnlyThePixelsAlongEdges) {
    Spawn(R"({"components": [{"type": "PostProcessing", "Saturation": 0.6, "Contrast": 1.3, "Vignette": 0.4}]})");
    Quality& quality = Service<Quality>();
    // Both are on for both pictures, so anti-aliasing is the one setting that differs between
    // them.
    quality.Bloom = quality.ColorGrading = true;
    const Image plain = Picture();
    quality.AntiAliasing = AntiAliasingMode::Smaa;
    const Image smoothed = Picture();
    // True if no channel within two pixels on either side differs from the middle by more than
    // 0.02. It is judged on the picture without SMAA and reads up to two pixels away, which is why
    // the loops below keep a margin of 2.
    const auto isFlatAround = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const Color a = plain.At(x, y), b = plain.At(x + dx, y + dy);
                if (Max(Abs(a.r - b.r), Max(Abs(a.g - b.g), Abs(a.b - b.b))) > 0.02f) return false;
            }
        }
        return true;
    };
    int flat = 0, moved = 0;
    for (int y = 2; y < plain.Size.Height - 2; ++y) {
        for (int x = 2; x < plain.Size.Width - 2; ++x) {
            const bool differs = plain.At(x, y) != smoothed.At(x, y);
            moved += differs;
            if (!isFlatAround(x, y)) continue;
            ++flat;
            EXPECT_FALSE(differs) << x << ", " << y;
        }
    }
    // Guards the check above from passing idly: without enough flat pixels it would have compared
    // next to nothing. The count of moved pixels likewise shows that SMAA ran at all.
    EXPECT_GT(flat, plain.Size.Width * plain.Size.Height / 4);
    EXPECT_GT(moved, 20);
}

// Shafts are the stage's to ask for: a sun without its air draws none, and costs no pass; nor does a sun behind the
// camera, which lights no ray.
TEST_F(PostEffectsTest, OnlyASunWithAirToLightDrawsShafts) {
    PassTimes& times = Service<PassTimes>();
    times.IsOn = true;
    const auto drawsShafts = [&] {
        return std::ranges::any_of(times.Frame(), [](const PassTimes::Figure& figure) {
            return figure.Pass == Name("light shafts");
        });
    };
    const Image before = Picture();
    Service<Quality>().VolumetricLight = VolumetricResolution::Half;
    // A new frame is begun before each picture whose passes are looked at, so that drawsShafts
    // does not find the shafts of an earlier one.
    times.BeginFrame();
    EXPECT_GT(Difference(before, Picture()), 0.001f);
    EXPECT_TRUE(drawsShafts());

    // The sun is turned by 180 degrees too, so the camera now looks the way the light goes and has
    // the sun at its back. The shafts are still asked for, yet the picture must match the one with
    // them off.
    Eye->Object().SetRotation(Euler(0, 180, 0));
    times.BeginFrame();
    const Image away = Picture();
    EXPECT_FALSE(drawsShafts());
    Service<Quality>().VolumetricLight = VolumetricResolution::Off;
    EXPECT_EQ(Difference(away, Picture()), 0);
    Eye->Object().SetRotation(Euler(0, 0, 0));

    Service<Quality>().VolumetricLight = VolumetricResolution::Half;
    // Only the air goes; the sun's Light stays, so the picture must match the first one exactly
    // although shafts are still asked for.
    DestroyImmediately(FindObject("Sun")->GetComponent<VolumetricLight>());
    times.BeginFrame();
    EXPECT_EQ(Difference(before, Picture()), 0);
    EXPECT_FALSE(drawsShafts());
    times.IsOn = false;
}

// A bare floor seen aslant, away from the box and the far edge, has no crease to shade, at any quality.
TEST_F(PostEffectsTest, OcclusionLeavesAFloorSeenAslantUnshaded) {
    Eye->Object().SetRotation(Euler(35, -70, 10));
    const Image plain = Picture();
    // The largest loss of green against the plain picture, over the middle half of the rows. It
    // starts from 0, so pixels that grew brighter do not count.
    const auto darkest = [&](const Image& picture) {
        float most = 0;
        for (int y = picture.Size.Height / 4; y < picture.Size.Height * 3 / 4; ++y) {
            for (int x = 0; x < picture.Size.Width; ++x) most = Max(most, plain.At(x, y).g - picture.At(x, y).g);
        }
        return most;
    };
    for (const int quality : {1, 2, 3}) {
        Service<Quality>().AmbientOcclusion = quality;
        EXPECT_LT(darkest(Picture()), 0.02f) << quality;
    }
}

// Beside the upper half of the crate's right edge the picture shows the ground some units behind it: nearer than the
// ground, the crate must not read as a crease there and darken it.
TEST_F(PostEffectsTest, OcclusionLeavesTheGroundFarBehindAnEdgeUnshaded) {
    const Image plain = Picture();
    // Two points on the crate's near right edge, one above the other, projected to find where that
    // edge falls in the picture. Viewport values run from 0 to 1 and are scaled by the picture's
    // size below.
    const Vector3 top = Eye->WorldToViewportPoint({1.3f, -0.1f, 0.5f}),
                  bottom = Eye->WorldToViewportPoint({1.3f, -0.5f, 0.5f});
    const Vector2 size = plain.Size.AsVector();
    const int edge = CeilToInt(top.x * size.x);
    for (const int quality : {1, 2, 3}) {
        Service<Quality>().AmbientOcclusion = quality;
        const Image shaded = Picture();
        float most = 0;
        for (int y = CeilToInt(bottom.y * size.y); y < FloorToInt(top.y * size.y); ++y) {
            // Seven columns just right of the edge, with the column at the edge itself skipped: if
            // the edge falls at 200.3, edge is 201 and columns 202 to 208 are read.
            for (int x = edge + 1; x < edge + 8; ++x) most = Max(most, plain.At(x, y).g - shaded.At(x, y).g);
        }
        EXPECT_LT(most, 0.02f) << quality;
    }
}

TEST_F(PostEffectsTest, MotionBlurSmearsOnlyWhenTheCameraHasMoved) {
    Service<Quality>().MotionBlur = true;
    // Drawn and dropped, so that the next picture has one before it from the same place and there
    // is no movement to smear.
    Picture();
    const Image still = Picture();
    Service<Quality>().MotionBlur = false;
    EXPECT_EQ(Difference(still, Picture()), 0);

    // Draws once at the starting place, then returns the picture after a step of 0.4 to the side.
    // It sets the blur and both positions itself, so the two calls below may run in either order.
    const auto moved = [&](bool blurred) {
        Service<Quality>().MotionBlur = blurred;
        Eye->SetPosition({0, 0.3f, -5});
        Picture();
        Eye->SetPosition({0.4f, 0.3f, -5});
        return Picture();
    };
    EXPECT_GT(Difference(moved(false), moved(true)), 0.001f);
}

TEST_F(PostEffectsTest, AFlareShowsWhileTheSunIsInViewAndUnhidden) {
    const Image before = Picture();
    // The high speed lets the flare fade in fully within the single frame that is run next.
    FindObject("Sun")->AddComponent<LensFlare>()->FadeSpeed = 1000;
    RunFrames(1);
    EXPECT_GT(Brightness(Picture()), Brightness(before) + 0.005f);
    // Hidden behind a wall before the camera.
    Spawn(R"({"position": [0, 0, -3], "components": [{"type": "MeshRenderer",
        "Mesh": {"shape": "quad", "size": [30, 30]}, "Material": {"Shader": "Unlit", "TwoSided": true}}]})");
    // The flare is still enabled here. Switching it off must then change no pixel at all, so a
    // hidden flare may not leave even a faint trace.
    const Image hidden = Picture();
    FindObject("Sun")->GetComponent<LensFlare>()->SetEnabled(false);
    EXPECT_EQ(Difference(hidden, Picture()), 0);
}

TEST_F(PostEffectsTest, AShadowIsAsDarkAsItsStrength) {
    const Vector3 shaded{0.8f, -0.9f, 0.2f};
    // Draws a new picture at each call and reads red at the pixel where the point on the ground
    // falls, so a change to the light shows in the next call.
    const auto seen = [&] {
        const Vector3 pixel = Eye->WorldToScreenPoint(shaded);
        return Picture().At(FloorToInt(pixel.x), FloorToInt(pixel.y)).r;
    };
    // Higher and turned a little, the sun throws the crate's shadow towards the camera, over the
    // point that is read.
    FindObject("Sun")->SetRotation(Euler(50, 160, 0));
    const float full = seen();
    FindObject("Sun")->GetComponent<Light>()->ShadowStrength = 0.5f;
    const float half = seen();
    FindObject("Sun")->GetComponent<Light>()->ShadowStrength = 0;
    const float none = seen();
    EXPECT_LT(full, half - 0.05f);
    EXPECT_LT(half, none - 0.05f);
}

/// Draws nothing at all.
class LeavesAlone : public Component {
public:
    // Takes the hook but writes to neither texture.
    void OnImageRendered(RenderTexture&, RenderTexture&) override {}
    static void Register(ClassTable<LeavesAlone>&) {}
};
ENGINE_REGISTER(LeavesAlone);

/// Counts the cameras that are about to draw its renderer, and draws one of its own into a texture meanwhile.
class DrawnNotice : public Component {
public:
    // Holds one entry per call, so a camera that draws twice is listed twice. The pointers are
    // only compared, not followed.
    std::vector<const Camera*> Seen;
    Ref<Camera> Inner;
    std::shared_ptr<RenderTexture> Texture = std::make_shared<RenderTexture>(PixelSize{16, 16});

    void OnWillRender(const Camera& camera) override {
        Seen.push_back(&camera);
        // The drawing below calls this method again for the inner camera. That call is recorded
        // above and then stops here, as exchange finds the flag set already; without it the
        // drawing would nest without end. With no inner camera the flag is not touched.
        if (!Inner || std::exchange(Inside, true)) return;
        Render(*Inner, *Texture);
        // Cleared so that the next camera to see the renderer sets off the inner drawing again.
        Inside = false;
    }
    bool Inside = false; ///< the inner camera sees the renderer too
    static void Register(ClassTable<DrawnNotice>&) {}
};
ENGINE_REGISTER(DrawnNotice);

/// Draws the square of `DrawingTest` into textures of several kinds.
class RenderTextureTest : public DrawTest {
public:
    RenderTextureTest() {
        // Turned by 30 degrees, the square has slanted edges, which cut through pixels and so give
        // multisampling something to blend.
        Spawn(R"({"rotation": [0, 0, 30], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad",
            "size": [2, 2]}, "Material": {"Shader": "Unlit", "_Color": "#FF0000"}}]})");
    }
    Ref<Camera> Eye = Spawn(R"({"position": [0, 0, -5], "components": [{"type": "Camera", "Clear": "Color"}]})")
                          ->GetComponent<Camera>();
};

TEST_F(RenderTextureTest, SamplesAreResolvedAndDepthOfEitherSizeIsRead) {
    // Copies the first channel of the texture it reads into red, green and blue; texelFetch takes
    // the texel as it is, without filtering.
    ExtraData.Write("shaders/ShowDepth.glsl",
                    "#include \"include/FullScreen.glsl\"\n#ifdef FRAGMENT\n"
                    "void main() { Result = vec4(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), "
                    "0).rrr, 1.0); }\n#endif\n");
    for (const int bits : {16, 24}) {
        for (const int samples : {1, 4}) {
            // The software renderer of the emulated Arm build crashes as it resolves the depth of a multisampled
            // target that has been drawn into; colour alone it resolves.
            if (samples > 1 && IsEmulated()) continue;
            RenderTexture target({64, 64}, TargetFormat::ColorAndDepth, bits, samples);
            Render(*Eye, target);
            const Image picture = target.ReadPixels();
            EXPECT_THAT(picture.At(32, 32), IsColor(Red));
            // Counts the pixels of one row that are neither red nor background. With one sample a
            // pixel is wholly one or the other, while with four the square may cover some samples
            // only, which gives a value in between.
            int blended = 0;
            for (int x = 0; x < 64; ++x) blended += picture.At(x, 40).r > 0.1f && picture.At(x, 40).r < 0.9f;
            EXPECT_EQ(blended > 0, samples > 1) << bits << " bits, " << samples << " samples";

            RenderTexture depth({64, 64}, TargetFormat::Color);
            Blit(target.Depth(), depth, Material("ShowDepth"));
            const Image depths = depth.ReadPixels();
            // The square in the middle lies nearer than the far plane, while the corner, where
            // nothing was drawn, keeps the farthest depth.
            EXPECT_LT(depths.At(32, 32).r, 0.99f);
            EXPECT_GT(depths.At(1, 1).r, 0.99f);
        }
    }
}

TEST_F(RenderTextureTest, ABlitRunsOneOrEveryPassAndAShaderTellsWhatItReads) {
    ExtraData.Write("shaders/TwoPasses.glsl", "// passes: 2\n#include \"include/FullScreen.glsl\"\n#ifdef FRAGMENT\n"
                                              "uniform float _Amount; // = 1\n"
                                              "void main() { Result = PASS == 0 ? vec4(_Amount, 0, 0, 1) : "
                                              "vec4(0, _Amount, 0, 1); }\n#endif\n");
    // Additive blending lets the passes add up: run together, as with -1, red and green make
    // yellow. The amount is not set here, so full colour also shows that the default of 1 in the
    // shader's comment is taken.
    Material material("TwoPasses", BlendMode::Additive);
    RenderTexture source({8, 8}, TargetFormat::Color), target({8, 8}, TargetFormat::Color);
    for (const auto& [pass, expected] : {std::pair{0, Red}, {1, Color{0, 1, 0}}, {-1, Color{1, 1, 0}}}) {
        // Needed before each round, since an additive pass keeps what is there: the red of pass 0
        // would turn the green of pass 1 yellow.
        target.Clear(Color::Black);
        Blit(source, target, material, pass);
        EXPECT_THAT(target.ReadPixels().At(4, 4), IsColor(expected)) << pass;
    }
    EXPECT_TRUE(HasProperty(material, "_Amount"));
    EXPECT_FALSE(HasProperty(material, "_Elsewhere"));
    EXPECT_FALSE(HasProperty(Material("NoSuchShader"), "_Amount"));
    TakeErrors();
}

TEST_F(RenderTextureTest, APassMayLeaveASecondPicture) {
    ExtraData.Write("shaders/TwoPictures.glsl", "#include \"include/FullScreen.glsl\"\n#ifdef FRAGMENT\n"
                                                "layout(location = 1) out vec4 Second;\n"
                                                "void main() { Result = vec4(1, 0, 0, 1); Second = vec4(0, 1, 0, 1); }\n"
                                                "#endif\n");
    const Material material("TwoPictures");
    RenderTexture source({8, 8}, TargetFormat::Color), target({8, 8}), first({8, 8}, TargetFormat::Color),
        second({8, 8}, TargetFormat::Color);
    // Black all round, so the red and green found later can come only from the shader.
    for (RenderTexture* each : {&source, &target, &first, &second}) each->Clear(Color::Black);
    Blit(source, target, first, material);
    EXPECT_THAT(target.ReadPixels().At(4, 4), IsColor(Red));
    EXPECT_THAT(first.ReadPixels().At(4, 4), IsColor({0, 1, 0}));
    // The same target with another second picture leaves the first one alone.
    first.Clear(Color::Black);
    Blit(source, target, second, material);
    EXPECT_THAT(second.ReadPixels().At(4, 4), IsColor({0, 1, 0}));
    EXPECT_THAT(first.ReadPixels().At(4, 4), IsColor(Color::Black));
    // Afterwards the target takes one picture again.
    Blit(source, target);
    // The source was cleared to black, so a plain blit must replace the red left by the passes
    // before.
    EXPECT_THAT(target.ReadPixels().At(4, 4), IsColor(Color::Black));
}

TEST_F(RenderTextureTest, ACopyOfTheSameSizeIsExactAndOfAnotherSizeIsScaled) {
    RenderTexture drawn({64, 64}), same({64, 64}, TargetFormat::Color), smaller({32, 32}, TargetFormat::Color);
    Render(*Eye, drawn);
    Blit(drawn, same);
    EXPECT_EQ(same.ReadPixels().Bytes, drawn.ReadPixels().Bytes);
    Blit(drawn, smaller);
    // The middle of the smaller picture matches the middle of the larger, (32, 32), and lies
    // within the square; (1, 1) is background in both.
    EXPECT_THAT(smaller.ReadPixels().At(16, 16), IsColor(Red));
    EXPECT_THAT(smaller.ReadPixels().At(1, 1), IsColor(drawn.ReadPixels().At(1, 1)));
}

TEST_F(RenderTextureTest, ARendererHearsOfEachCameraThatSeesItAndMayDrawAnotherMeanwhile) {
    const auto notice = FindComponent<MeshRenderer>()->Object().AddComponent<DrawnNotice>();
    const auto blind = Spawn(R"({"position": [0, 0, 5], "components": [{"type": "Camera", "Clear": "Color"}]})");
    // It stands on the far side of the square and cameras look along z, so it has to turn round to
    // see it.
    blind->Rotate({0, 180, 0});
    const auto aside = Spawn(R"({"position": [50, 0, -5], "components": [{"type": "Camera"}]})");
    notice->Inner = Spawn(R"({"position": [0, 0, -3], "components": [{"type": "Camera", "Clear": "Color"}]})")
                        ->GetComponent<Camera>();
    // Disabled, so that Picture does not draw it by itself and it draws only when the notice calls
    // Render.
    notice->Inner->SetEnabled(false);
    Picture();
    // The inner camera draws once for each of the two that see the renderer, and is told of it each time.
    EXPECT_THAT(notice->Seen, testing::UnorderedElementsAre(Eye.Get(), blind->GetComponent<Camera>().Get(),
                                                            notice->Inner.Get(), notice->Inner.Get()));
    EXPECT_THAT(notice->Texture->ReadPixels().At(8, 8), IsColor(Red));
    (void)aside;
}

TEST_F(RenderTextureTest, ALastImageHookThatDrawsNothingLeavesTheTargetAsItWas) {
    Eye->Object().AddComponent<LeavesAlone>();
    RenderTexture target({32, 32});
    // Green is neither the square's red nor black, so finding it afterwards shows that nothing was
    // drawn or copied over it.
    target.Clear(Color{0, 1, 0});
    Render(*Eye, target);
    EXPECT_THAT(target.ReadPixels().At(16, 16), IsColor({0, 1, 0}));
}

TEST_F(RenderTextureTest, AnObliqueNearPlaneHidesWhatLiesBeforeIt) {
    RenderTexture target({32, 32});
    Render(*Eye, target);
    EXPECT_THAT(target.ReadPixels().At(16, 16), IsColor(Red));
    // The square stands 5 units ahead: a plane at 6, facing away, keeps only what lies beyond it.
    for (const auto& [plane, seen] : {std::pair{Vector4{0, 0, 1, -6}, Color::Black}, {Vector4{0, 0, 1, -4}, Red}}) {
        // A point is kept where z + w is positive. The square at 5 gives -1 with w -6 and is cut
        // away, and 1 with w -4 and stays. The aspect of 1 fits the square target.
        Eye->ProjectionOverride = ObliqueProjection(Eye->ProjectionMatrix(1), plane);
        Render(*Eye, target);
        EXPECT_THAT(target.ReadPixels().At(16, 16), IsColor(seen)) << plane.w;
    }
}

} // namespace
} // namespace engine
