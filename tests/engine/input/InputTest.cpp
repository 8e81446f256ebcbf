/*
 * Drives keys, pad values, mouse and touches through a running world and checks what the game
 * reads back. The fixture tests set or play input first, then run frames, since an edge such as a
 * press is judged frame by frame. Recorded input is turned to text, parsed and played again, which
 * ties the live path to the script path. The last two tests need no world and check the script
 * text alone.
 */
#include "engine/input/Input.h"

#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using InputTest = WorldTest;

/// Counts, in physics steps, the presses of L that it sees.
class StepKeyReader : public Component {
public:
    void PhysicsTick() override {
        // The bool counts as 0 or 1, so a press seen by two steps would show as an extra count.
        Latched += Inputs().WentDownForStep(Key::L);
        Framed += Inputs().WentDown(Key::L);
    }
    static void Register(ClassTable<StepKeyReader>&) {}
    int Latched = 0, Framed = 0;
};
ENGINE_REGISTER(StepKeyReader);

TEST_F(InputTest, APhysicsStepSeesEachKeyPressOnceWhateverTheFrameRate) {
    for (const int rate : {30, 60, 120}) {
        FramesPerSecond = rate;
        Relaunch();
        const auto reader = CreateObject("Reader")->AddComponent<StepKeyReader>();
        // A press takes three frames, one down and two up. At 120 frames a second a step falls on
        // every second frame, so successive presses alternate between frames with and without a
        // step.
        for (int press = 0; press < 8; ++press) {
            Inputs().Set(Key::L, true);
            RunFrames(1);
            Inputs().Set(Key::L, false);
            RunFrames(2);
        }
        EXPECT_EQ(reader->Latched, 8) << rate;
        // Read by the frame, a press in a frame without a step is lost.
        if (rate == 120) {
            EXPECT_LT(reader->Framed, 8);
        }
    }
}

TEST_F(InputTest, AScriptedValueHoldsUntilChangedAndItsEdgesLastOneFrame) {
    // The later frame stands first on purpose, and the text mixes in a comment line, a blank line,
    // a trailing comment and a carriage return.
    Inputs().Play(InputScript::Parse("# a jump\n3 Button A=0\n\n1 Button A=1  # out of order\r\n", "jump.txt"));
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        const Input& input = Inputs();
        seen += input.WentDown("Button A") ? 'v'
                : input.WentUp("Button A") ? '^'
                : input.IsDown("Button A") ? '='
                                           : '.';
    }
    // Frame 0 has no value yet, frame 1 brings the press, frame 2 holds it, frame 3 releases it
    // and frame 4 is idle.
    EXPECT_EQ(seen, ".v=^.");
}

TEST_F(InputTest, KeysActAsThePadApartFromThoseThatTheGameReadsItself) {
    Inputs().Set(Key::W, true);
    Inputs().Set("Left Stick Y", 0.5f);
    Inputs().Set(Key::A, true);
    Inputs().Set(Key::D, true);
    RunFrames(1);
    // The full push from W wins over the 0.5 set on the same axis, while A and D cancel to 0.
    EXPECT_EQ(Inputs().Axis("Left Stick Y"), 1);
    EXPECT_EQ(Inputs().Axis("Left Stick X"), 0);

    Relaunch();
    for (const Key key : {Key::K, Key::L, Key::F9, Key::LeftShift}) Inputs().Set(key, true);
    RunFrames(1);
    EXPECT_TRUE(Inputs().WentDown(Key::L));
    for (const std::string_view name : InputNames) EXPECT_EQ(Inputs().Axis(name), 0) << name;
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Inputs().Set(Key::Space, true);
    // Down and up both arrive before the frame runs, so the edge must be reported although the key
    // already reads as up.
    Inputs().Set(Key::Space, false);
    RunFrames(1);
    EXPECT_TRUE(Inputs().WentDown("Button A"));
    EXPECT_FALSE(Inputs().IsDown("Button A"));
}

TEST_F(InputTest, ARecordingPlaysBackExactly) {
    const auto watch = [this](const std::function<void(int)>& press) {
        std::vector<float> seen;
        for (int frame = 0; frame < 20; ++frame) {
            press(frame);
            RunFrames(1);
            seen.insert(seen.end(), {Inputs().Axis("Left Stick X"), Inputs().Axis("Button A"), Inputs().MouseAxes().y});
            for (const TouchChange& touch : Inputs().Touches()) seen.push_back(touch.Place ? touch.Place->x : -1);
        }
        return seen;
    };
    Inputs().StartRecording();
    const auto played = watch([](int frame) {
        // Tiny, uneven values show whether the text keeps enough digits to restore the same float.
        Inputs().Set("Left Stick X", Sin(frame) / 3e4f);
        Inputs().Set(Key::Space, frame % 3 == 0);
        Inputs().Post(MouseMove{{0, frame / 7.0f}});
        // The finger moves for three frames and lifts on the fourth, so the recording holds moves,
        // lifts and fresh touches.
        frame % 4 == 3 ? Inputs().Lift(2) : Inputs().Touch(2, {frame / 21.0f, 0.5f});
    });
    const std::string recording = Inputs().Recording().ToText();

    Relaunch();
    Inputs().Play(InputScript::Parse(recording, "recording"));
    // Nothing is pressed this time, so equal readings can come from the script alone.
    EXPECT_EQ(watch([](int) {}), played);
}

TEST(InputScriptTest, ValuesAtTheirBoundsAreTaken) {
    const auto script = InputScript::Parse("0 Left Stick X=-1\n0 Button A=1\n0 Touch 0=0,1\n0 Mouse=-8192,8192", "");
    EXPECT_EQ(script.ToText(), "0 Left Stick X=-1\n0 Button A=1\n0 Touch 0=0,1\n0 Mouse=-8192,8192\n");
}

TEST(InputScriptTest, AFaultNamesFileAndLine) {
    for (const char* line :
         {"Button A=1", "-1 Button A=1", "3 Button Q=1", "3 Button A", "3 Button A=nan", "3 Key Banana=1",
          "3 Touch 99=up", "3 Touch 0=0.5", "3 Touch 0=3e38,0.5", "3 Touch 0=0.5,-0.01", "3 Left Stick X=1.5",
          "3 D-Pad Y=-2", "3 Button A=-1", "3 Right Trigger=3e38", "3 Mouse=1e30,0"}) {
        EXPECT_THAT([&] { InputScript::Parse(Format("0 Start=1\n{}", line), "moves.txt"); },
                    testing::ThrowsMessage<DataError>(HasSubstr("moves.txt:2: ")))
            << line;
    }
}

} // namespace
} // namespace engine
