/*
 * Plays the lead against gunner robots, once per frame rate, and checks what they do from waking
 * to death. A test builds its stage from JSON, puts enemies in it, steps the game until a state or
 * a time is reached, and then reads the enemy's state, the shots in the scene, the rings and the
 * score. Timed checks carry a tolerance, because the game is sampled frame by frame. A reference
 * to an enemy or a shot turns false once its object is gone, and many checks take that as the sign
 * of a death or a departure.
 */
#include "tests/game/enemies/EnemyTest.h"

#include "game/core/stage/PlayerGoal.h"
#include "game/enemies/shots/Bullet.h"
#include "game/enemies/shots/Missile.h"

#include <set>

namespace game {
namespace {

class GunnerTest : public EnemyTest {
public:
    /// How many different shots of that class appear before the enemy stands by again.
    template <class Shot> int ShotsOfAttack(const Ref<Enemy>& enemy) {
        // Keyed by creation index, so a shot that lives through many frames counts once, and one
        // that has already vanished stays counted.
        std::set<std::uint64_t> seen;
        // Shots are gathered before the state is tested, so those seen in the closing frame count
        // too. The enemy must already be in a state whose name starts with "Shoot", or the first
        // look ends the wait, and it must outlive the attack, as its state is read on each look.
        EXPECT_TRUE(RunUntil([&] {
            for (const auto& shot : FindComponents<Shot>()) seen.insert(shot->CreationIndex());
            return !enemy->EnemyState.Text().starts_with("Shoot");
        }));
        return static_cast<int>(seen.size());
    }

    // The points are the text of a JSON array, pasted in as they are. Beside the curve "way"
    // stands "empty", a curve without a track, so that a test can ask for a curve that exists but
    // leads nowhere.
    void PlayWithCurve(std::string_view points) {
        Play(Format(R"([{{"name": "Stage", "children": [{{"name": "Splines", "children": [
            {{"name": "way", "components": [{{"type": "BezierCurve", "Track": {{"points": {}}}}}]}},
            {{"name": "empty", "components": [{{"type": "BezierCurve"}}]}}]}}]}}])",
                    points));
    }
};

INSTANTIATE_TEST_SUITE_P(, GunnerTest, EveryFrameRate);

// The enemy starts inactive, so FindComponent does not see it until the player comes near. From
// then on the test follows its states in order, each wait starting where the last one ended.
TEST_P(GunnerTest, WakesDropsInSearchesSeesTurnsAndFires) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/Group", "children": [
        {"template": "DefaultPrefabs/Enemies/eGunner", "active": false, "position": [0, 0, 70]}]}])");
    Attempt().rings = 10;
    RunSeconds(1);
    ASSERT_FALSE(FindComponent<Enemy>());

    Teleport({-1, 0, 62}); // behind it
    // Waiting for a height above 1 skips any frame in which the enemy is awake but still at its
    // place on the ground.
    ASSERT_TRUE(RunUntil([] { return FindComponent<Enemy>() && FindComponent<Enemy>()->Position().y > 1; }));
    const auto gunner = FindComponent<Enemy>();
    EXPECT_NEAR(gunner->Position().y, 15.75f, 0.3f);
    ASSERT_TRUE(RunUntilItIs(gunner, "Stand"));
    EXPECT_THAT(gunner->Position(), IsNear({0, 0, 70}, 0.05f));

    const float landed = Now();
    ASSERT_TRUE(RunUntilItIs(gunner, "Search"));
    EXPECT_NEAR(Now() - landed, 2.5f, Slack);
    EXPECT_FALSE(gunner->Target);
    ASSERT_TRUE(RunUntilItIs(gunner, "Seek"));
    ASSERT_TRUE(RunUntilItIs(gunner, "ShootVulcan"));
    // The aim runs from the gunner at (0, 0, 70) to the player at (-1, 0, 62), which gives (-1, 0,
    // -8) before it is normalized.
    EXPECT_THAT(gunner->Mesh->Forward(), IsNear(Normalized(Vector3{-1, 0, -8}), 0.01f));
    EXPECT_EQ(ShotsOfAttack<Bullet>(gunner), 6);
    EXPECT_THAT(Attempt().rings, testing::AllOf(testing::Lt(10), testing::Ge(8))); // at most two a second
}

// Placed without a rotation, the flier has its back to the player, so it goes on searching and the
// animation can be sampled at set times after the search begins.
TEST_P(GunnerTest, ASearchingFlierKeepsItsWeaponUpBetweenTurns) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/eGunnerFly", "position": [0, 2, 50]}])");
    const auto flier = FindComponent<Enemy>();
    ASSERT_TRUE(RunUntilItIs(flier, "Search"));
    EXPECT_EQ(flier->Animation, 0);
    RunSeconds(1.9665f + 1);
    EXPECT_EQ(flier->Animation, 3);
    RunSeconds(3); // half a turn at one degree a step
    EXPECT_EQ(flier->Animation, 2);
}

