/*
 * Draws canvases into an off-screen texture and checks the pixels that come back. A test describes
 * its objects in JSON, Show loads and draws them, and WhereIs finds the box of one colour, so that
 * places and sizes can be compared. Frame draws the same objects again, which the tests use for
 * errors that must not repeat and for films that move on. Pixel rows count from the bottom, so a
 * high y is near the top of the picture.
 */
#include "engine/canvas/DrawFrame.h"
#include "engine/canvas/VideoPlayer.h"
#include "engine/render/Render.h"
#include "tests/support/Allocations.h"
#include "tests/support/DrawTest.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// The box around the pixels of that colour.
Bounds WhereIs(const Image& picture, Color color) {
    const auto matches = IsColor(color, 0.1f);
    // Starts empty and stays so if no pixel matches; callers check IsEmpty before they compare
    // edges.
    Bounds box;
    for (int y = 0; y < picture.Size.Height; ++y) {
        for (int x = 0; x < picture.Size.Width; ++x) {
            // Holds pixel indices, both ends included: a block 20 pixels wide at the left edge
            // gives 0 to 19, and Size() gives 19.
            if (matches.Matches(picture.At(x, y))) box.Include(Vector3(x, y, 0));
        }
    }
    return box;
}

// Supplies the sprite "Flag", blue with a yellow 4 by 4 square at its top left, so that a flip or
// a stretch shows.
class CanvasDrawingTest : public DrawTest {
public:
    CanvasDrawingTest() {
        // The list gives text its sprites by index: "Flag" is the first, which <sprite=0> names.
        ExtraData.Write("settings/text.json", R"({"sprites": ["Flag"]})");
        ExtraData.Write("resources/Flag.svg", R"(<svg width="20" height="20">
            <rect width="20" height="20" fill="#0000FF"/><rect width="4" height="4" fill="#FFFF00"/></svg>)");
    }

    /// One canvas unit is one pixel.
    Image Show(std::string_view children) {
        // Doubled braces come out of Format as single ones; the lone pair takes the children,
        // which may be empty.
        LoadObjects(Format(R"([{{"components": [{{"type": "Canvas", "ReferenceSize": [160, 120]}}],
            "children": [{}]}}])",
                           children));
        return Frame();
    }
    Image ShowOne(std::string_view component) { return Show(Format(R"({{"components": [{}]}})", component)); }

    // Draws without running the world, so time does not move between two calls.
    Image Frame() {
        DrawFrame(Output);
        return Output.ReadPixels();
    }

    RenderTexture Output{ScreenSize, TargetFormat::Color};
};

TEST_F(CanvasDrawingTest, TagsColourTextAndPutSpritesIntoIt) {
    const Image picture = ShowOne(R"({"type": "CanvasText", "FontSize": 40,
        "Text": "<color=#FF0000>H<color=#00FF00>I</color></color><sprite=0>H"})");
    const Bounds red = WhereIs(picture, Red), green = WhereIs(picture, Green), sprite = WhereIs(picture, Blue),
                 plain = WhereIs(picture, Color::White);
    for (const Bounds& part : {red, green, sprite, plain}) {
        ASSERT_FALSE(part.IsEmpty());
        // The picture is 120 high, so text centred on the canvas has its middle at 60. The flag's
        // yellow corner does not shift the blue box, since blue still reaches all four sides.
        EXPECT_NEAR(part.Center().y, 60, 1.5f);
    }
    EXPECT_LT(red.High.x, green.Low.x);
    EXPECT_LT(green.High.x, sprite.Low.x);
    EXPECT_LT(sprite.High.x, plain.Low.x);
    // The whole line is centred at 160 / 2 = 80, sprite included, and not just its letters.
    EXPECT_NEAR((red.Low.x + plain.High.x) / 2, 80, 2);
}

TEST_F(CanvasDrawingTest, TextIsSharpAtAnySize) {
    for (const int size : {24, 400}) {
        const Image picture = ShowOne(Format(R"({{"type": "CanvasText", "Text": "I", "FontSize": {}}})", size));
        int blurred = 0;
        // Counts the partly lit pixels along the row that crosses the letter's stem. A sharp stem
        // has at most one at either edge, whatever the font size.
        for (int x = 0; x < ScreenSize.Width; ++x) blurred += picture.At(x, 60).r > 0 && picture.At(x, 60).r < 1;
        EXPECT_EQ(picture.At(80, 60), Color::White) << size;
        EXPECT_LE(blurred, 2) << size;
    }
}

