#include "tests/game/enemies/EnemyTest.h"

#include "game/enemies/shots/Bullet.h"
#include "game/enemies/robots/Pod.h"
#include "game/enemies/robots/eLiner.h"
#include "game/enemies/robots/eRounder.h"
#include "game/enemies/shots/Missile.h"

#include <set>

namespace game {
namespace {

class RobotTest : public EnemyTest {
public:
    static int Bonuses() { return static_cast<int>(ComponentsOfClass(*ClassInfo::Find("ChaosDrive")).size()); }

    /// How many different shots of that class appear while the enemy is in that state.
    template <class Shot> int ShotsWhile(const Ref<Enemy>& enemy, Name state, float seconds = 12) {
        std::set<std::uint64_t> seen;
        EXPECT_TRUE(RunUntil([&] {
            for (const auto& shot : FindComponents<Shot>()) seen.insert(shot->CreationIndex());
            return !enemy || enemy->EnemyState != state;
        }, seconds));
        return static_cast<int>(seen.size());
    }
};

INSTANTIATE_TEST_SUITE_P(, RobotTest, EveryFrameRate);

/// What every robot kind shows of the shared life.
struct Kind {
    const char* Name;
    const char* Fields;
    const char* Entry; ///< its first state
    float Height;      ///< of its appearance above its place
    float Range;    ///< from the player at which it is placed
    List<const char*> Attacks; ///< states that follow, in this order, once it sees the player
    const char* Flinch;        ///< its reaction to a hit that it survives
    int Score;
};

const List<Kind>& Kinds() {
    static const List<Kind> kinds{
        {"eFlyer", R"("RobotMode": "Fix")", "TransferFall", 13.125f, 12, {"ShootRocket", "ShootVulcan"}, "DamageKnockBack", 100},
        {"eBluster", R"("RobotMode": "Fix_Vulcan")", "TransferFall", 13.125f, 12, {"ShootVulcan"}, "DamageKnockBack", 300},
        {"eCannonFly", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 6, {"ShootVulcan"}, "DamageKnockBack", 500},
        {"eCannonFly", R"("RobotMode": "Normal")", "TransferFall", 10.5f, 12, {"LaunchBarrage", "FollowPlayer"}, "DamageKnockBack", 500},
        {"eCannon", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 9, {"ShootVulcan"}, "DamageKnockBack", 500},
        {"eCannon", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 15, {"FireOscillators"}, "", 500},
        {"eWalker", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 5, {"LaunchBarrage"}, "DamageKnockBack", 500},
        {"eLiner", R"("RobotMode": "Normal")", "Stand", 0, 12, {"Found", "Seek", "Move", "ShootBombs", "ChargeAttack"}, "DamageKnockBack", 100},
        {"eChaser", R"("RobotMode": "Master")", "Stand", 0, 12, {"Command", "ShootBombs"}, "DamageKnockBack", 300},
        {"eRounder", R"("RobotMode": "Normal")", "Stand", 0, 12, {"FollowPlayer", "GroundPound", "ChargeAttack"}, "DamageKnockBack", 100},
        {"eRounder", R"("RobotMode": "Fix")", "Stand", 0, 12, {"GroundPound"}, "DamageKnockBack", 100},
        {"eCommander", R"("RobotMode": "Alarm")", "Stand", 0, 12, {"Command", "Guard", "ChargeAttack"}, "DamageKnockBack", 300},
        {"eSearcher", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 9, {"ShootPodLaser", "Wait"}, "DamageKnockBack", 200},
        {"eSearcher", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 4, {"ShootBombs"}, "DamageKnockBack", 200},
        {"eSearcher", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 18.94f, {"ShootVulcan"}, "DamageKnockBack", 200},
        {"eSearcher", R"("RobotMode": "Alarm")", "Wait", 0, 9, {"Seek", "MoveHeight", "ShootPodLaser"}, "DamageKnockBack", 200},
        {"eHunter", R"("RobotMode": "Normal")", "TransferFall", 10.5f, 18.94f, {"ShootPodVulcan", "FollowPlayer"}, "DamageKnockBack", 400},
        {"eHunter", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 4, {"ShootPodLaser"}, "DamageKnockBack", 400},
    };
    return kinds;
}

TEST_P(RobotTest, EachKindWakesEntersSeesAndAttacks) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Format("{} {} at {}", kind.Name, kind.Fields, kind.Range));
        Play(Format(R"([{{"template": "DefaultPrefabs/Enemies/Group", "children": [
            {{"template": "DefaultPrefabs/Enemies/{}", "active": false, "position": [0, 0, {}], "rotation": [0, 180, 0],
              "components": [{{"type": "{}", {}}}]}}]}}])",
                    kind.Name, 70 + kind.Range, ClassOfKind(kind.Name), kind.Fields));
        Player().ImmunityTime = Infinity;
        RunSeconds(0.5f);
        ASSERT_FALSE(FindComponent<Enemy>());
        Teleport({0, 0, 70});
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<Enemy>()); }, 2));
        const auto enemy = FindComponent<Enemy>();
        EXPECT_NEAR(enemy->Position().y, kind.Height, 0.5f);
        EXPECT_EQ(enemy->EnemyState, kind.Entry);
        ASSERT_TRUE(RunUntil([&] { return enemy->EnemyState != "TransferFall"; }, 3));
        EXPECT_NEAR(enemy->Position().y, 0, 0.1f);
        for (const char* attack : kind.Attacks) ASSERT_TRUE(RunUntilItIs(enemy, attack, 12)) << attack;
        EXPECT_TRUE(enemy->Target);
    }
}

