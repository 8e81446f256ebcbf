/*
 * Checks the table of stage events and the objects that raise them: boxes, groups, locks, named
 * triggers, warp holes and the gate between two sections. The tests follow an event through the
 * log, which TimesRaised counts, and through the messages that Listener components write down.
 * Some look at what GameManager stores for the next section. The last test sends messages to each
 * kind of object that is installed.
 */
#include "game/objects/events/CarriedGems.h"
#include "game/objects/events/EventTable.h"
#include "game/ui/UI.h"
#include "tests/game/objects/PropTest.h"
#include "tests/support/Allocations.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using StageEventsTest = PropTest;

TEST(EventTableTest, HoldsEverySectionWithEachEventOnce) {
    int events = 0, actions = 0;
    for (const SectionEvents& section : EventTable()) {
        for (const StageEvent& event : section.Events) {
            // The event is part of the list it is looked up in, so a count of 1 means that no
            // other event of the section has its name.
            EXPECT_EQ(std::ranges::count(section.Events, event.EventName, &StageEvent::EventName), 1)
                << event.EventName;
            ++events;
            actions += event.Actions.Count();
        }
    }
    // These totals belong to the table's present content and have to change together with it.
    EXPECT_EQ(EventTable().Count(), 22);
    EXPECT_EQ(events, 254);
    EXPECT_EQ(actions, 469);
}

TEST_F(StageEventsTest, ABoxRunsTheActionsOfItsOwnSectionOnceAndInOrderPastAMissingTarget) {
    FramesPerSecond = 30;
    Play(R"([
        {"template": "@EventBox", "name": "box", "position": [0, 0, 6], "components": [{"type": "EventBox", "OnIntersect": "door01"}]},
        {"template": "@EventBox", "position": [0, 0, 12], "components": [{"type": "EventBox", "OnIntersect": "move"}]},
        {"name": "hqz_orca02", "components": [{"type": "Listener"}]},
        {"name": "GroupHelper11", "components": [{"type": "Listener"}]},
        {"name": "mjb_door01", "components": [{"type": "Listener"}]},
        {"name": "hqz_battleship_custom", "components": [{"type": "Listener"}]}])",
         {.Scene = "hqz_a_vk"});
    RunAhead(2);

    // The exact list covers three rules at once: each action runs once, they run in the table's
    // order, and mjb_door01 hears nothing, as it is not a target of this section's events.
    EXPECT_THAT(TakeHeard(), ElementsAre("GroupHelper11.StartGroup", "hqz_orca02.GateClose"));
    EXPECT_THAT(Logged.Infos, Contains("box: door01 | Stage: hqz_a_vk"));
    // Listener keeps the sender of Shoot instead of adding a line to its list, so this action is
    // checked on its own.
    EXPECT_EQ(The<Listener>("hqz_battleship_custom")->Shooter, Player().Object());
    EXPECT_FALSE(FindObject("box"));
}

TEST_F(StageEventsTest, ABoxWithoutAnEventFlipsWhatIsLeftOfItsListButNotForTheDead) {
    Play(R"([{"name": "on"}, {"name": "gone"}, {"name": "off", "active": false},
        {"template": "@EventBox", "name": "box", "position": [0, 0, 20],
         "components": [{"type": "EventBox", "NullEventObjs": ["on", "gone", "off"]}]}])");
    // Leaves an empty entry between the two others, which the box has to step over.
    DestroyImmediately(FindObject("gone"));
    Player().IsDead = true;
    Visit({0, 0, 20});
    // A dead player does not use the box up.
    ASSERT_TRUE(FindObject("box"));

    // Leaves the box, so that the next visit is a new entry, this time by a living player.
    Visit({0, 0, 0});
    Player().IsDead = false;
    Visit({0, 0, 20});
    // FindObject passes over objects that are switched off, so these lines show that both have
    // been flipped.
    EXPECT_FALSE(FindObject("on"));
    EXPECT_TRUE(FindObject("off"));
}