TEST_F(CanvasDrawingTest, TextWrapsOrShrinksToStayInItsRectangle) {
    // The fields follow a comma in the JSON, so each case has to pass at least one; the wrapped
    // case passes a line spacing.
    const auto extent = [&](std::string_view fields) {
        return WhereIs(ShowOne(Format(R"({{"type": "CanvasText", "Size": [60, 100], "FontSize": 30,
            "Text": "HH HH HH", {}}})",
                                      fields)),
                       Color::White)
            .Size();
    };
    const Vector3 free = extent(R"("Wrap": false)"), wrapped = extent(R"("LineSpacing": 1)"),
                  shrunk = extent(R"("Wrap": false, "Shrink": true)");
    EXPECT_GT(free.x, 100);
    EXPECT_LT(wrapped.x, 60);
    // Wrapping gives three lines of "HH", two more than the free text, and each adds the font size
    // of 30 at a spacing of 1.
    EXPECT_NEAR(wrapped.y, free.y + 2 * 30, 1);
    // Between 50 and 60: the text must fit the width of 60 and yet use most of it.
    EXPECT_NEAR(shrunk.x, 55, 5);
    EXPECT_LT(shrunk.y, free.y);
}

TEST_F(CanvasDrawingTest, AFillShowsItsShareFromItsStart) {
    // The 80 by 80 image sits in the middle, over x 40 to 119 and y 20 to 99. A quarter is a strip
    // of 20 pixels, such as 40 to 59 from the left, or for the two turning fills one quadrant
    // beside the top centre.
    const std::tuple<const char*, Vector3, Vector3> cases[]{
        {"Left", {40, 20, 0}, {59, 99, 0}},       {"Right", {100, 20, 0}, {119, 99, 0}},
        {"Bottom", {40, 20, 0}, {119, 39, 0}},    {"Top", {40, 80, 0}, {119, 99, 0}},
        {"Clockwise", {80, 60, 0}, {119, 99, 0}}, {"CounterClockwise", {40, 60, 0}, {79, 99, 0}}};
    for (const auto& [start, low, high] : cases) {
        const Bounds shown = WhereIs(ShowOne(Format(R"({{"type": "CanvasImage", "Size": [80, 80], "Tint": "#FF0000",
            "FillAmount": 0.25, "FillFrom": "{}"}})",
                                                    start)),
                                     Red);
        EXPECT_THAT(shown.Low, IsNear(low)) << start;
        EXPECT_THAT(shown.High, IsNear(high)) << start;
    }
}

TEST_F(CanvasDrawingTest, ASlicedSpriteKeepsItsCornerUprightAndUnstretched) {
    const Image picture = ShowOne(R"({"type": "CanvasImage", "Anchor": "Fill", "Sprite": "Flag", "Slice": 6})");
    const Bounds corner = WhereIs(picture, {1, 1, 0});
    // The yellow square lies within the slice of 6 and so keeps its 4 pixels at the top left, y
    // 116 to 119. Stretched with the whole sprite it would be 160 * 4 / 20 = 32 wide.
    EXPECT_THAT(corner.Low, IsNear({0, 116, 0}));
    EXPECT_THAT(corner.High, IsNear({3, 119, 0}));
    EXPECT_THAT(picture.At(159, 0), IsColor(Blue));
}

TEST_F(CanvasDrawingTest, AMirroredParentClipsAndFadesItsChildren) {
    const Image picture = Show(R"({"scale": [-1, 1, 1], "components": [{"type": "CanvasGroup", "Alpha": 0.5},
        {"type": "CanvasRect", "Size": [40, 20], "Pivot": [0, 0], "ClipsChildren": true}],
        "children": [{"components": [{"type": "CanvasImage", "Size": [500, 500], "Tint": "#00FF00"}]}]})");
    // Half of full green over black, from the group's alpha.
    const Bounds shown = WhereIs(picture, {0, 0.5f, 0});
    // With its pivot at the centre (80, 60), the 40 by 20 rectangle would cover x 80 to 119. The
    // mirroring turns it to 40 to 79, and the child of 500 by 500 is cut to that.
    EXPECT_THAT(shown.Low, IsNear({40, 60, 0}));
    EXPECT_THAT(shown.High, IsNear({79, 79, 0}));
}