TEST_P(RobotTest, EachKindIsStunnedHeldFlinchesDiesAndComesBackWholeFromASleep) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Format("{} {}", kind.Name, kind.Fields));
        Play();
        Player().ImmunityTime = Infinity;
        const int score = Attempt().score;
        auto enemy = Place(kind.Name, {0, 0, kind.Range}, Format(R"("IsFixed": true, {})", kind.Fields));
        RunSeconds(0.5f);

        enemy->Object().Send("OnFlash");
        RunSeconds(0.05f);
        EXPECT_TRUE(enemy->Stuned);
        EXPECT_TRUE(enemy->ParalysisEffect);
        EXPECT_EQ(enemy->EnemyState, "Stuned");

        enemy->Object().Send("Reset");
        EXPECT_FALSE(enemy->Object().IsActive());
        EXPECT_FALSE(enemy->Stuned || enemy->ParalysisEffect || enemy->Target);
        EXPECT_EQ(enemy->CurHealth, enemy->MaxHealth);
        enemy->Object().SetActive(true);
        enemy->Object().Send("Transfer");
        RunSeconds(0.5f);
        EXPECT_FALSE(enemy->Stuned);
        EXPECT_NE(enemy->EnemyState, "Stuned");

        if (enemy->MaxHealth > 0) {
            Hit(enemy);
            RunSeconds(0.05f);
            if (*kind.Flinch) {
                EXPECT_EQ(enemy->EnemyState, kind.Flinch);
            }
            EXPECT_EQ(enemy->CurHealth, enemy->MaxHealth - 1);
            RunSeconds(0.2f);
        }

        enemy->Object().Send("OnFlash");
        RunFrames(1);
        // Held by the player's hand, it is drawn to a point before it.
        const auto hand = Spawn(R"({"position": [0, 2, 0], "rotation": [0, 180, 0]})");
        hand->SetParent(Player().Object());
        enemy->Object().Send("OnPsychokinesis", hand);
        RunSeconds(0.5f);
        EXPECT_TRUE(enemy->IsPsychokinesis);
        const Vector3 held = hand->Position() - hand->Forward() * 6.5f;
        EXPECT_LT(Distance(enemy->Position(), held), Distance({0, 0, kind.Range}, held) - 0.5f);
        enemy->Object().Send("OnReleasePsycho");
        RunFrames(2);
        EXPECT_FALSE(enemy);
        const auto wreck = FindComponent<EnemyRagdoll>();
        ASSERT_TRUE(wreck);
        EXPECT_EQ(Attempt().score - score, kind.Score);
        ASSERT_TRUE(RunUntil([&] { return wreck->Exploded; }, 3));
        EXPECT_TRUE(FindObject("ChaosDrive(Clone)"));
    }
}