TEST_F(StageEventsTest, TheProvingGroundsGateCarriesTimeAndGemsIntoItsSecondSection) {
    Scenes().LoadNow("test_a_vk");
    // Puts more than 2 seconds on the clock. A clock that started anew in the second section would
    // read far less at the check below.
    RunSeconds(2);
    Player().HUD->ActiveGemLevel[2] = 1;
    Teleport(FindObject("SectionGate")->Position());
    ASSERT_TRUE(RunUntil([&] { return TimesRaised("goto_b") == 1; }, 1));
    // The new section may take a while to load, hence the long limit.
    ASSERT_TRUE(RunUntil([] { return Scenes().ActiveScene() == "test_b_vk"; }, 15));
    RunSeconds(0.2f);

    EXPECT_GT(Attempt().time, 2);
    EXPECT_EQ(Player().HUD->ActiveGemLevel[2], 1);
}

TEST_F(StageEventsTest, StoredGemsFollowWhatIsEarnedAfterTheBox) {
    Play(R"([{"template": "@EventBox"}])");
    // The level changes after the box has loaded, and a single frame is enough for the stored copy
    // to catch up.
    Player().HUD->ActiveGemLevel[3] = 2;
    RunFrames(1);
    EXPECT_EQ(GameManager::Instance()->StoredPlayerVars[1].VarIntArray[3], 2);
}

// A box makes room for the stored gems as its section loads, and the HUD's keeper waits in its prefab.
TEST_F(StageEventsTest, StoringTheGemsInPlayAllocatesNothing) {
    // The box stands 50 ahead, out of the player's way, so the gems are stored by the direct call.
    Play(R"([{"template": "@EventBox", "position": [0, 0, 50]}])");
    Player().HUD->ActiveGemLevel[3] = 2;
    Player().HUD->GemDisplay[4] = 7;

    EXPECT_EQ(CountAllocations([&] { CarriedGems::Store(Player()); }), 0);
    const GameManager& manager = *GameManager::Instance();
    EXPECT_TRUE(manager.StorePlayerAttribute);
    // Stops the test here if the size is wrong, because the next lines index into the list: entry
    // 1 holds the gem levels and entry 2 their displayed amounts.
    ASSERT_EQ(manager.StoredPlayerVars.size(), 3u);
    EXPECT_EQ(manager.StoredPlayerVars[1].VarIntArray[3], 2);
    EXPECT_EQ(manager.StoredPlayerVars[2].VarFloatArray[4], 7);
    EXPECT_TRUE(Player().HUD->GetComponent<CarriedGems>()->IsEnabled());
}

TEST_F(StageEventsTest, AGroupStartsOnceAndALockWaitsForAllOfIt) {
    Play(R"([
        {"name": "a", "active": false, "components": [{"type": "Listener"}]},
        {"name": "b", "active": false, "components": [{"type": "Listener"}]},
        {"template": "@GroupHelper", "components": [{"type": "GroupHelper", "Objects": ["a", "b"], "OptionalSendMessage": "GateOpen"}]},
        {"template": "@ObjectSignalDestroyer", "components": [{"type": "ObjectSignalDestroyer", "Objects": ["a", "b"]}]},
        {"template": "@ObjectEventTrigger", "components": [{"type": "ObjectEventTrigger", "LockObjects": ["a", "b"], "EventName": "clear"}]}])");
    FindObject("GroupHelper")->Send("StartGroup");
    // The second start sends nothing more, so each member is heard once below.
    FindObject("GroupHelper")->Send("StartGroup");
    EXPECT_THAT(TakeHeard(), ElementsAre("a.GateOpen", "b.GateOpen"));

    // With "a" gone but "b" left, the lock still holds. The signal then removes "b", and the event
    // is raised once.
    Destroy(FindObject("a"));
    RunFrames(5);
    EXPECT_EQ(TimesRaised("clear"), 0);
    FindObject("ObjectSignalDestroyer")->Send("OnEventSignal");
    RunFrames(5);
    EXPECT_EQ(TimesRaised("clear"), 1);
}