TEST_F(CanvasDrawingTest, AMixedInterfaceIsOneDrawCallAndAllocatesNothing) {
    // An empty canvas gives the number of draw calls to compare with. It must be read before the
    // next Show, which draws again.
    Show("");
    const int bare = Service<DrawStats>().DrawCalls;
    Show(R"({"row": {"count": 20, "step": [1, 1, 0]}, "components": [
        {"type": "CanvasImage", "Size": [50, 50], "Radius": 9, "Border": 2}, {"type": "CanvasImage", "Sprite": "Flag"},
        {"type": "CanvasText", "Text": "Press <sprite=0> to <color=#FF0000>jump</color>", "Outline": 2}]})");
    // Show has already drawn this interface once, so what is counted is a repeated frame.
    EXPECT_EQ(CountAllocations([&] { DrawFrame(Output); }), 0);
    EXPECT_EQ(Service<DrawStats>().DrawCalls, bare + 1);
}

TEST_F(CanvasDrawingTest, ABrokenSpriteIsLoggedOnce) {
    ExtraData.Write("resources/Torn.svg", "no drawing");
    ShowOne(R"({"type": "CanvasImage", "Anchor": "Fill", "Sprite": "Torn"})");
    // A second drawing after the one in ShowOne: the sprite still shows nothing, and the single
    // error below proves that it was not reported again.
    EXPECT_EQ(Frame().At(80, 60), Color::Black);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Torn.svg")));
}

TEST_F(CanvasDrawingTest, APngSpriteIsDrawnUprightAndABrokenOneIsLoggedOnce) {
    // Red below, green above: the file keeps its top row first.
    Image picture({20, 20}, Red);
    const Image green({20, 10}, Green);
    // Image keeps its bottom row first, so the second half of the bytes is the upper half of the
    // picture. The green image has exactly half the rows and fills it.
    std::copy(green.Bytes.begin(), green.Bytes.end(), picture.Bytes.begin() + std::ssize(picture.Bytes) / 2);
    std::filesystem::create_directories(ExtraData.Path / "resources");
    picture.SavePng(ExtraData.Path / "resources/Halves.png");
    const Image shown = ShowOne(R"({"type": "CanvasImage", "Anchor": "Fill", "Sprite": "Halves"})");
    EXPECT_EQ(shown.At(80, 20), Red);
    EXPECT_EQ(shown.At(80, 100), Green);

    // Drawn twice like the torn SVG, by ShowOne and by Frame, for one error in all.
    ExtraData.Write("resources/Torn.png", "no picture");
    EXPECT_EQ(ShowOne(R"({"type": "CanvasImage", "Anchor": "Fill", "Sprite": "Torn"})").At(80, 60), Color::Black);
    EXPECT_EQ(Frame().At(80, 60), Color::Black);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Torn.png")));
}

TEST_F(CanvasDrawingTest, ASignReadsFromTheFrontAndIsHiddenByWhatStandsBeforeIt) {
    LoadObjects(R"([{"components": [{"type": "Camera", "Clear": "Color"}]},
        {"position": [0, 0, 5], "scale": 0.04, "components": [{"type": "Canvas", "WorldSpace": true, "Size": [200, 99]},
          {"type": "CanvasText", "FontSize": 90, "Text": "<color=#FF0000>H</color><color=#00FF00>H</color>"}]}])");
    const Bounds red = WhereIs(Frame(), Red), green = WhereIs(Frame(), Green);
    // The comparison below says nothing about empty boxes, so the test stops here if a letter is
    // missing.
    ASSERT_FALSE(red.IsEmpty() || green.IsEmpty());
    EXPECT_LT(red.High.x, green.Low.x);

    // The box covers x -2 to 0 at z 3, between the camera and the sign at z 5. It hides the left
    // letter and leaves the right one in view.
    Spawn(R"({"position": [-1, 0, 3], "components": [
        {"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [2, 3, 0.1]}}]})");
    EXPECT_TRUE(WhereIs(Frame(), Red).IsEmpty());
    EXPECT_FALSE(WhereIs(Frame(), Green).IsEmpty());
}

