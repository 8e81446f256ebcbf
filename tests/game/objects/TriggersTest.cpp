/*
 * Checks objects that act when time passes or the player enters them: timed activations, trigger
 * volumes, a passable wall and on-screen hints. Scenes are written as JSON, and their Listener
 * components record the messages received, so that a test can compare both the set and the order.
 * The hint tests add a fixture with a marker and a message volume placed 20 apart, and follow the
 * one message box of the player's HUD to see which of them is showing.
 */
#include "game/core/options/Settings.h"
#include "game/objects/hints/Common_Hint.h"
#include "game/objects/hints/Common_Hint_Collison.h"
#include "game/ui/UI.h"
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using TriggersTest = PropTest;

TEST_F(TriggersTest, TimedActionsTellObjectsWhileTheyAreActiveAndSkipTheDestroyed) {
    Play(R"([
        {"name": "comes", "active": false, "components": [{"type": "Listener"}]},
        {"name": "goes", "components": [{"type": "Listener"}]},
        {"name": "blinks", "active": false, "components": [{"type": "Listener"}]},
        {"name": "lost"}, {"name": "home", "components": [{"type": "Listener"}]},
        {"template": "@TimedObjActivation", "components": [{"type": "TimedObjActivation", "Objects": [
          {"Object": "lost", "Timer": 1, "NewParent": "home", "OptionalParentMessage": "OnFlash"},
          {"Object": "comes", "Timer": 1, "OptionalMessage": "GateOpen", "NewParent": "home", "OptionalParentMessage": "StartGroup"},
          {"Object": "goes", "Timer": 1, "Mode": "Disable", "OptionalMessage": "GateClose"},
          {"Object": "blinks", "Timer": 1, "Mode": "Switch", "SwitchTimer": 2, "OptionalMessage": "GateOpen", "OptionalSwitchMessage": "GateClose"}]}]}])");
    // Gone before its timer runs out. Its entry must be skipped as a whole, or "home" would hear
    // OnFlash and the list below would have one item more.
    Destroy(FindObject("lost"));
    RunSeconds(1);
    // "comes" hears its message, so it is active by then, and "goes" hears its own before it is
    // disabled. There is no "blinks.GateOpen" although "blinks" is now active: a message that goes
    // with a Switch is not heard by an object that was inactive until then.
    EXPECT_THAT(TakeHeard(), ElementsAre("comes.GateOpen", "home.StartGroup", "goes.GateClose"));
    // The path shows that NewParent moved the object under "home".
    EXPECT_TRUE(FindObject("home/comes"));
    EXPECT_FALSE(FindObject("goes"));
    EXPECT_TRUE(FindObject("blinks"));

    // SwitchTimer counts from the first switch, so "blinks" goes off again at 1 + 2 = 3 seconds.
    RunSeconds(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("blinks.GateClose"));
    EXPECT_FALSE(FindObject("blinks"));
}

TEST_F(TriggersTest, VolumesSwitchObjectsAndCleanUp) {
    Play(R"([{"name": "brief", "active": false}, {"name": "lasting", "active": false}, {"name": "old"},
        {"template": "@OnTrigger", "position": [0, 0, 10],
         "components": [{"type": "OnTrigger", "ObjectEnable": "brief", "ObjectDisable": "old", "disable": true, "time": 1}]},
        {"template": "@EnableAfterTime", "position": [0, 0, 10], "components": [{"type": "EnableAfterTime", "Object": "lasting"}]}])");
    // Both volumes stand at this point, so a single visit sets off the two of them.
    Visit({0, 0, 10});
    EXPECT_TRUE(FindObject("brief"));
    EXPECT_FALSE(FindObject("old"));
    RunSeconds(1);
    // The OnTrigger volume undoes its enabling after its time of 1 and goes away itself, while
    // what EnableAfterTime switched on stays.
    EXPECT_FALSE(FindObject("brief"));
    EXPECT_FALSE(FindObject("OnTrigger"));
    EXPECT_TRUE(FindObject("lasting"));
}

