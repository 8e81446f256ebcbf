/*
 * Plays small animation graphs, written as JSON in the tests, on a jointed figure and checks
 * joints, fields, events and states after a known stretch of frames. Tests that play a graph call
 * `Animate` first, since it spawns the figure and sets `Subject`; the one on malformed graphs
 * parses them directly. Posed positions are offsets from the rest pose, in which the hips are at
 * height 1 and the head is at zero.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "tests/engine/animation/AnimationTest.h"
#include "tests/support/Allocations.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Close = 0.01f;

class AnimatorTest : public AnimationTest {
public:
    // `graph` goes in unquoted, so it can be a graph object or, with its own quotes, the name of a
    // graph resource.
    void Animate(std::string_view graph) {
        SpawnFigure(Format(R"({{"type": "Animator", "Graph": {}}})", graph));
        Subject = Figure->GetComponent<Animator>();
    }

    // Runs a frame first because triggers and parameters take effect when the animator updates,
    // not when they are set.
    Name StateAfterFrame() {
        RunFrames(1);
        return Subject->CurrentState();
    }

    Ref<Animator> Subject;
};

TEST_F(AnimatorTest, PosesJointsAndFieldsTheSameAtEveryFrameRate) {
    for (const int rate : {30, 60, 120}) {
        FramesPerSecond = rate;
        Animate(R"({"states": {"Move": {"length": 2, "loop": true, "pose": {
            "Hips.position": {"keys": [[0, 0, 0], [0, 0, 4]], "ease": "linear"}, "Head": {"spin": [0, 360, 0]},
            "Leg~": {"wave": 40}, "Hat.active": true, "Hat.scale": 2,
            ".AnimationWitness.Level": {"keys": [0, 10]}, ".AnimationWitness.Tint": "#FF000000"}}}})");
        RunSeconds(2.5f);
        // 2.5 seconds into a loop of 2 is a quarter of the way round. The loop leads from the last
        // key back to the first, so two keys make two spans of a second, and this moment is
        // halfway through the first: 2 of 4, and a `Level` of 5 of 10.
        EXPECT_THAT(PlaceOf("Hips"), IsNear({0, 1, 2}, Close));
        EXPECT_THAT(AnglesOf("Head"), IsNear({0, 90, 0}, Close));
        EXPECT_THAT(AnglesOf("LegL"), IsNear({40, 0, 0}, Close));
        // `Leg~` swings the legs in opposite phase, and a wave is at its peak after a quarter of
        // its loop.
        EXPECT_THAT(AnglesOf("LegR"), IsNear({-40, 0, 0}, Close));
        EXPECT_TRUE(Figure->FindDescendant("Hat")->IsActive());
        EXPECT_THAT(Figure->FindDescendant("Hat")->LocalScale(), IsNear({2, 2, 2}));
        EXPECT_NEAR(Witness->Level, 5, Close);
        EXPECT_EQ(Witness->Tint, Color(1, 0, 0, 0));
    }
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndActInTheOrderSet) {
    Animate(R"({"states": {"Idle": {}, "Jump": {"on": "On Jump"}, "Land": {"on": "On Land"},
                           "Trick": {"on": "On Trick", "from": "Jump"}}})");
    // Trick can be entered from Jump alone, so in Idle its trigger has to wait. A trigger that no
    // state uses must do no harm.
    Subject->SetTrigger("On Trick");
    Subject->SetTrigger("No Such Trigger");
    EXPECT_EQ(StateAfterFrame(), "Idle");
    Subject->SetTrigger("On Jump");
    // One frame passes through Jump into Trick, because the trigger set earlier was still waiting.
    EXPECT_EQ(StateAfterFrame(), "Trick");
    EXPECT_FALSE(Subject->GetBool("On Trick"));

    Subject->SetTrigger("On Land");
    Subject->SetTrigger("On Jump");
    // Land comes first and Jump second, as they were set. Taking them in the graph's order would
    // end in Land.
    EXPECT_EQ(StateAfterFrame(), "Jump");

    // Withdrawn before a frame has run, the trigger must leave no trace.
    Subject->SetTrigger("On Land");
    Subject->ResetTrigger("On Land");
    EXPECT_EQ(StateAfterFrame(), "Jump");
}

TEST_F(AnimatorTest, FollowsConditionsAndMovesOnWhenAClipEnds) {
    Animate(R"({"states": {"Idle": {"to": {"Run": "Speed > 1 & !Tired"}}, "Run": {"to": {"Idle": "Speed <= 1"}},
                           "Hurt": {"when": "Mode == 2", "length": 0.5, "next": "Idle"}}})");
    Subject->SetFloat("Speed", 3);
    Subject->SetBool("Tired", true);
    // A speed of 3 meets half of the condition, but being tired blocks the other half.
    EXPECT_EQ(StateAfterFrame(), "Idle");
    Subject->SetBool("Tired", false);
    EXPECT_EQ(StateAfterFrame(), "Run");
    Subject->SetInteger("Mode", 2);
    RunSeconds(0.5f);
    // Hurt lasts 0.5 seconds and is still current after that time; its `next` is followed in the
    // frame after.
    EXPECT_EQ(Subject->CurrentState(), "Hurt");
    EXPECT_EQ(StateAfterFrame(), "Idle");
    // `Mode` is still 2, yet Hurt must not start over from Idle. The speed is still 3, so Run
    // follows.
    EXPECT_EQ(StateAfterFrame(), "Run");
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhereItWasAndEndsAtRest) {
    Animate(R"({"fade": 1, "states": {"Rest": {}, "Out": {"pose": {"Head.position": [8, 0, 0]}}}})");
    RunSeconds(2);
    Subject->CrossFade("Out", 1);
    RunSeconds(0.5f);
    // Halfway through a fade of one second the head is at half of 8.
    EXPECT_NEAR(PlaceOf("Head").x, 4, Close);
    Subject->CrossFade("Rest", 1);
    RunSeconds(0.25f);
    // The second fade starts from the 4 reached so far, and a quarter of it leaves 3. Starting
    // from the full pose of Out would give 6.
    EXPECT_NEAR(PlaceOf("Head").x, 3, Close);
    RunSeconds(1);
    EXPECT_THAT(PlaceOf("Head"), IsNear({}));
}

TEST_F(AnimatorTest, AHeldPoseStillOverridesWhatCodeWrites) {
    Animate(R"({"states": {"Out": {"length": 0.1, "pose": {"Head.position": [8, 0, 0]}}}})");
    RunSeconds(1);
    // The clip ended long before this write, so the next frame shows whether a held pose is still
    // applied.
    Figure->FindDescendant("Head")->SetLocalPosition({});
    RunFrames(1);
    EXPECT_THAT(PlaceOf("Head"), IsNear({8, 0, 0}));
}

TEST_F(AnimatorTest, BlendsByAParameterAndLaysLayersOver) {
    Animate(R"({"states": {"Move": {"blend": "Speed", "clips": [
                    {"at": 0, "pose": {"Head.position": [0, 0, 0], "Leg*": [0, 0, 10]}},
                    {"at": 8, "pose": {"Head.position": [4, 0, 0], "Leg*": [0, 0, 10]}}]}},
                "layers": [{"name": "Kick", "states": {"Off": {}, "On": {"on": "On Kick", "fade": 0, "pose": {"LegL": 30}}}},
                           {"name": "Lift", "additive": true, "weight": 0.5, "states": {"Up": {"pose": {"Head.position": [0, 2, 0]}}}}]})");
    Subject->SetFloat("Speed", 2);
    Subject->SetTrigger("On Kick");
    RunFrames(1);
    EXPECT_EQ(Subject->CurrentState(1), "On");
    // A speed of 2 lies a quarter of the way from 0 to 8, which gives x = 1. The additive layer
    // adds half of its 2 to y.
    EXPECT_THAT(PlaceOf("Head"), IsNear({1, 1, 0}));
    // Kick replaces the leg's base pose instead of adding to it, so the 10 about z is gone. Its
    // fade of 0 lets one frame show it in full.
    EXPECT_THAT(AnglesOf("LegL"), IsNear({30, 0, 0}, Close));
    // `Leg*` mirrors the pose for the right leg, which turns 10 about z into -10.
    EXPECT_THAT(AnglesOf("LegR"), IsNear({0, 0, -10}, Close));
}

TEST_F(AnimatorTest, SendsEachEventOnceInEveryLoopHoweverFast) {
    Animate(R"({"states": {"Run": {"length": 0.1, "loop": true, "speed": {"by": "Speed"},
                                   "events": [[0, "Step", 0], [0.05, "Step", 1]]},
                           "Bow": {"length": 0.1, "events": [[0.1, "Say", "Thanks"]]}}})");
    RunFrames(3);
    // `Speed` is still 0, so the clip stands at its start, and the event there must not repeat
    // each frame.
    EXPECT_THAT(Witness->Steps, ElementsAre(0));
    Subject->SetFloat("Speed", 13); // 2.17 loops in a frame
    RunFrames(1);
    // The frame covers about 0.217 seconds from the start and passes 0.05, 0.1, 0.15 and 0.2,
    // which adds 1, 0, 1, 0 to the first 0.
    EXPECT_THAT(Witness->Steps, ElementsAre(0, 1, 0, 1, 0));
    Subject->Play("Bow");
    RunSeconds(1);
    // An event at the very end of a clip is sent too, and just once although the end is then held.
    EXPECT_THAT(Witness->Words, ElementsAre("Thanks"));
}

TEST_F(AnimatorTest, AnEventMayDeactivateTheObjectWhichThenStartsAfresh) {
    // Both events are due at the same moment; the second must be dropped once the first has
    // deactivated the figure.
    Animate(R"({"states": {"Idle": {}, "Go": {"on": "On Go", "events": [[0, "Vanish"], [0, "Step", 1]]}}})");
    Subject->SetTrigger("On Go");
    RunFrames(2);
    EXPECT_FALSE(Figure->IsActive());
    Figure->SetActive(true);
    EXPECT_EQ(StateAfterFrame(), "Idle");
    EXPECT_TRUE(Witness->Steps.empty());
}

TEST_F(AnimatorTest, KeepsScaledOrUnscaledTime) {
    Animate(R"({"states": {"Tick": {}}})");
    Subject->Speed = 2;
    RunSeconds(1);
    SetTimeScale(0);
    RunSeconds(1);
    // One second at double speed makes 2, and the second with time stopped adds nothing.
    EXPECT_NEAR(Subject->StateProgress(), 2, Close);
    Subject->UnscaledTime = true;
    RunSeconds(1);
    Subject->Speed = 0;
    RunSeconds(1);
    // Unscaled time runs on although the time scale is 0, adding 2 more; a speed of 0 then halts
    // that as well.
    EXPECT_NEAR(Subject->StateProgress(), 4, Close);
}

TEST_F(AnimatorTest, SwapsToAnExtendedGraphKeepingParametersAndRestPose) {
    ExtraData.Write("resources/Base.animator.json", R"({"states": {
        "Idle": {"pose": {"Hips.position": [0, 5, 0]}}, "Wave": {"when": "Happy", "pose": {"Head": 10}}}})");
    ExtraData.Write("resources/Other.animator.json",
                    R"({"extends": "Base", "states": {"Wave": {"pose": {"Head": 20}}}})");
    Animate(R"("Base")");
    RunFrames(1);
    Subject->SetBool("Happy", true);
    // `Happy` is set on the old graph, so reaching Wave shows that its value outlived the swap.
    // Other doesn't repeat the `when`, which comes from Base.
    Subject->SetGraph(Load<AnimatorGraph>("Other"));
    EXPECT_EQ(StateAfterFrame(), "Wave");
    EXPECT_THAT(AnglesOf("Head"), IsNear({20, 0, 0}, Close));
    // The swap happens while Idle holds the hips 5 above their rest. Taking that pose for the rest
    // would leave them too high.
    EXPECT_THAT(PlaceOf("Hips"), IsNear({0, 1, 0}));
}

TEST_F(AnimatorTest, AllocatesNothingOnceRunning) {
    Animate(
        R"({"states": {"Run": {"length": 0.2, "loop": true, "pose": {"Leg~": {"wave": 40}}, "events": [[0.1, "Step", 0]]},
                           "Hop": {"on": "On Hop", "length": 0.2, "keys": [{"Head": 30}, {}], "next": "Run"}}})");
    // Room for the noted steps and the trigger's name are made beforehand, and a first second is
    // run, so that the count covers just the animator at work.
    Witness->Steps.reserve(100);
    const Name hop = "On Hop";
    RunSeconds(1);
    const auto hopAndRun = [&] {
        Subject->SetTrigger(hop);
        RunSeconds(1);
    };
    EXPECT_EQ(CountAllocations(hopAndRun), 0);
}

TEST_F(AnimatorTest, AMalformedGraphNamesFileAndPlace) {
    // In turn: an unknown next state, a single `=`, a length of zero, a state like itself, one
    // time for two keys, and a field that the component lacks.
    const std::pair<const char*, const char*> cases[]{
        {R"({"states": {"A": {"next": "B"}}})", "states.A.next"},
        {R"({"states": {"A": {"when": "Speed = 1"}}})", "states.A.when"},
        {R"({"states": {"A": {"length": 0}}})", "states.A.length"},
        {R"({"states": {"A": {"like": "A"}}})", "states.A.like"},
        {R"({"states": {"A": {"keys": [{"Head": 1}, {}], "times": [0]}}})", "states.A.times"},
        {R"({"states": {"A": {"pose": {"Head.AnimationWitness.Nothing": 1}}}})", "unknown field"}};
    for (const auto& [graph, place] : cases) {
        // The document gets a file name so that the error can carry it along with the place.
        const Data& data = TheWorld->Assets.AddDocument(graph, "Bad.animator.json").Root();
        EXPECT_THAT([&] { AnimatorGraph::FromData(data); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                                                HasSubstr("Bad.animator.json"), HasSubstr(place))));
    }
}

} // namespace
} // namespace engine