// Each row places one enemy at Range from the player and checks three things: the attack chosen,
// the missiles fired and the length of the attack. Rows 9.9 and 10 pin the border for a "Normal"
// eGunner, where 10 already means rockets. A "Fix_Vulcan" eLancerFly keeps to the vulcan even at
// 15.
TEST_P(GunnerTest, KindModeAndRangeChooseTheAttack) {
    struct Case {
        const char *Kind, *Mode;
        float Range;
        const char* Attack;
        int Missiles;
        float Seconds;
    };
    // Six vulcan shots have five gaps of 0.125 s, so that attack lasts 0.567 + 0.625 + 2 = 3.192
    // s. Three rockets add two gaps of 0.3 s to the single shot's 3.9335 s.
    constexpr float vulcan = 0.567f + 5 * 0.125f + 2, single = 0.6335f + 1.3f + 2;
    for (const Case& test : {Case{"eGunner", "Normal", 9.9f, "ShootVulcan", 0, vulcan},
                             Case{"eGunner", "Normal", 10, "ShootRocket", 3, single + 2 * 0.3f},
                             Case{"eLancerFly", "Fix_Vulcan", 15, "ShootVulcan", 0, vulcan},
                             Case{"eLancerFly", "Fix_Laser", 6, "ShootRocket", 3, single + 2 * 0.3f},
                             Case{"eStinger", "Fix_Rocket", 6, "ShootMissile", 1, single},
                             Case{"eStingerFly", "Normal", 15, "ShootMissile", 1, single},
                             Case{"eBuster", "Chase", 15, "ShootBarrage", 6, single + 2},
                             Case{"eBusterFly", "Fix_Vulcan", 6, "ShootBarrage", 6, single + 2}}) {
        SCOPED_TRACE(Format("{} {}", test.Kind, test.Mode));
        Play();
        const auto enemy =
            Place(test.Kind, {0, 0, test.Range}, Format(R"("IsFixed": true, "RobotMode": "{}")", test.Mode));
        ASSERT_TRUE(RunUntilItIs(enemy, test.Attack, 0.2f));
        const float start = Now();
        Player().ImmunityTime = Infinity;
        // For the vulcan rows this counts no missiles, as that attack fires bullets, but the call
        // still waits for the attack to end, which the duration check below needs.
        EXPECT_EQ(ShotsOfAttack<Missile>(enemy), test.Missiles);
        EXPECT_NEAR(Now() - start, test.Seconds, 2 * Slack);
    }
}

// The five rings are the proof of a hit: the player is hurt within 4 s and loses them all.
TEST_P(GunnerTest, MissilesOfEveryKindReachAStandingPlayer) {
    for (const char* kind : {"eGunner", "eStinger", "eBuster", "eStingerFly"}) {
        SCOPED_TRACE(kind);
        Play();
        Attempt().rings = 5;
        Place(kind, {0, 0, 15});
        EXPECT_TRUE(RunUntilState("Hurt", 4));
        EXPECT_EQ(Attempt().rings, 0);
    }
}

TEST_P(GunnerTest, TheTornadoTurnsShotsAway) {
    Play();
    Equip(VarkoNew::Gem::Green);
    Attempt().rings = 5;
    Place("eStinger", {0, 0, 15});
    ASSERT_TRUE(RunUntil([] { return CountOf<Missile>() > 0; }));
    const auto missile = FindComponent<Missile>();
    Press(Trigger);
    // The missile comes from z 15 towards the player at 0, so its forward z is negative until the
    // tornado turns it round.
    ASSERT_TRUE(RunUntil([&] { return missile->Forward().z > 0; }, 1));
    RunSeconds(1.5f);
    EXPECT_EQ(Attempt().rings, 5);
}

// The six fliers stand 7.3 apart from z 8, the last at 8 + 5 * 7.3 = 44.5, so the loop ends just
// short of it. It has no time limit of its own: the player's advance or a failed assertion stops
// it.
TEST_P(GunnerTest, APressInTheFrameOfAHitDoesNotBreakTheChain) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/eGunnerFly", "position": [0, 3, 8],
        "components": [{"type": "eGunnerFly", "RobotMode": "Homing"}], "row": {"count": 6, "step": [0, 0.5, 7.3]}}])");
    JumpUp();
    while (Player().Position().z < 43) {
        Press("Button A");
        ASSERT_TRUE(State().IsAnyOf("Jump", "Homing", "AfterHoming")) << State().Text();
    }
}