TEST_P(RobotTest, AFlyerAlternatesMissilesAndVulcanAndStartsWithMissilesAfterEachWakeUp) {
    Play();
    Player().ImmunityTime = Infinity;
    const float placed = Now();
    const auto flyer = Place("eFlyer", {0, 0, 12}, R"("RobotMode": "Fix")");
    EXPECT_NEAR(flyer->Position().y, 13.125f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return flyer->EnemyState != "TransferFall"; }, 2));
    EXPECT_NEAR(Now() - placed, 13.125f / Gravity, 2 * Slack);
    EXPECT_THAT(flyer->Position(), IsNear({0, 0, 12}, 0.05f));
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootRocket", 3));
    EXPECT_EQ(ShotsWhile<Missile>(flyer, "ShootRocket"), 3);
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootVulcan", 3));
    EXPECT_EQ(ShotsWhile<Bullet>(flyer, "ShootVulcan"), 6);
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootRocket", 3));

    flyer->Object().Send("Reset");
    RunFrames(1);
    EXPECT_FALSE(flyer->Object().IsActive());
    flyer->Object().SetActive(true);
    flyer->Object().Send("Transfer");
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootRocket", 6));
}

TEST_P(RobotTest, OrdersReachOnlyTheActiveRobotsOfTheClassAndGroupAndTheCommandersDeathTakesTheClass) {
    Play(R"([{"name": "Squads", "children": [
        {"template": "DefaultPrefabs/Enemies/eChaser", "name": "Chaser", "position": [0, 0, 12], "rotation": [0, 180, 0],
         "components": [{"type": "eLiner", "GroupID": "A", "CommandsTo": ["Wing"]}]},
        {"template": "DefaultPrefabs/Enemies/eLiner", "rotation": [0, 180, 0], "name": "Own", "position": [-4, 0, 12], "components": [{"type": "eLiner", "RobotMode": "Slave", "GroupID": "A"}]},
        {"template": "DefaultPrefabs/Enemies/eLiner", "rotation": [0, 180, 0], "name": "Other", "position": [4, 0, 12], "components": [{"type": "eLiner", "RobotMode": "Slave", "GroupID": "B"}]},
        {"template": "DefaultPrefabs/Enemies/eLiner", "rotation": [0, 180, 0], "name": "Asleep", "active": false, "position": [8, 0, 12],
         "components": [{"type": "eLiner", "RobotMode": "Slave", "GroupID": "A"}]},
        {"template": "DefaultPrefabs/Enemies/eRounder", "name": "Shield", "position": [-8, 0, 12], "rotation": [0, 180, 0],
         "components": [{"type": "eRounder", "RobotMode": "Slave", "GroupID": "A"}]},
        {"template": "DefaultPrefabs/Enemies/eFlyer", "name": "Wing", "position": [0, 3, 20], "rotation": [0, 180, 0],
         "components": [{"type": "eFlyer", "RobotMode": "Normal", "IsFixed": true}]}]}])");
    Player().ImmunityTime = Infinity;
    const auto chaser = The<eLiner>("Chaser");
    const auto own = The<eLiner>("Own");
    const auto other = The<eLiner>("Other");
    const auto shield = The<eRounder>("Shield");
    ASSERT_TRUE(RunUntilItIs(chaser, "Command"));
    EXPECT_TRUE(RunUntil([&] { return own->TriggerStateSwitch; }, 2));
    EXPECT_TRUE(RunUntil([&] { return own->EnemyState.IsAnyOf("Move", "ChargeAttack"); }, 3)) << own->EnemyState.Text();
    EXPECT_FALSE(other->TriggerStateSwitch);
    EXPECT_FALSE(shield->TriggerStateSwitch);

    const auto asleep = FindComponents<eLiner>().Count();
    Hit(chaser, 2);
    RunSeconds(0.5f + Slack);
    EXPECT_EQ(CountOf<eLiner>(), asleep - 3); // the sleeper is not found
    EXPECT_TRUE(shield);
    EXPECT_FALSE(FindObject("Wing"));
}

