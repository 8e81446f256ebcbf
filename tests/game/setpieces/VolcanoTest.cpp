/*
 * Plays small JSON scenes with braziers, torches, craters or meteor areas, lets game time run, and
 * reads the components' public state to see what happened. Hits go as OnHit messages straight to
 * the object, so their direct effects can be checked before another frame runs. Timed behaviour is
 * often bracketed by a check shortly before the expected moment and one shortly after. Ref handles
 * are taken while an object lives, because its removal shows as a handle that turns false.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Light.h"
#include "game/objects/pickups/ItemBox.h"
#include "game/objects/switches/Door.h"
#include "game/player/attacks/HitInfo.h"
#include "game/setpieces/volcano/Flame.h"
#include "game/setpieces/volcano/Volcano.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

class TorchTest : public SetPieceTest {
public:
    /// The counter, the gate and five counting braziers across the way at z = 20; the first burns `firstTime` s.
    void PlaceCourt(std::string_view scene, float firstTime = 30) {
        Setting.Scene = std::string(scene);
        // The array is left open here, grows by one brazier per pass of the loop and gets its
        // closing bracket in the Play call. Doubled braces are Format's escape for literal JSON
        // braces.
        std::string objects = Format(
            R"([{}, {{"template": "@FlameSingleSwitch", "name": "counter"}},
                {{"template": "@Door", "name": "ypd_door04", "position": [0, 0, 40]}})",
            Curve("guide", "[[0, 2, 20], [0, 2, 30]]"));
        for (int torch = 1; torch <= 5; ++torch) {
            // torch * 3 - 9 spaces the braziers at x = -6, -3, 0, 3 and 6. Brazier 1 alone gets
            // firstTime and the guide curve, so a test can let it go out while the other four burn
            // on for 30 s.
            objects += Format(R"(, {{"template": "@FlameSequence", "name": "flamesequence0{}", "position": [{}, 0, 20],
                                   "components": [{{"type": "FlameSequence", "Event": "door_open02", "PrepareTime": {},
                                                    "GuidePath": "{}", "GuideSpeed": 20}}]}})",
                              torch, torch * 3 - 9, torch == 1 ? firstTime : 30, torch == 1 ? "Stage/Splines/guide" : "");
        }
        Play(objects + "]", Setting);
    }

    FlameSequence& Torch(int n) const { return *The<FlameSequence>(Format("flamesequence0{}", n)); }
    static void Hit(Component& target) { target.Object().Send("OnHit", HitInfo{{}, Vector3::Zero, 1}); }
    // Counts over the whole log of the test so far, so a second raise shows as 2, not as a fresh
    // 1.
    int Raised() const {
        return int(std::ranges::count_if(Logged.Infos, [](const std::string& line) {
            return line.starts_with("counter: door_open02");
        }));
    }
};

TEST_F(TorchTest, FiveBurningTogetherOpenTheGateAndTheBraziersFadeAway) {
    // The scene name decides what the event does besides opening the gate: in this one the
    // braziers vanish, in ypd_a_vk they stay.
    PlaceCourt("ypd_b_vk");
    const Ref<FlameSingleSwitch> counter = The<FlameSingleSwitch>("counter");
    for (int torch = 1; torch <= 4; ++torch) Hit(Torch(torch));
    RunFrames(2);
    EXPECT_EQ(counter->count_flame_switch_current, 4);
    EXPECT_FALSE(The<Door>("ypd_door04")->Opened);
    EXPECT_EQ(Torch(1).HomingTarget->Tag(), "Untagged");

    Hit(Torch(5));
    // No frame runs between the fifth hit and these checks: counting, raising the event, opening
    // the gate and marking the braziers all happen inside the hit.
    EXPECT_EQ(Raised(), 1);
    EXPECT_TRUE(The<Door>("ypd_door04")->Opened);
    EXPECT_TRUE(Torch(3).Vanish);
    const Ref<SceneObject> brazier = Torch(3).Object();
    RunSeconds(FlameSequence::FadeSeconds + 0.2f);
    EXPECT_FALSE(brazier);
    EXPECT_TRUE(FindComponents<FlameSequence>().empty());
    EXPECT_FALSE(FindComponents<FlameGuide>().empty()); // the first one's guide is dropped, not called back
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TorchTest, ABrazierThatGoesOutAndIsLitAgainRaisesTheEventAgain) {
    PlaceCourt("ypd_a_vk", 1);
    const Ref<FlameSingleSwitch> counter = The<FlameSingleSwitch>("counter");
    for (int torch = 1; torch <= 5; ++torch) Hit(Torch(torch));
    EXPECT_EQ(Raised(), 1);
    const float litAt = Torch(1).StartTime;
    RunSeconds(0.3f);
    Hit(Torch(1)); // already lit: neither a new time nor a second guide
    EXPECT_EQ(Torch(1).StartTime, litAt);
    EXPECT_EQ(FindComponents<FlameGuide>().Count(), 1);
    EXPECT_EQ(Raised(), 1);

    // Held separately because the brazier clears its own Guide on going out, while the guide
    // object lives on for its fade.
    const Ref<FlameGuide> guide = Torch(1).Guide;
    ASSERT_TRUE(guide);
    // With the 0.3 s before, the guide has had 0.7 s: more than the 0.5 s its track takes, less
    // than the 1 s brazier 1 burns.
    RunSeconds(0.4f); // 10 units at 20 a second: it waits at the end
    EXPECT_GE(guide->Progress, 1);
    EXPECT_THAT(guide->Object().Position(), IsNear({0, 2, 30}, 0.05f));

    ASSERT_TRUE(RunUntil([&] { return !Torch(1).TurnedOn; }, 1));
    EXPECT_EQ(counter->count_flame_switch_current, 4);
    EXPECT_EQ(Torch(1).HomingTarget->Tag(), "HomingTarget");
    EXPECT_FALSE(Torch(1).Guide);
    RunSeconds(FlameGuide::FadeSeconds + 0.1f);
    EXPECT_FALSE(guide); // called back, it fades out
    // The count had dropped to 4, so this one hit completes the five again.
    Hit(Torch(1));
    EXPECT_EQ(counter->count_flame_switch_current, 5);
    EXPECT_EQ(Raised(), 2);
    EXPECT_FALSE(Torch(2).Vanish); // in this section the event only opens the gate
}

TEST_F(TorchTest, OnlyAGlidingPlayerLightsABrazierByTouchAndALoneOneNeedsNoCounter) {
    Play(R"([{"template": "@FlameSequence", "name": "flamesequence01", "position": [0, -1.5, 6],
              "components": [{"type": "FlameSequence", "Event": "door_open02", "PrepareTime": 5, "GuidePath": "nowhere"}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 10; }, 3));
    EXPECT_FALSE(Torch(1).TurnedOn);
    Hit(Torch(1)); // no counter in the scene and no track for its guide
    // Half a second is well inside the PrepareTime of 5 s, so TurnedOn shows that a missing
    // counter and track neither stop the fire nor log an error.
    RunSeconds(0.5f);
    EXPECT_TRUE(Torch(1).TurnedOn);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TorchTest, ALoneTorchBurnsBurstsAndGrowsBackTwentySecondsLater) {
    Play(R"([{"template": "@FlameSingle", "name": "torch", "position": [0, 0, 20],
              "components": [{"type": "FlameSingle", "ShineTime": 2}]}])");
    FlameSingle& torch = *The<FlameSingle>("torch");
    const Quaternion turned = torch.Pivot->Rotation();
    Hit(torch);
    EXPECT_TRUE(torch.Activated);
    RunSeconds(1);
    EXPECT_NE(torch.Pivot->Rotation(), turned);
    EXPECT_GT(torch.Light->Intensity, 1);
    EXPECT_EQ(torch.Light->Range, 8);

    ASSERT_TRUE(RunUntil([&] { return torch.Destroyed; }, 1.5f));
    EXPECT_FALSE(torch.Activated);
    EXPECT_FALSE(torch.Colliders[0]->IsEnabled());
    EXPECT_FALSE(torch.Renderer->IsEnabled());
    EXPECT_EQ(torch.HomingTarget->Tag(), "Untagged");
    Hit(torch); // attacks pass through a burst torch
    EXPECT_FALSE(torch.Activated);

    // Brackets the regrowth: one second short of it the torch is still gone, half a second past it
    // everything is back.
    RunSeconds(FlameSingle::RegrowSeconds - 1);
    EXPECT_TRUE(torch.Destroyed);
    RunSeconds(1.5f);
    EXPECT_FALSE(torch.Destroyed);
    EXPECT_TRUE(torch.Colliders[0]->IsEnabled());
    EXPECT_EQ(torch.HomingTarget->Tag(), "HomingTarget");
    EXPECT_TRUE(TakeErrors().empty());
}

class CraterTest : public SetPieceTest {
public:
    Crater& ThePit() const { return *The<Crater>("It"); }
};

TEST_F(CraterTest, ItErruptsOnItsCycleAndItsSpoutBurnsOnlyThen) {
    // Twenty units off, the player can't set the crater off early, and the cycle runs on WaitTime
    // alone.
    Setting.Start = {0, 0, -20};
    Place("Crater", {0, 0, 0}, R"("WaitTime": 2, "Time": 1)");
    EXPECT_FALSE(ThePit().Collider->IsEnabled());
    RunSeconds(1.2f);
    EXPECT_TRUE(ThePit().Wait);
    EXPECT_GT(ThePit().Renderer->Properties().GetFloat("_FireInt"), 0); // glowing up in the last second
    ASSERT_TRUE(RunUntil([&] { return ThePit().Fire; }, 1));
    RunFrames(1);
    EXPECT_TRUE(ThePit().Collider->IsEnabled());
    EXPECT_EQ(ThePit().Renderer->Properties().GetFloat("_FireInt"), Crater::FullGlow);
    ASSERT_TRUE(RunUntil([&] { return ThePit().Wait; }, 1.2f));
    RunFrames(1);
    EXPECT_FALSE(ThePit().Collider->IsEnabled());
}

TEST_F(CraterTest, APlayerOnItSetsItOffEarlyUnlessItsWaitIsTooShort) {
    struct Case {
        float wait;
        float erupts; ///< seconds after the player comes to stand on it
    };
    // With a player on it the eruption comes after the shorter of WaitTime and 1.5 s: 6 and 4 both
    // give 1.5, while 1.4 runs out first and gives 1.4.
    for (const Case& c : {Case{6, 1.5f}, Case{4, 1.5f}, Case{1.4f, 1.4f}}) {
        Setting.Start = {0, 0.5f, 0};
        Place("Crater", {0, 0, 0}, Format(R"("WaitTime": {}, "Time": 1)", c.wait));
        const float start = Now();
        ASSERT_TRUE(RunUntil([&] { return ThePit().Fire; }, c.wait + 0.5f)) << c.wait;
        EXPECT_NEAR(Since(start), c.erupts, 0.1f) << c.wait;
    }
}

// One who comes down inside the rim, from a jump or a flinch, steps out over it again, whichever way: its lip traps
// nobody.
TEST_F(CraterTest, APlayerWhoLandsInThePitRunsOutOfIt) {
    for (const float x : {0.0f, -1.5f, 1.5f}) {
        for (const Vector2 stick : {Vector2{0, 1}, Vector2{-0.7f, 0.7f}, Vector2{0.7f, 0.7f}, Vector2{1, 0}}) {
            Setting.Start = {x, 0.5f, 0};
            // A player on the crater sets it off after 1.5 s even with this long wait. The 0.3 s
            // of landing and the 1.2 s allowed for running out add up to just that.
            Place("Crater", {0, 0, 0}, R"("WaitTime": 30, "Time": 1)");
            RunSeconds(0.3f);
            Stick(stick.x, stick.y);
            EXPECT_TRUE(RunUntil([&] { return Length(Player().Position().WithY(0)) > 4; }, 1.2f))
                << "from " << x << " toward " << stick.x << ", " << stick.y << ": at " << Player().Position().x << ", "
                << Player().Position().z;
        }
    }
}

TEST_F(CraterTest, AnEruptionKnocksWhatIsInReachOutward) {
    Setting.Start = {0, 0, -30};
    Play(R"([{"template": "@Crater", "name": "It", "components": [{"type": "Crater", "WaitTime": 0.2, "Time": 0.5}]},
             {"template": "@PhysicsObj", "name": "Crate", "position": [1.5, 0.3, 0]}])");
    const Ref<SceneObject> crate = FindObject("Crate");
    // One second covers the 0.2 s wait and the 0.5 s eruption.
    RunSeconds(1);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(TakeErrors().empty());
}

class MeteorTest : public SetPieceTest {
public:
    /// An area about the start, with its volcano 60 units off to the west.
    void PlaceArea(float cycle, float activeFor, std::string_view more = "") {
        Play(Format(R"([{{"template": "@VolcanicBomb", "name": "Area", "components": [{{"type": "VolcanicBomb",
                          "VolcanoObj": [-60, 20, 0], "BombHeight": 5, "BombRange": 2, "CycleTime": {}, "VolcanoTime": {}}}]}} {}])",
                    cycle, activeFor, more),
             Setting);
    }
};

TEST_F(MeteorTest, TheVolcanoHurlsMeteorsAtThePlayerForItsTimeAndTheyBurstOnTheGround) {
    PlaceArea(0.5f, 2);
    // A meteor may well burst on the player: without rings its blast would end the attempt, and the restarted stage,
    // entered anew, would hurl a fresh round.
    Attempt().rings = 10;
    Ref<BossBomb> first;
    ASSERT_TRUE(RunUntil([&] { return bool(first = FindComponent<BossBomb>()); }, 1));
    EXPECT_EQ(first->Player, Player().Object());
    // Launch height is VolcanoObj's 20 plus BombHeight's 5, and BombRange scatters the start by up
    // to 2; 0.01 is slack.
    EXPECT_LT(Distance(first->Position(), {-60, 25, 0}), 2.01f);
    const Vector3 aim = Normalized(Player().Position() - Vector3{-60, 25, 0});
    EXPECT_THAT(first->RBody->Velocity(), IsNear(aim * VolcanicBomb::MeteorSpeed, 0.5f));

    int launched = 1;
    // Meteors vanish when they burst, so a count at the end would miss some. Comparing the set
    // before and after each frame counts the new ones; launched starts at 1 for the meteor already
    // found.
    for (float t = 0; t < 3; t += DeltaTime()) {
        const auto before = FindComponents<BossBomb>();
        RunFrames(1);
        for (const Ref<BossBomb>& bomb : FindComponents<BossBomb>()) launched += !before.Contains(bomb);
    }
    EXPECT_GE(launched, 3);
    EXPECT_LE(launched, 4); // two seconds at one each half second, and then no more
    RunSeconds(3);
    EXPECT_TRUE(FindComponents<BossBomb>().empty()); // each burst on the ground or on the player
    EXPECT_FALSE(Player().IsDead);
}

TEST_F(MeteorTest, EveryBuildDrawsTheLaunchPointBeforeTheTurn) {
    PlaceArea(0.5f, 2);
    VolcanicBomb& area = *The<VolcanicBomb>("Area");
    // One second back puts the area past its 0.5 s cycle and within its 2 s of activity, so the
    // next tick launches a meteor.
    area.StartTime = Now() - 1;
    // A copy of the generator, taken before the tick: it holds the same state, so drawing from it
    // afterwards repeats the numbers the launch used. Drawn in the other order, the values would
    // differ.
    RandomGenerator draws = Random();
    area.FrameTick();
    const Ref<BossBomb> meteor = FindComponent<BossBomb>();
    ASSERT_TRUE(meteor);
    const Vector3 point = draws.InsideUnitSphere();
    const Quaternion turn = draws.Rotation();
    EXPECT_THAT(meteor->Position(), IsNear(area.LaunchPoint() + point * area.BombRange));
    // Forward and up together fix the whole orientation and avoid comparing quaternions, where q
    // and -q are the same turn.
    EXPECT_THAT(meteor->Object().Forward(), IsNear(turn * Vector3::Forward));
    EXPECT_THAT(meteor->Object().Up(), IsNear(turn * Vector3::Up));
}

TEST_F(MeteorTest, AShortActiveTimeOrAPlayerWhoLeavesGetsNone) {
    // Activity ends at 0.5 s, before the first launch would be due at 1 s. PlayerInArea is checked
    // so that the lack of meteors can't be put down to an absent player.
    PlaceArea(1, 0.5f);
    RunSeconds(2);
    EXPECT_TRUE(FindComponents<BossBomb>().empty());
    EXPECT_TRUE(The<VolcanicBomb>("Area")->PlayerInArea);
}

TEST_F(MeteorTest, AMeteorPassesTheSceneryBurstsAfterFiveSecondsAndSparesItemBoxes) {
    // M1 starts inside the scenery box and must outlast it; M2 starts half a unit above an item
    // box and bursts within three frames, leaving the box uncollected.
    Play(R"([{"template": "@Meteor", "name": "M1", "position": [0, 50, 20]},
             {"name": "Scenery", "position": [0, 50, 20], "components": [{"type": "BoxCollider", "Size": [4, 4, 4]}]},
             {"template": "@Meteor", "name": "M2", "position": [30, 50, 0]},
             {"template": "@ItemBox", "name": "Box", "position": [30, 49.5, 0]}])");
    const Ref<SceneObject> m1 = FindObject("M1"), m2 = FindObject("M2");
    RunFrames(3);
    EXPECT_FALSE(m2);
    EXPECT_FALSE(The<ItemBox>("Box")->Collected);
    RunSeconds(BossBomb::LifeSeconds - 0.5f);
    EXPECT_TRUE(m1);
    RunSeconds(1);
    EXPECT_FALSE(m1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(MeteorTest, AMeteorsBlastHurtsInItsFirstMomentOnlyAndIsGoneAfterTwoSeconds) {
    Play();
    Attempt().rings = 10;
    const auto blast = [](Vector3 at) { return Instantiate(Load<Template>("Effects/Volcano/MeteorBlast"), at); };
    const Ref<SceneObject> early = blast(Player().Position());
    EXPECT_TRUE(RunUntilState("Hurt", 0.2f)) << "a blast on the player";
    // The first hurt must be over, or the later check would still see it.
    ASSERT_TRUE(RunUntil([&] { return State() != "Hurt"; }));

    const Ref<SceneObject> late = blast(Player().Position() + Vector3{0, 0, 8});
    // The late blast is 8 units away, so its harmful moment passes without touching the player,
    // who is then moved into it.
    RunSeconds(0.15f);
    Teleport(Player().Position() + Vector3{0, -0.25f, 8});
    RunSeconds(0.3f);
    EXPECT_NE(State(), "Hurt") << "walking into a blast after its moment";
    EXPECT_TRUE(late);
    // The late blast is now about 0.15 + 0.3 + 1.7 = 2.15 s old, just past its two seconds; at
    // 0.45 s it was still there.
    RunSeconds(1.7f);
    EXPECT_FALSE(late);
    EXPECT_FALSE(early);
}

} // namespace
} // namespace game
