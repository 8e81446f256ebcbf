/*
 * Scenes are drawn to a picture and judged by its pixels, since the effect of a number given to a
 * material shows nowhere else. One test measures how much of the view the sand covers while its
 * mask falls; the other picks the colour at one spot while a zoom changes scale and distance. A
 * frame has to run between setting a number and reading the picture.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/widgets/Zoom.h"
#include "tests/support/DrawTest.h"

// What the components that feed numbers to a material make it show.

namespace game {
namespace {

// The camera in the sand test clears to this same colour. If the two differed, Covered would count
// the empty background as covered.
constexpr Color Backdrop{0, 0, 1};

class DrivenMaterialsTest : public DrawTest {
public:
    /// Of the picture, how much shows something other than the backdrop.
    float Covered() {
        const Image picture = Picture();
        int covered = 0;
        for (int y = 0; y < picture.Size.Height; ++y) {
            for (int x = 0; x < picture.Size.Width; ++x) {
                const Color seen = picture.At(x, y);
                // The comparison adds 1 or 0. Red against the blue backdrop differs by 1 + 0 + 1 =
                // 2 and counts; a blue of 0.95 differs by 0.05 and doesn't, which leaves room for
                // rounding.
                covered += Abs(seen.r - Backdrop.r) + Abs(seen.g - Backdrop.g) + Abs(seen.b - Backdrop.b) > 0.1f;
            }
        }
        return static_cast<float>(covered) / static_cast<float>(picture.Size.Width * picture.Size.Height);
    }

    /// The colour at a share of the picture's width, halfway up.
    Color SeenAcross(float share) {
        // The share must stay below 1, because 1 would name the column after the last.
        const Image picture = Picture();
        return picture.At(FloorToInt(share * static_cast<float>(picture.Size.Width)), picture.Size.Height / 2);
    }
};

TEST_F(DrivenMaterialsTest, RisingSandSettlesAwayAsItsMaskFalls) {
    LoadObjects(R"([
        {"name": "Camera", "tag": "MainCamera", "position": [0, 14, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "Clear": "Color", "Background": "#0000FF", "FieldOfView": 60}]},
        {"template": "Stages/Desert/Kit/PillarSand", "name": "Sand"}])");
    const auto sand = The<MeshRenderer>("Sand");
    sand->SetEnabled(true);
    const auto coverAt = [&](float mask) {
        sand->Properties().SetFloat("_MaskInt", mask);
        RunFrames(1);
        return Covered();
    };
    const float whole = coverAt(2);
    EXPECT_GT(whole, 0.3f) << "the heap fills much of the view";
    // Coverage is compared with that of the full heap rather than with fixed shares, so the limits
    // hold if the heap or the view changes a little.
    const float half = coverAt(1);
    EXPECT_GT(half, whole * 0.15f);
    EXPECT_LT(half, whole * 0.85f);
    EXPECT_LT(coverAt(0.3f), half * 0.5f);
    EXPECT_EQ(coverAt(0), 0);
}

TEST_F(DrivenMaterialsTest, AZoomingPictureShowsAScaledAndTravellingWindowOntoItsTexture) {
    // Four upright stripes: red, green, blue and white, left to right.
    ExtraData.Write("resources/Stripes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16">
        <rect x="0" width="16" height="16" fill="#FF0000"/><rect x="16" width="16" height="16" fill="#00FF00"/>
        <rect x="32" width="16" height="16" fill="#0000FF"/><rect x="48" width="16" height="16" fill="#FFFFFF"/></svg>)");
    // An orthographic size of 1 makes the view 2 units high, the same as the quad.
    LoadObjects(R"([
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
          {"type": "Camera", "Clear": "Color", "Background": "#000000", "Orthographic": true, "OrthographicSize": 1}]},
        {"name": "Picture", "components": [
          {"type": "MeshRenderer", "Mesh": {"shape": "quad", "size": [2.67, 2]},
           "Material": {"Shader": "Unlit", "Keywords": ["ZOOM"], "_MainTex": "Stripes"}},
          {"type": "Zoom", "scale": 1}]}])");
    const auto zoom = FindObject("Picture")->GetComponent<Zoom>();
    struct Case {
        float Scale, Distance;
        Color AtLeftEighth;
    };
    // The spot looked at is 0.125 across, in the red stripe. Scale 4 pulls it toward the middle,
    // to 0.5 - 0.375 / 4, about 0.41, which is green. Distance is added: 0.5 leads to 0.625, blue,
    // and 1.25 leads to 1.375, which wraps round to 0.375, green again.
    for (const auto& [scale, distance, seen] :
         {Case{1, 0, {1, 0, 0}}, Case{4, 0, {0, 1, 0}}, Case{1, 0.5f, {0, 0, 1}}, Case{1, 1.25f, {0, 1, 0}}}) {
        zoom->scale = scale;
        zoom->distance = distance;
        RunFrames(1);
        EXPECT_THAT(SeenAcross(0.125f), IsColor(seen, 0.1f)) << scale << ", " << distance;
    }
}

} // namespace
} // namespace game
