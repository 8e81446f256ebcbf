/*
 * Drives SceneParameters on a stage with two directional lights and a sky, and reads the outcome
 * off the lights, the sky and the bloom values. It covers a text that is applied at once, presets
 * that blend in over time and animations that run a gradient. For the last two a test sets the
 * names, raises LightChange or LightAnimationChange and lets seconds pass. StringRead, a reader
 * that must stop at the end of its text, is tested by itself.
 */
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/effects/lighting/SceneParameters.h"
#include "game/effects/lighting/StringRead.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

// The text is read by position, so its spacing counts as much as its numbers. The fourth number of
// a colour is its strength: the main light's 1.5 becomes its intensity, while the ambient 2
// multiplies the colour, turning 0.5, 0.25, 0.125 into 1, 0.5, 0.25.
constexpr std::string_view GoodText =
    "Light = {Ambient = {Color = {0.5, 0.25, 0.125, 2}}, Main = {Color = {1, 0.9, 0.8, 1.5}, Direction_3dsmax = "
    "{Position = {0, 0, 10}, Target = {0, 0, 0}}}, Sub = {Color = {0.2, 0.3, 0.4, 0.5}, Direction_3dsmax = {Position = "
    "{10, 0, 0}, Target = {0, 0, 0}}}}, Bloom = {MinThreshold = 0.8, MaxThreshold = 1.25, Scale = 3}}";

/// A stage's two lights and its sky, with the lighting component.
class LightingTest : public WorldTest {
public:
    LightingTest() {
        LoadObjects(R"([{"name": "Stage", "children": [{"name": "Lights", "children": [
            {"name": "Directional light", "rotation": [50, 0, 0], "components": [{"type": "Light", "Type": "Directional",
             "Color": "#FFFFFF", "Intensity": 1}]},
            {"name": "Secondary light", "rotation": [20, 90, 0], "components": [{"type": "Light", "Type": "Directional",
             "Color": "#808080", "Intensity": 0.5}]}]}]},
            {"name": "Sky", "components": [{"type": "Environment", "AmbientSky": "#404040", "AmbientGround": "#202020"}]},
            {"name": "Lighting", "components": [{"type": "SceneParameters", "LightPresets": [
              {"PresetName": "Red", "LightColor": [1, 0, 0, 1], "Alpha": 2, "Direction_3dsmax": [0, 0, 0]},
              {"PresetName": "Low", "LightColor": [0, 0, 1, 1], "Alpha": 0.5, "Direction_3dsmax": [0, 10, 1]}],
             "LightAnimationPresets": [{"PresetName": "Pulse", "Speed": 2,
              "LightGradient": [[0, "#00FF00"], [1, "#00FF00"]]}]}]}])");
        RunFrames(1);
        Params = The<SceneParameters>();
        Main = The<Light>("Directional light");
        Sub = The<Light>("Secondary light");
        Sky = The<Environment>();
    }
    Ref<SceneParameters> Params;
    Ref<Light> Main, Sub;
    Ref<Environment> Sky;
};

TEST_F(LightingTest, TheImportReadsTheTextByPositionAndStopsWithAnErrorAtABrokenValue) {
    ExtraData.Write("resources/Lighting.txt", std::string(GoodText));
    Params->SceneFile = "resources/Lighting.txt";
    ASSERT_TRUE(Params->ReadParameters());
    EXPECT_THAT(Main->Color, IsColor({1, 0.9f, 0.8f}));
    EXPECT_FLOAT_EQ(Main->Intensity, 1.5f);
    // The light sits at (0, 0, 10) and aims at the origin. Height is z in that frame and y here,
    // so it shines along -y.
    EXPECT_THAT(Main->Forward(), IsNear({0, -1, 0}, 1e-4f)) << "a light above, in the modelling tool's frame";
    EXPECT_THAT(Sky->AmbientSky, IsColor({1, 0.5f, 0.25f}));
    EXPECT_FLOAT_EQ(Params->BloomMaxThreshold, 1.25f);
    EXPECT_FLOAT_EQ(Params->BloomSpread, 3);

    struct Broken {
        std::string Text;
        const char* Says;
    };
    std::string shifted(GoodText);
    // One more space moves all that follows by a character, so the reader lands beside the number
    // it expects.
    shifted.insert(shifted.find("Main"), " ");
    // The first 60 characters end right after the brace that opens Main, so the ambient colour is
    // the one whole value and the second is missing.
    for (const Broken& broken :
         {Broken{std::string(GoodText.substr(0, 60)), "ends before value 2"}, Broken{shifted, "is not a number"},
          Broken{std::string(GoodText).replace(GoodText.find("1.25"), 4, "1,25"), "value 8"},
          Broken{"", "ends before value 1"}}) {
        // Black is a colour that none of these texts gives the main light, so it would show if
        // values were applied before the broken one was met.
        Main->Color = Color::Black;
        ExtraData.Write("resources/Lighting.txt", broken.Text);
        EXPECT_FALSE(Params->ReadParameters()) << broken.Text;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(broken.Says))) << broken.Text;
        EXPECT_THAT(Main->Color, IsColor(Color::Black)) << "the lights wait for a whole text";
    }
}

