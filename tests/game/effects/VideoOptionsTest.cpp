/*
 * Draws a small stage under chosen video options and compares the pictures by their colour bytes,
 * to show that an option changes the picture or leaves it alone. PictureWith relaunches and resets
 * the options before each picture, and Difference boils two pictures down to one number. Most
 * tests ask only whether that number is zero, which means something only if equal options draw
 * equal pictures, so the first test checks that before it relies on it. The frame cap test draws
 * nothing and reads the world's target rate instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "game/core/options/Settings.h"
#include "game/effects/camera/RadialBlur.h"
#include "game/effects/glow/GlowPasses.h"
#include "game/effects/water/Reflections.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// A stage in small: patterned ground, crates near and far, a glowing hoop, a pool that mirrors, the sun low ahead;
/// and a camera with every image effect that the options switch.
constexpr std::string_view Stage = R"([
    {"name": "Sun", "rotation": [14, 200, 0], "components": [{"type": "Light", "Type": "Directional"}, {"type": "VolumetricLight"}]},
    {"name": "Sky", "components": [{"type": "Environment", "FogStart": 50, "FogEnd": 2000}]},
    {"name": "Ground", "position": [0, -0.1, 0], "components": [{"type": "MeshRenderer",
      "Mesh": {"shape": "box", "size": [3000, 0.2, 3000]},
      "Material": {"Pattern": "Tiles", "Mapping": "World", "_PatternColor": "#000000"}}]},
    {"name": "Pool", "layer": "Water", "position": [-3, 0.02, 6], "components": [
      {"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [5, 0.02, 5]},
       "Material": {"_Color": "#404040", "_ReflectionInt": 1}},
      {"type": "ReflectionArea", "size": [5, 4, 5]}, {"type": "SurfaceReflectionArea"}]},
    {"name": "Crate", "position": [1.5, 0.5, 4], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box"}}]},
    {"name": "Post", "position": [-3, 1, 6], "components": [{"type": "MeshRenderer",
      "Mesh": {"shape": "box", "size": [0.5, 2, 0.5]}, "Material": {"_Color": "#FF2020"}}]},
    {"name": "Hoop", "position": [0.5, 1.2, 3], "components": [{"type": "MeshRenderer",
      "Mesh": {"shape": "torus", "radius": 0.4, "tube": 0.1, "rotation": [90, 0, 0]},
      "Material": {"_Glow": 1}, "Properties": {"_GlowOutline": "#FFC020"}}]},
    {"name": "Far", "children": [
      {"position": [-40, 20, 200], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [40, 40, 4]}}]},
      {"position": [0, 30, 400], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [60, 60, 4]}}]},
      {"position": [60, 40, 600], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [80, 80, 4]}}]},
      {"position": [-90, 60, 1000], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [120, 120, 4]}}]}]},
    {"name": "Shadows", "children": [
      {"position": [4, 1, 30], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [2, 2, 2]}}]},
      {"position": [8, 1, 70], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [4, 2, 4]}}]},
      {"position": [14, 1, 120], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [8, 2, 8]}}]},
      {"position": [20, 1, 190], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [12, 2, 12]}}]}]},
    {"name": "Lens", "tag": "MainCamera", "position": [0, 1.6, -2], "rotation": [8, 0, 0], "components": [
      {"type": "Camera", "NearClip": 0.2, "FarClip": 1500}, {"type": "SplashSmoke", "material": {"Shader": "Lens/SplashSmoke"}},
      {"type": "GlowComposite"}, {"type": "RadialBlur"}],
     "children": [{"name": "Glow", "components": [{"type": "Camera", "NearClip": 0.2, "FarClip": 300, "Depth": -1,
       "Clear": "Color", "Background": [0, 0, 0, 0], "DrawShadows": false}, {"type": "GlowPrePass"}]}]},
    {"name": "Decalog", "components": [{"type": "Decalog"}]}])";

class VideoOptionsTest : public DrawTest {
public:
    /// The picture of the stage, built anew under these options, after the camera has moved a little.
    Image PictureWith(int Settings::GameSettings::*option, int value, std::string_view objects = Stage) {
        // The order matters: the options are complete before SetGlobalSettings applies them, and
        // the stage loads after that. SetLocalSettings comes last, when the stage's camera, lights
        // and effects exist.
        Relaunch();
        Service<Screen>().Window = ScreenSize;
        // Assigning a whole new value puts the options that aren't named here back to their
        // defaults, so nothing set for an earlier picture shows in this one. The option under test
        // is written afterwards; the other way round, this reset would wipe it out.
        Settings::Options() = {.Resolution = 0};
        Settings::Options().*option = value;
        Settings::Instance()->SetGlobalSettings();
        LoadObjects(objects);
        Settings::Instance()->SetLocalSettings();
        RunFrames(2);
        // The result is dropped on purpose. It draws the stage from x = 0 before the lens moves to
        // x = 0.15, so an effect that compares a frame with the one before has a movement to show.
        Picture();
        FindObject("Lens")->SetPosition({0.15f, 1.6f, -2});
        RunFrames(1);
        return Picture();
    }

    // The mean difference of the colour bytes as a share of the full range: 0 for equal colours, 1
    // for black against white. Pictures of different sizes can't be compared byte by byte and
    // count as 1. For two pictures of one pixel whose reds differ by 51, it is 51 / 3 / 255, about
    // 0.067.
    static float Difference(const Image& a, const Image& b) {
        if (a.Size != b.Size) return 1;
        long long total = 0;
        for (std::size_t index = 0; index < a.Bytes.size(); ++index) {
            // The fourth byte of a pixel is its alpha and is passed over, so pictures that differ
            // only there count as equal. The 3 / 4 in the divisor leaves the same bytes out of the
            // count.
            if (index % 4 != 3) total += std::abs(a.Bytes[index] - b.Bytes[index]);
        }
        return static_cast<float>(total) / static_cast<float>(a.Bytes.size() * 3 / 4) / 255;
    }
};

TEST_F(VideoOptionsTest, EveryValueOfEveryVideoOptionChangesThePicture) {
    using S = Settings::GameSettings;
    // Key only labels a failure. Values is how many values the option is tried with, counted from
    // 0, so a 4 draws the values 0 to 3.
    struct Row {
        const char* Key;
        int S::*Option;
        int Values;
    };
    // An option that gains a value is tested with it only once its count here is raised. VSync has
    // no row, since it is checked by the frame rate in TheFrameCapFollowsItsOption.
    const std::array rows{Row{"Ref", &S::Reflections, 4},
                          Row{"DrawDistance", &S::DrawDistance, 5},
                          Row{"TextureQuality", &S::TextureQuality, 4},
                          Row{"AA", &S::AntiAliasing, 3},
                          Row{"AF", &S::AnisotropicFiltering, 3},
                          Row{"ColorGrading", &S::ColorGrading, 2},
                          Row{"CamLensFX", &S::CameraLensFX, 2},
                          Row{"BlurFX", &S::BlurFX, 3},
                          Row{"Bloom", &S::Bloom, 2},
                          Row{"Outlines", &S::Outlines, 2},
                          Row{"VolumeLight", &S::VolumetricLights, 3},
                          Row{"SSAO", &S::SSAO, 4},
                          Row{"ShadQuality", &S::ShadowQuality, 5},
                          Row{"ShadDist", &S::ShadowDistance, 5},
                          Row{"ShadCascade", &S::ShadowCascades, 3},
                          Row{"Res", &S::Resolution, 5}};
    // The same options give the same picture, so that any difference is the option's.
    EXPECT_EQ(Difference(PictureWith(&S::Reflections, 0), PictureWith(&S::Reflections, 0)), 0);
    for (const Row& row : rows) {
        std::vector<Image> pictures;
        for (int value = 0; value < row.Values; ++value) pictures.push_back(PictureWith(row.Option, value));
        // Neighbours are compared, so a row of 4 values makes three checks: 0 with 1, 1 with 2 and
        // 2 with 3. Values further apart, such as 0 and 2, could look alike without a failure
        // here. One colour byte that differs anywhere is enough to pass.
        for (int value = 1; value < row.Values; ++value) {
            EXPECT_GT(
                Difference(pictures[static_cast<std::size_t>(value - 1)], pictures[static_cast<std::size_t>(value)]), 0)
                << row.Key << " " << value - 1 << " and " << value;
        }
    }
}

// Cuts the effect components out of the stage's text and expects the bare stage to draw the same
// colours as the full one with those effects at 0.
TEST_F(VideoOptionsTest, AtZeroTheSwitchedEffectsLeaveThePictureAsIfTheyWereNotThere) {
    // Reflections, lens effects, speed blur and outlines all start at 0.
    const Image off = PictureWith(&Settings::GameSettings::Reflections, 0);
    std::string bare(Stage);
    // The search is literal, so each piece must match Stage to the character, line breaks and
    // indents included; whoever edits those parts of Stage must edit them here too. Each piece
    // begins with the comma before it, so the text left behind is still a valid list.
    for (const std::string_view effect : {R"(,
      {"type": "ReflectionArea", "size": [5, 4, 5]}, {"type": "SurfaceReflectionArea"})",
                                          R"(, {"type": "SplashSmoke", "material": {"Shader": "Lens/SplashSmoke"}},
      {"type": "GlowComposite"}, {"type": "RadialBlur"})",
                                          R"(,
     "children": [{"name": "Glow", "components": [{"type": "Camera", "NearClip": 0.2, "FarClip": 300, "Depth": -1,
       "Clear": "Color", "Background": [0, 0, 0, 0], "DrawShadows": false}, {"type": "GlowPrePass"}]}])"}) {
        const std::size_t at = bare.find(effect);
        // For a piece that isn't found, find returns npos, and erase would throw std::out_of_range
        // on it. The assert ends the test first and prints the piece.
        ASSERT_NE(at, std::string::npos) << effect;
        bare.erase(at, effect.size());
    }
    // The pool keeps its mirroring material, and the sun's VolumetricLight and the Decalog stay in
    // both stages, so this comparison says nothing about those.
    EXPECT_EQ(Difference(off, PictureWith(&Settings::GameSettings::Reflections, 0, bare)), 0);
}

TEST_F(VideoOptionsTest, TheFrameCapFollowsItsOption) {
    // Each step halves the cap: 120, 60, 30. There is no relaunch between the values, so
    // SetLocalSettings must carry a changed option into a world that is already running.
    for (const auto& [value, cap] : {std::pair{0, 120}, {1, 60}, {2, 30}}) {
        Settings::Options().VSync = value;
        Settings::Instance()->SetLocalSettings();
        EXPECT_EQ(TheWorld->TargetFrameRate, cap);
    }
}

// The glow camera draws only what glows, against the depth of the scene when the composite gets it, and the whole
// scene in black when a lens effect before the composite has taken the depth away; either way a nearer wall hides
// the hoop's glow.
TEST_F(VideoOptionsTest, ANearerSurfaceHidesTheGlowBehindIt) {
    using S = Settings::GameSettings;
    // The text starts with a comma and ends with the list's closing bracket because it takes the
    // place of the stage's last bracket. The wall stands at z = 1, between the lens at z = -2 and
    // the hoop at z = 3, and is wide enough to cover the hoop and all round it.
    const std::string wall = R"(,
    {"name": "Wall", "position": [0, 1.5, 1], "components": [{"type": "MeshRenderer",
      "Mesh": {"shape": "box", "size": [60, 60, 0.2]}}]}])";
    for (const bool overlaid : {false, true}) {
        std::string open(Stage);
        if (overlaid) {
            const std::string_view composite = R"({"type": "GlowComposite"})";
            // The overlay goes in ahead of the composite with a trailing comma of its own, so it
            // comes earlier in the lens's component list, which is the order the second case
            // needs.
            open.insert(open.find(composite), R"({"type": "LensOverlay", "Material": {"Shader": "Lens/Heat"}}, )");
        }
        // In the open stage the outlines must show, or the zero asked for behind the wall would
        // prove nothing.
        EXPECT_GT(Difference(PictureWith(&S::Outlines, 0, open), PictureWith(&S::Outlines, 1, open)), 0) << overlaid;
        std::string walled = open;
        // The text holds many closing brackets; rfind picks the last, which ends the list of
        // objects.
        walled.replace(walled.rfind(']'), 1, wall);
        EXPECT_EQ(Difference(PictureWith(&S::Outlines, 0, walled), PictureWith(&S::Outlines, 1, walled)), 0)
            << overlaid;
    }
}

TEST_F(VideoOptionsTest, AGlowCompositeWithoutItsPrePassAddsNothing) {
    const Image plain = PictureWith(&Settings::GameSettings::Outlines, 0);
    // With Outlines at 0 the glow camera can't be found, so the composite has no pre-pass to take
    // a glow from.
    EXPECT_FALSE(FindObject("Glow"));
    // The composite is switched on by hand, with no relaunch and no frame run before the second
    // picture, so it is the one thing that has changed between the two.
    The<GlowComposite>()->SetEnabled(true);
    EXPECT_EQ(Difference(plain, Picture()), 0);
}

} // namespace
} // namespace game