TEST_P(RobotTest, AResetOrATransferLowersTheShieldOfAGuardingCommander) {
    for (const char* message : {"Transfer", "Reset"}) {
        SCOPED_TRACE(message);
        Play();
        const auto commander = Place("eCommander", {0, 0, 8}, R"("RobotMode": "Master")");
        const auto rounder = commander.As<eRounder>();
        ASSERT_TRUE(RunUntilItIs(commander, "Guard", 12));
        RunFrames(2);
        ASSERT_TRUE(rounder->Blocking);
        const int health = commander->CurHealth;
        Hit(commander, 5);
        RunFrames(1);
        EXPECT_EQ(commander->CurHealth, health);
        commander->Object().Send(message);
        EXPECT_FALSE(rounder->Blocking);
    }
}

TEST_P(RobotTest, APodFollowsItsOrdersWithoutItsRobotAndPaysOnceForTwoHitsInAStep) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto pod = Spawn(R"({"template": "Enemies/Robots/Pod", "position": [0, 2, 8]})")->GetComponent<Pod>();
    RunSeconds(1.1f);
    EXPECT_EQ(pod->State, "Wait");
    pod->Object().Send("ShootVulcan", Player().Object());
    ASSERT_TRUE(RunUntil([&] { return pod->State == "Vulcan"; }, 1));
    std::set<std::uint64_t> bullets;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& shot : FindComponents<Bullet>()) bullets.insert(shot->CreationIndex());
        return pod->State == "Wait";
    }));
    EXPECT_EQ(bullets.size(), 16U);
    pod->Object().Send("ShootLaser", true);
    pod->Object().Send("StopLaser");
    pod->Object().Send("OnDeflect", Player().Object());

    const HitInfo hit{Player().Object(), Vector3::Zero, 0};
    pod->Object().Send("OnHit", hit);
    pod->Object().Send("OnExplosion", hit);
    RunFrames(2);
    EXPECT_FALSE(pod);
    EXPECT_EQ(Bonuses(), 1);
}

TEST_P(RobotTest, ASearchersDeathSetsItsPodsFreeAndAResetTakesThemWithoutABonus) {
    Play();
    Player().ImmunityTime = Infinity;
    auto hunter = Place("eHunter", {0, 0, 30}, R"("RobotMode": "Fix_Rocket")");
    EXPECT_EQ(CountOf<Pod>(), 6);
    hunter->Object().Send("Reset");
    RunFrames(2);
    EXPECT_EQ(CountOf<Pod>(), 0);
    EXPECT_EQ(Bonuses(), 0);
    hunter->Object().SetActive(true);
    hunter->Object().Send("Transfer");
    RunFrames(1);
    EXPECT_EQ(CountOf<Pod>(), 6);
    hunter->Object().Send("OnFlash");
    RunFrames(1);
    for (const auto& pod : FindComponents<Pod>()) EXPECT_TRUE(pod->Stuned);
    Hit(hunter, 3);
    RunSeconds(0.5f + Slack);
    EXPECT_EQ(CountOf<Pod>(), 0);
    EXPECT_EQ(Bonuses(), 6);
}

} // namespace
} // namespace game