TEST_F(LightingTest, PresetsBlendInWhileInsideAndEmptyNamesRestoreTheStart) {
    // Without animations, which would pull the colours back to the start at their own rate.
    Params->LightAnimationPresets.clear();
    const Vector3 startDirection = Main->Forward();
    // The names go to the main light, the secondary light and the ambient colour, in that order,
    // as the checks below show.
    Params->SetLightPreset("Red", "Low", "Red");
    Params->LightChange = true;
    RunSeconds(20);
    EXPECT_THAT(Main->Color, IsColor({1, 0, 0}, 0.03f));
    EXPECT_NEAR(Main->Intensity, 2, 0.01f);
    EXPECT_THAT(Main->Forward(), IsNear(startDirection, 0.01f)) << "a zero direction keeps the light's own";
    // Low's (0, 10, 1) is given in the modelling tool's frame: y and z change places and the
    // height turns negative, which gives (0, -1, 10).
    EXPECT_THAT(Sub->Forward(), IsNear(Normalized(Vector3{0, -1, 10}), 0.02f));
    EXPECT_THAT(Sky->AmbientSky, IsColor({2, 0, 0}, 0.05f)) << "times its alpha";

    // A name repeated from what is applied blocks the whole change.
    Params->SetLightPreset("", "Low", "");
    RunSeconds(1);
    EXPECT_THAT(Main->Color, IsColor({1, 0, 0}, 0.03f));

    // LightChange isn't raised again: set once, it serves these later names too.
    Params->SetLightPreset("", "", "");
    RunSeconds(20);
    EXPECT_THAT(Main->Color, IsColor(Color::White, 0.03f));
    EXPECT_NEAR(Sub->Intensity, 0.5f, 0.01f);
    EXPECT_THAT(Main->Forward(), IsNear(startDirection, 0.01f));
    // The sky started at #404040, and 64 / 255 is about 0.25.
    EXPECT_THAT(Sky->AmbientSky, IsColor({0.25f, 0.25f, 0.25f}, 0.03f));
}

TEST_F(LightingTest, AnAnimationRunsItsColoursAndAnUnknownOneKeepsTheStartingColour) {
    // With no presets left, only the animation moves the colours away from the start.
    Params->LightPresets.clear();
    Params->SetLightAnimationPreset("Pulse", "Nothing by this name", "Pulse");
    EXPECT_EQ(Params->MainAnimSpeed, 2);
    EXPECT_EQ(Params->AmbAnimSpeed, 2);
    EXPECT_EQ(Params->SubAnimSpeed, 0) << "no preset bears the name";
    Params->LightAnimationChange = true;
    RunSeconds(5);
    EXPECT_THAT(Main->Color, IsColor({0, 1, 0}, 0.02f));
    // The secondary light's own #808080, since 128 / 255 is about 0.5.
    EXPECT_THAT(Sub->Color, IsColor({0.5f, 0.5f, 0.5f}, 0.02f));
    EXPECT_FALSE(std::isnan(Sub->Color.r));

    // Lowering the flag is enough to bring the starting colour back; no names are cleared.
    Params->LightAnimationChange = false;
    RunSeconds(5);
    EXPECT_THAT(Main->Color, IsColor(Color::White, 0.02f));
}

TEST(StringReadTest, NothingIsReadPastTheEnd) {
    StringRead reader("ab}");
    EXPECT_EQ(reader.Read(), 'a');
    // Stops in front of the bracket and leaves it unread, as the Peek after it shows.
    EXPECT_EQ(reader.ReadUntil('}'), "b");
    EXPECT_EQ(reader.Peek(), '}');
    EXPECT_FALSE(reader.Overran());
    // Only the bracket is left, so skipping 5 runs past the end. From then on reads give a null
    // character or an empty string, and Overran is what tells this from an empty value.
    reader.Skip(5);
    EXPECT_TRUE(reader.Overran());
    EXPECT_EQ(reader.Read(), '\0');
    EXPECT_EQ(reader.ReadUntil('}'), "");
}

} // namespace
} // namespace game