TEST_P(GunnerTest, HomingAttacksChainAcrossARow) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/eGunnerFly", "position": [0, 1, 8], "rotation": [0, 180, 0],
        "components": [{"type": "eGunnerFly", "RobotMode": "Homing"}], "row": {"count": 4, "step": [0, 1, 8]}}])");
    JumpUp();
    // The counter is the number of enemies that should remain after each attack, from 3 down to 0.
    for (int left = 3; left >= 0; --left) {
        Press(A);
        ASSERT_TRUE(RunUntilState("AfterHoming", 1));
        RunSeconds(0.2f);
        EXPECT_EQ(CountOf<Enemy>(), left);
    }
    EXPECT_EQ(Attempt().score, 4 * 100);
    EXPECT_GT(Feet().z, 30);
}

TEST_P(GunnerTest, AStompKillsItAndItsWreckDropsTheBonus) {
    Play();
    const auto gunner = Place("eGunner", {0, 0, 30});
    JumpUp();
    Teleport({0, 4, 30});
    Vector3 hand;
    ASSERT_TRUE(RunUntil([&] {
        // Overwritten on each look while the gunner lives, so it ends up holding the hand's offset
        // in the last pose before death. The wreck must take over that pose.
        if (gunner) hand = gunner->Object().FindDescendant("MuzzleL")->Position() - gunner->Position();
        return !gunner;
    }));
    EXPECT_EQ(Attempt().score, 100);
    EXPECT_FALSE(Player().IsDead);

    const auto wreck = FindComponent<EnemyRagdoll>();
    ASSERT_TRUE(wreck);
    const auto wreckHand = wreck->Object().FindDescendant("MuzzleL");
    EXPECT_THAT(wreckHand->Position() - wreck->Position(), IsNear(hand, 0.15f));
    ASSERT_TRUE(RunUntil([&] { return wreck->Exploded; }, 1));
    EXPECT_TRUE(FindObject("ChaosDrive(Clone)"));
    // The explosion detaches the parts from the wreck, so the hand has to be watched through its
    // own reference to see that it is cleared away as well.
    EXPECT_FALSE(wreckHand->IsUnder(wreck->Object()));
    RunSeconds(10.1f);
    EXPECT_FALSE(wreck || wreckHand);
    EXPECT_FALSE(FindObject("ChaosDrive(Clone)"));
}

TEST_P(GunnerTest, HurtsAPlayerWhoWalksIntoIt) {
    Play();
    Attempt().rings = 5;
    const auto gunner = Place("eGunner", {0, 0, 12}, R"("IsFixed": true, "RobotMode": "Chase")");
    Stick(0, 1);
    EXPECT_TRUE(RunUntilState("Hurt"));
    EXPECT_THAT(gunner->Position(), IsNear({0, 0, 12}, 0.1f));
}

// Two points of damage kill the commander, and the other three follow within half a second. The
// score is 300 for the commander and 100 for each of the others, 600 in all.
TEST_P(GunnerTest, ASquadDiesWithItsCommander) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/Squad", "position": [0, 0, 40]}])");
    RunSeconds(2);
    ASSERT_EQ(CountOf<Enemy>(), 4);
    Hit(The<Enemy>("Commander"), 2);
    RunFrames(1);
    EXPECT_EQ(HomingTargetCount(), 0);
    RunSeconds(0.5f + Slack);
    EXPECT_EQ(CountOf<Enemy>(), 0);
    EXPECT_EQ(Attempt().score, 300 + 3 * 100);
}

TEST_P(GunnerTest, AnAttackEndsWhenItsTargetIsGone) {
    for (const char* kind : {"eGunner", "eStinger", "eBusterFly"}) {
        Play();
        const auto enemy = Place(kind, {0, 0, 40});
        const auto decoy = Spawn(R"({"position": [0, 0, 25]})");
        // The message makes the decoy the target. It stands 15 before the enemy while the player
        // is 40 away, so destroying it leaves the enemy with nothing to shoot at.
        enemy->Object().Send("OnPsychoShock", decoy);
        RunSeconds(0.3f);
        ASSERT_THAT(enemy->EnemyState.Text(), testing::StartsWith("Shoot"));
        Destroy(decoy);
        RunSeconds(1);
        EXPECT_TRUE(enemy->EnemyState.IsAnyOf("Stand", "Fly")) << kind;
        EXPECT_EQ(CountOf<Missile>(), 0);
    }
}