TEST_F(StageEventsTest, AnObjectEventFiresOnceForAFittingNameUnlessClosed) {
    FramesPerSecond = 30;
    Play(R"([
        {"template": "@Common_Object_Event", "position": [0, 0, 6], "components": [{"type": "Common_Object_Event", "Event": "runner_in"}]},
        {"template": "@Common_Object_Event", "position": [0, 0, 6], "components": [{"type": "Common_Object_Event", "Event": "train_in"}]},
        {"template": "@Common_Object_Event", "position": [0, 0, 6], "name": "closed",
         "components": [{"type": "Common_Object_Event", "Event": "runner_out"}]}])");
    // "the runner" fits "runner_in" but not "train_in". It would fit "runner_out" too, but that
    // trigger has been closed, so the three triggers at the same spot raise one event between
    // them.
    Player().Object().SetName("the runner");
    FindObject("closed")->Send("GateClose");
    RunAhead(2);
    EXPECT_EQ(TimesRaised("runner_in"), 1);
    EXPECT_EQ(TimesRaised("train_in"), 0);
    EXPECT_EQ(TimesRaised("runner_out"), 0);
}

TEST_F(StageEventsTest, AWarpHoleMovesThePlayerOrRaisesItsEventAtEveryEntry) {
    Play(R"([
        {"template": "@Common_WarpHole", "position": [0, 0, 10], "components": [{"type": "Common_WarpHole", "Target": [50, 0.25, 0]}]},
        {"template": "@Common_WarpHole", "position": [0, 0, 20], "components": [{"type": "Common_WarpHole", "Event": "warp", "Target": [9, 9, 9]}]}])");
    // Two rounds show that neither hole is used up. The first moves the player to its target. The
    // second has an event, so it raises that and leaves the player in place, whatever its Target
    // says.
    for (int entry = 1; entry <= 2; ++entry) {
        Visit({0, 0, 10});
        EXPECT_THAT(Player().Position(), IsNear({50, 0.25f, 0}, 0.01f));
        Visit({0, 0, 20});
        EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 20}, 0.01f));
        EXPECT_EQ(TimesRaised("warp"), entry);
    }
}

TEST_F(StageEventsTest, EveryObjectTakesHitsAndSignalsThatHaveNoSender) {
    std::vector<std::string> kinds;
    for (const auto& file : std::filesystem::directory_iterator(InstalledDataFolders().front() /
                                                                "resources/DefaultPrefabs/Objects/Common"))
        kinds.push_back(file.path().stem().string());
    // A directory is listed in no fixed order. Sorting makes each run go through the kinds in the
    // same one.
    std::ranges::sort(kinds);
    // Without this, a folder with few or no files would let the test pass with hardly anything
    // tried.
    ASSERT_GT(kinds.size(), 80u);
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        Play(Format(R"([{{"template": "@{}", "name": "It", "position": [0, 1, 9]}}])", kind));
        RunFrames(2);
        for (const char* message : {"OnHit", "OnExplosion", "OnHitDestroy"}) {
            // To each part, as a relay would pass it on.
            std::vector<Ref<SceneObject>> parts;
            if (const auto whole = FindObject("It")) parts.push_back(whole);
            // Goes by index, since the list grows inside the loop and push_back can invalidate
            // iterators. Children appended here have their own children added in turn, until the
            // whole tree is listed.
            for (std::size_t index = 0; index < parts.size(); ++index) {
                for (const auto& child : parts[index]->Children()) parts.push_back(child);
            }
            for (const auto& part : parts) {
                // A message to an earlier part may have destroyed this one, and its reference is
                // then false.
                if (part) part->Send(message, HitInfo{nullptr, {0, 0, 10}, 1});
            }
            RunFrames(2);
        }
        for (const char* message :
             {"OnEventSignal", "GateOpen", "GateClose", "StartGroup", "OnFlash", "OnReleasePsycho"}) {
            // Looked up anew for each message, because the one before may have removed the object.
            if (const auto whole = FindObject("It")) whole->Send(message);
        }
        RunSeconds(1);
        // Catches a push or a division gone wrong, which would leave the player's height infinite
        // or not a number.
        EXPECT_TRUE(std::isfinite(Player().Position().y));
    }
}

} // namespace
} // namespace game