TEST_F(TriggersTest, AWallLetsThePlayerThroughAndIsSolidAgainAfterwards) {
    Play(
        R"([{"name": "wall", "position": [0, 0, 8], "components": [{"type": "MeshCollider", "Mesh": {"shape": "box", "size": [9, 9, 1]}}]},
        {"template": "@IgnoreCollision", "position": [0, 0, 8], "components": [{"type": "IgnoreCollision", "MeshCollider": "wall"}]}])");
    RunAhead(2);
    // Beyond 12 the player has left the wall at 8 well behind, so its collider has to be enabled
    // by now.
    EXPECT_GT(Player().Position().z, 12);
    EXPECT_TRUE(The<Collider>("wall")->IsEnabled());
}

class HintsTest : public PropTest {
public:
    void StageHints() {
        Play(R"([
            {"template": "@Common_Hint", "position": [0, 0, 10], "components": [{"type": "Common_Hint", "hintText": "hint_run"}]},
            {"template": "@Common_Hint_Collison", "position": [0, 0, 30], "components": [{"type": "Common_Hint_Collison", "Message": "hint_goal"}]}])");
    }
    // A copy of this reference tests false once its box is destroyed, which lets a test tell the
    // first box from a later one.
    Ref<SceneObject> Box() const { return Player().HUD->MsgBoxObject; }
};

TEST_F(HintsTest, EachDollarTakesTheNextButton) {
    StageHints();
    Common_Hint& hint = *The<Common_Hint>();
    // No buttons are set yet, so the dollar stays as it is.
    EXPECT_EQ(hint.SetMessage("$"), "$");
    hint.Buttons = {{Icon::Type::A}, {Icon::Type::None}, {Icon::Type::X}};
    // Type None leaves its dollar in the text but still uses up a turn, so the third dollar gets X
    // and not the second one. The fourth finds no button left and stays.
    EXPECT_EQ(hint.SetMessage("$, $ or $ but not $"), "<sprite=0>, $ or <sprite=2> but not $");
    // Counting starts again at the first button with each call.
    EXPECT_EQ(hint.SetMessage("only $"), "only <sprite=0>");
}

TEST_F(HintsTest, GlyphsBecomeTheKeysThatStandForThem) {
    // One stick glyph turns into four keys, in the order W, A, S, D; the pattern leaves open what
    // stands between them.
    EXPECT_THAT(Icon::WithKeyNames("Run with <sprite=8>, press <sprite=0>"),
                testing::ContainsRegex(R"(\[W\].*\[A\].*\[S\].*\[D\].*, press .*\[Space\])"));
}

TEST_F(HintsTest, AMarkerRestsBetweenReadingsAndAVolumeWaitsItsTurn) {
    StageHints();
    Visit({0, 0, 10});
    const auto first = Box();
    ASSERT_TRUE(first);
    Visit({0, 0, 0});
    Visit({0, 0, 10});
    Visit({0, 0, 30});
    // Neither coming back to the marker nor entering the volume replaces a box that is still
    // showing. The volume is kept, since its message has yet to be shown.
    EXPECT_EQ(Box(), first);
    EXPECT_TRUE(The<Common_Hint_Collison>());

    // The player stays inside the volume, so its turn comes without a new entry. It then removes
    // itself, the first box is gone and another has taken its place.
    ASSERT_TRUE(RunUntil([] { return !The<Common_Hint_Collison>(); }));
    EXPECT_FALSE(first);
    EXPECT_TRUE(Box());

    ASSERT_TRUE(RunUntil([&] { return !Box(); }));
    // Unlike the volume, the marker is not used up and shows its hint again once no box is left.
    Visit({0, 0, 10});
    EXPECT_TRUE(Box());
}

TEST_F(HintsTest, TheOptionsRemoveThem) {
    // Set before staging, because the hints are expected to be missing from the scene as soon as
    // it plays.
    Settings::Options().Hints = 0;
    StageHints();
    EXPECT_FALSE(FindObject("Common_Hint"));
    EXPECT_TRUE(FindObject("Common_Hint_Collison"));
    // Hints is still 0 here; that setting alone left the volume in place, so it is Dialogue that
    // removes it.
    Settings::Options().Dialogue = 0;
    StageHints();
    EXPECT_FALSE(FindObject("Common_Hint_Collison"));
}

} // namespace
} // namespace game