// The curve is 20 long and is travelled at 10 a second, so after 1 s the walker is halfway, at z
// 50, and it needs about one more second to arrive.
TEST_P(GunnerTest, ArrivesAlongItsCurveOrElseDropsIn) {
    PlayWithCurve("[[0, 3, 60], [0, 3, 50], [0, 3, 40]]");
    const auto walker = Place("eGunner", {0, 0, 40}, R"("AppearPath": "way", "AppearVelocity": 10)");
    RunSeconds(1);
    EXPECT_THAT(walker->Position(), IsNear({0, 3, 50}, 0.8f));
    EXPECT_TRUE(RunUntilItIs(walker, "Stand", 1.1f));

    for (const char* curve : {"empty", "missing"}) {
        const auto lost = Place("eBuster", {9, 0, 40}, Format(R"("AppearPath": "{}")", curve));
        // The warning has to contain the curve's name, so the one logged for "empty" cannot
        // satisfy the check for "missing".
        EXPECT_THAT(Logged.Warnings, testing::Contains(testing::HasSubstr(curve)));
        EXPECT_NEAR(lost->Position().y, 10.5f, 0.5f);
        EXPECT_TRUE(RunUntilItIs(lost, "Stand"));
        Destroy(lost->Object());
    }
}

TEST_P(GunnerTest, AChaserKeepsAheadFiresBackAndLeaves) {
    PlayWithCurve("[[0, 2, 5], [0, 2, 100], [0, 2, 200]]");
    Player().ImmunityTime = Infinity;
    const auto chaser = Place("eGunnerFly", {0, 2, 5}, R"("RobotMode": "Chase", "ActionPath": "way")");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([] { return CountOf<Bullet>() > 0; }));
    EXPECT_LT(FindComponent<Bullet>()->Forward().z, -0.9f);
    RunSeconds(2);
    EXPECT_THAT(chaser->Position().z - Feet().z, testing::AllOf(testing::Gt(15), testing::Lt(35)));
    ASSERT_TRUE(RunUntil([&] { return !chaser; }, 15));
    // No score and no wreck tell a departure at the end of the path from a kill.
    EXPECT_EQ(Attempt().score, 0);
    EXPECT_EQ(CountOf<EnemyRagdoll>(), 0);
}

TEST_P(GunnerTest, AChaserDiesOfACrashAlsoAfterASleep) {
    PlayWithCurve("[[0, 2, 5], [0, 2, 100], [0, 2, 200]]");
    // The box spans z 18.5 to 21.5 and y 0 to 6, right across the way at height 2.
    Spawn(
        R"({"layer": "PlayerCollision", "position": [0, 3, 20], "components": [{"type": "BoxCollider", "Size": [9, 6, 3]}]})");
    const auto chaser = Place("eBusterFly", {0, 2, 5}, R"("RobotMode": "Chase", "ActionPath": "way")");
    // Puts the chaser to sleep and wakes it again in the order that the robot tests use too:
    // reset, activate, transfer.
    chaser->Object().Send("Reset", 0);
    chaser->Object().SetActive(true);
    chaser->Object().Send("Transfer", 0);
    ASSERT_TRUE(RunUntil([&] { return !chaser; }));
    EXPECT_EQ(Attempt().score, 500);
}

TEST_P(GunnerTest, AGunnerHoldsItsFireOnceThePlayerHasClearedTheStage) {
    Play(
        R"([{"name": "Goal", "position": [0, 0, 4], "components": [{"type": "PlayerGoal", "Cam_Pos": [0, 1, 0], "Cam_Tgt": [0, 1, 4]}]}])");
    Player().ImmunityTime = Infinity;
    const auto gunner = Place("eGunner", {0, 0, 15});
    ASSERT_TRUE(RunUntil([&] { return CountOf<Missile>() > 0; }));

    Player().OnGoalRing(FindComponent<PlayerGoal>());
    RunSeconds(4); // what it had fired by then has landed
    EXPECT_FALSE(gunner->Target);
    // Shots still in the scene after the wait go into the first set. Later ones are gathered frame
    // by frame, and any index missing from the first set is a new shot. std::set keeps both
    // sorted, as std::ranges::includes requires.
    std::set<std::uint64_t> before, after;
    for (const auto& shot : FindComponents<Bullet>()) before.insert(shot->CreationIndex());
    for (const auto& shot : FindComponents<Missile>()) before.insert(shot->CreationIndex());
    for (int frame = 0; frame < 8 * FramesPerSecond; ++frame) {
        RunFrames(1);
        for (const auto& shot : FindComponents<Bullet>()) after.insert(shot->CreationIndex());
        for (const auto& shot : FindComponents<Missile>()) after.insert(shot->CreationIndex());
    }
    EXPECT_TRUE(std::ranges::includes(before, after)) << "it fired at the results";
    EXPECT_EQ(State(), "Result");
}

} // namespace
} // namespace game
