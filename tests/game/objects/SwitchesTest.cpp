/*
 * Plays small scenes holding a switch, a lever or a door, and finally a ready-made test stage,
 * then moves the player into them and checks the resulting state and how often events were raised.
 * The switch tests share a fixture whose staging step must come first, because the steps on and
 * off and the state query act on the scene that it loaded. The lever and door tests also send
 * messages straight to the object, which reaches cases that play alone would not.
 */
#include "game/objects/switches/Common_Switch.h"
#include "game/objects/switches/Door.h"
#include "game/objects/switches/Lever.h"
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

class SwitchesTest : public PropTest {
public:
    void StageSwitch(std::string_view mode) {
        // A test may stage several modes in a row and expects separate counts for each, so what an
        // earlier round logged has to go before the next scene plays.
        Logged.Infos.clear();
        // Doubled braces are Format's way of writing literal ones; the single pair after "Type" is
        // where the mode goes in.
        Play(Format(R"([{{"template": "@Common_Switch", "position": [0, 0, 10], "components": [
            {{"type": "Common_Switch", "Type": "{}", "Time": 2, "EventColli": "on", "Event_Off": "off"}}]}}])",
                    mode));
    }
    void StepOn() { Visit({0, 0.3f, 10}, 0.5f); }
    void StepOff() { Visit({0, 0, 0}, 0.5f); }
    bool IsOn() const { return The<Common_Switch>()->IsActivated; }
};

TEST_F(SwitchesTest, EachModeAnswersTwoVisitsInItsOwnWay) {
    struct Case {
        const char* Mode;
        bool OnBetween, OnAtEnd;
        int Ons, Offs;
    };
    // Stay follows the player, so two visits give two of each event. Switchable flips once a
    // visit: on with the first, off with the second. Timed is still on at the end because its 2
    // seconds have not yet run out since the second visit.
    for (const Case& mode : {Case{"ForeverOn", true, true, 1, 0},
                             {"Stay", false, false, 2, 2},
                             {"Timed", true, true, 1, 0},
                             {"Switchable", true, false, 1, 1}}) {
        SCOPED_TRACE(mode.Mode);
        StageSwitch(mode.Mode);
        StepOn();
        EXPECT_TRUE(IsOn());
        StepOff();
        EXPECT_EQ(IsOn(), mode.OnBetween);
        StepOn();
        StepOff();
        EXPECT_EQ(IsOn(), mode.OnAtEnd);
        EXPECT_EQ(TimesRaised("on"), mode.Ons);
        EXPECT_EQ(TimesRaised("off"), mode.Offs);
    }
}

TEST_F(SwitchesTest, ATimedSwitchCountsFromTheLastTouchAndEndsWithoutAnEvent) {
    StageSwitch("Timed");
    StepOn();
    StepOff();
    StepOn();
    // With the half second of the last visit this makes 1.9 of the 2 seconds. Counted from the
    // first touch it would be 2.9 and the switch would already be off. The next 0.3 brings it to
    // 2.2, past the limit.
    RunSeconds(1.4f);
    EXPECT_TRUE(IsOn());
    RunSeconds(0.3f);
    EXPECT_FALSE(IsOn());
    EXPECT_EQ(TimesRaised("off"), 0);
}

TEST_F(SwitchesTest, RunningOverASwitchOrHomingOnItPressesItOnce) {
    StageSwitch("Switchable");
    RunAhead(2.5f);
    // The switch is at 10, so getting beyond 15 means that the player has both touched and left
    // it; leaving must not raise "off".
    EXPECT_GT(Player().Position().z, 15);
    EXPECT_EQ(TimesRaised("on"), 1);
    EXPECT_EQ(TimesRaised("off"), 0);

    StageSwitch("ForeverOn");
    Press("Button A");
    RunSeconds(0.2f);
    // The second press comes while the player is in the air from the first, which is what starts
    // the homing.
    Press("Button A");
    EXPECT_EQ(State(), "Homing");
    RunSeconds(1.5f);
    EXPECT_TRUE(IsOn());
    EXPECT_FALSE(FindWithTag("HomingTarget"));
}

TEST_F(SwitchesTest, ALeverIsPulledOnceAndOnlyByAPlayer) {
    Play(R"([{"template": "@Lever", "position": [0, 0, 6], "components": [{"type": "Lever", "Event": "pulled"}]}])");
    // Neither a hit from a non-player object nor one that names no sender may pull the lever.
    FindObject("Lever")->Send("OnHit", HitInfo{FindObject("Floor"), {}, 1});
    FindObject("Lever")->Send("OnHit", HitInfo{});
    EXPECT_FALSE(The<Lever>()->IsActivated);

    Press("Button A");
    RunSeconds(0.2f);
    Press("Button A");
    RunSeconds(1);
    EXPECT_TRUE(The<Lever>()->IsActivated);
    // The lever is already activated here, so this further hit must not raise the event again.
    Hit("Lever");
    EXPECT_EQ(TimesRaised("pulled"), 1);
}

TEST_F(SwitchesTest, ADoorBlocksOpensRaisesItsNameOnceAndClosesForGood) {
    // In this section "door01" signals this very door.
    Play(R"([{"template": "@Door", "name": "uxe_door01", "position": [0, 0, 6]}])", {.Scene = "uxe_a_vk"});
    SceneObject& door = The<Door>()->Object();
    // Starts over from near the origin and runs ahead; ending beyond the door at 6 counts as
    // getting through.
    const auto getsThrough = [&] {
        Visit({1, 0, 0}, 1.5f);
        RunAhead(2);
        return Player().Position().z > 6;
    };

    // A close sent before the door has opened is not final: the signal below still opens it.
    door.Send("GateClose");
    EXPECT_FALSE(getsThrough());
    door.Send("OnEventSignal");
    EXPECT_TRUE(getsThrough());
    // The event carries the object's name without its "uxe_" prefix, and it comes back to this
    // door as a signal. A count of one shows that the door does not raise it again in answer.
    EXPECT_EQ(TimesRaised("door01"), 1);
    door.Send("GateClose");
    // Once the opened door has been closed, a request to open no longer has an effect.
    door.Send("GateOpen");
    EXPECT_FALSE(getsThrough());
}

TEST_F(SwitchesTest, TheProvingGroundsExhibitsAreWiredUp) {
    Play(); // sets the input up
    Scenes().LoadNow("test_b_vk");
    RunSeconds(0.1f);
    for (const char* target : {"KeyL", "KeyR", "Lever"}) Hit(target);
    RunSeconds(1.5f);
    EXPECT_FALSE(FindObject("Aim/Wall"));
    // This has to be checked before the visit below, which closes the door.
    EXPECT_TRUE(The<Door>()->Opened);
    Visit(FindObject("Beyond/EnableAfterTime")->Position(), 1);
    EXPECT_TRUE(The<Door>()->Closed);

    Visit(FindObject("Psychic/OnTrigger")->Position(), 2);
    Stick(0, 1);
    EXPECT_TRUE(RunUntil([&] { return Player().Position().y > 3; }, 4));
}

} // namespace
} // namespace game