// A sign on a board shows on the board's back too, reading the right way round; without a depth, its back is blank.
TEST_F(CanvasDrawingTest, ASignWithABackReadsFromBehindOverItsBoard) {
    for (const float depth : {0.0f, 10.0f}) {
        Relaunch();
        // The sign is turned by 180 degrees, so the camera sees its back. The board reaches from 2
        // to 8 along the sign's own z, between the letters and the camera, and a back at 10 stands
        // clear of it.
        LoadObjects(Format(R"([{{"components": [{{"type": "Camera", "Clear": "Color"}}]}},
            {{"position": [0, 0, 5], "rotation": [0, 180, 0], "scale": 0.04, "children": [
              {{"position": [0, 0, 5], "components": [{{"type": "MeshRenderer", "Mesh": {{"shape": "box", "size": [400, 300, 6]}}}}]}}],
             "components": [{{"type": "Canvas", "WorldSpace": true, "Size": [200, 99], "BackDepth": {}}},
              {{"type": "CanvasText", "FontSize": 90, "Text": "<color=#FF0000>H</color><color=#00FF00>H</color>"}}]}}])",
                           depth));
        const Bounds red = WhereIs(Frame(), Red), green = WhereIs(Frame(), Green);
        if (depth == 0) {
            EXPECT_TRUE(red.IsEmpty() && green.IsEmpty()) << "a blank back";
            continue;
        }
        ASSERT_FALSE(red.IsEmpty() || green.IsEmpty());
        // Letters merely seen through from behind would have green on the left.
        EXPECT_LT(red.High.x, green.Low.x) << "mirrored";
    }
}

TEST_F(CanvasDrawingTest, AVideoKeepsUnscaledTimeWhetherItIsDrawnOrNot) {
    const auto film = R"({"type": "VideoPlayer", "Anchor": "Fill", "Clip": "Videos/Drift", "Loop": true})";
    const Image opening = ShowOne(film);
    SetTimeScale(0);
    // Draws after each of the 45 frames, with the time scale at 0, so the film moves by unscaled
    // time or not at all.
    for (int frame = 0; frame < 45; ++frame, Frame()) RunFrames(1);
    const Image watched = Frame();
    EXPECT_NE(watched.Bytes, opening.Bytes);

    ShowOne(film);
    const auto player = FindComponent<VideoPlayer>();
    int ends = 0;
    player->EndReached = [&] { ++ends; };
    // Runs almost the whole film without drawing it, up to a tenth of a second before its end.
    RunSeconds(player->Clip->Length - 0.1f);
    Frame();
    EXPECT_EQ(ends, 0);
    // Six frames at 60 a second use up the last 0.1 seconds, and 45 more lead into the second
    // round to the moment that the watched film had reached. The pictures must then be equal byte
    // for byte.
    RunFrames(6 + 45);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Frame().Bytes, watched.Bytes);
}

TEST_F(CanvasDrawingTest, ABrokenVideoIsLoggedAndEndsAtOnce) {
    const std::string sound = *ReadFile(*TheWorld->Assets.FindResource("Videos/Drift", ".ogv"));
    ExtraData.Write("resources/Empty.ogv", "");
    ExtraData.Write("resources/Noise.ogv", std::string(5000, 'x'));
    // Half of a real film: it starts well and breaks later, unlike the empty file and the noise.
    ExtraData.Write("resources/Short.ogv", sound.substr(0, sound.size() / 2));
    for (const char* clip : {"Empty", "Noise", "Short"}) {
        ShowOne(Format(R"({{"type": "VideoPlayer", "Anchor": "Fill", "Clip": "{}", "Loop": true}})", clip));
        int ends = 0;
        FindComponent<VideoPlayer>()->EndReached = [&] { ++ends; };
        RunFrames(3);
        // Despite the loop, a broken clip ends one time and does not start over.
        EXPECT_EQ(ends, 1);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(clip)));
    }
}

} // namespace
} // namespace engine
