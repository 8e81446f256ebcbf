/*
 * Plays the lead against the robot kinds that are not gunners, and against their pods and arms,
 * once per frame rate. Two tests walk the table of kinds through the life that they share: waking,
 * entering, attacking, stun, sleep, flinch, hold and death. The others each take up what is
 * special to one or two kinds, such as shields, orders, pods, calves or cloaks. Control runs
 * through messages sent to the enemy's object and through stepping the game, and results are read
 * from the enemy's state and fields, the objects in the scene and the score. Where a sleep is
 * played, the order is "Reset", then activation, then "Transfer".
 */
#include "tests/game/enemies/EnemyTest.h"

#include "game/enemies/shots/Bullet.h"
#include "game/enemies/robots/Pod.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/robots/eFlyer.h"
#include "game/enemies/robots/eGuardian.h"
#include "game/enemies/robots/eLiner.h"
#include "game/enemies/robots/eRounder.h"
#include "game/enemies/shots/Missile.h"

#include <set>

namespace game {
namespace {

// Adds the shot and bonus counters that these tests share. The buttons are all declared as const
// char* rather than as arrays of differing lengths, which lets the arena test put them into one
// std::array.
class RobotTest : public EnemyTest {
public:
    static constexpr const char* A = "Button A";
    static constexpr const char* B = "Button B";
    static constexpr const char* X = "Button X";
    static constexpr const char* Trigger = "Right Trigger";

    // Finds the class by its name at run time, so no header of the bonus is needed. The result of
    // Find is dereferenced at once, so the class must be registered under that name.
    static int Bonuses() { return static_cast<int>(ComponentsOfClass(*ClassInfo::Find("ChaosDrive")).size()); }

    /// How many different shots of that class appear while the enemy is in that state.
    template <class Shot> int ShotsWhile(const Ref<Enemy>& enemy, Name state, float seconds = 12) {
        // A set of creation indexes, so that a shot seen in many frames is counted once.
        std::set<std::uint64_t> seen;
        // Ends at the first look at which the state differs, so the enemy must already be in it
        // when this is called. The dead enemy is tested for first, because its state can no longer
        // be read.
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
    // Name of the template. ClassOfKind turns it into the component's class, for example
    // "eBluster" into "eFlyer".
    const char* Name;
    // Members of a JSON object without the braces around them, so that a test can put further
    // fields before them.
    const char* Fields;
    // Robots that drop in start with "TransferFall" at the height given next; the others begin at
    // height 0.
    const char* Entry; ///< its first state
    float Height;      ///< of its appearance above its place
    float Range;    ///< from the player at which it is placed
    List<const char*> Attacks; ///< states that follow, in this order, once it sees the player
    // Empty where no flinch is to be checked; the loss of health is checked all the same.
    const char* Flinch;        ///< its reaction to a hit that it survives
    // Points for one whole life, stun, sleep and hits included.
    int Score;
};

// Built once, at the first call. A kind has several rows where its mode or the distance changes
// the attack: a fixed eSearcher drops bombs at 4, fires its pods' lasers at 9 and its vulcan at
// 18.94. A new row is picked up by both tests that walk the table, so its range must suit the hold
// check as well as the attacks.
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
        {"eGuardian", R"("RobotMode": "Fix")", "TransferFall", 10.5f, 9, {"LaunchArm|Launch2Arms", "FireScatter"}, "", 1000},
        {"eGuardian", R"("RobotMode": "Freeze")", "Freeze", 0, 6, {"Stand", "LaunchArm"}, "", 1000},
        {"eKeeper", R"("RobotMode": "Ball_Normal")", "TransferFall", 10.5f, 15, {"FollowPlayer"}, "", 1000},
    };
    return kinds;
}

// The robot sleeps at z 70 plus its range, and the player is moved to z 70 to wake it, so the
// distance between them is then exactly the range: for 12 it stands at 82. Until then the player
// is too far off to wake it.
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
        // Robots that do not fall pass this at once. For the others it waits out the drop, so that
        // the next check finds them on the ground.
        ASSERT_TRUE(RunUntil([&] { return enemy->EnemyState != "TransferFall"; }, 3));
        EXPECT_NEAR(enemy->Position().y, 0, 0.1f);
        // Each wait begins where the one before ended, so the states must come in the listed
        // order, though others may come between them.
        for (const char* attack : kind.Attacks) {
            // One of several names, split by "|".
            const std::string names = std::string("|") + attack + "|";
            // Both sides are wrapped in bars, so whole names are compared: "Launch2Arms" is found
            // in "|LaunchArm|Launch2Arms|", while a mere part of a name is not.
            ASSERT_TRUE(RunUntil([&] { return names.find("|" + std::string(enemy->EnemyState.Text()) + "|") != std::string::npos; }, 12))
                << attack;
        }
        EXPECT_TRUE(enemy->Target);
    }
}

// Leads one and the same enemy through stun, sleep, waking, a hit, a hold and its death. The order
// matters: the sleep has to clear the stun before the hit can show a flinch, and the release at
// the end kills the enemy.
TEST_P(RobotTest, EachKindIsStunnedHeldFlinchesDiesAndComesBackWholeFromASleep) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Format("{} {}", kind.Name, kind.Fields));
        Play();
        Player().ImmunityTime = Infinity;
        // The score is compared as a difference, so it does not matter whether points from earlier
        // rows carry over.
        const int score = Attempt().score;
        auto enemy = Place(kind.Name, {0, 0, kind.Range}, Format(R"("IsFixed": true, {})", kind.Fields));
        RunSeconds(0.5f);

        enemy->Object().Send("OnFlash");
        RunSeconds(0.05f);
        EXPECT_TRUE(enemy->Stuned);
        EXPECT_TRUE(enemy->ParalysisEffect);
        EXPECT_EQ(enemy->EnemyState, "Stuned");

        enemy->Object().Send("Reset");
        // Checked without running a frame in between: the reset takes effect within the message
        // itself.
        EXPECT_FALSE(enemy->Object().IsActive());
        EXPECT_FALSE(enemy->Stuned || enemy->ParalysisEffect || enemy->Target);
        EXPECT_EQ(enemy->CurHealth, enemy->MaxHealth);
        enemy->Object().SetActive(true);
        enemy->Object().Send("Transfer");
        RunSeconds(0.5f);
        EXPECT_FALSE(enemy->Stuned);
        EXPECT_NE(enemy->EnemyState, "Stuned");

        // A kind whose MaxHealth is 0 has no hit that it could survive, so the flinch is left out
        // for it.
        if (enemy->MaxHealth > 0) {
            Hit(enemy);
            RunSeconds(0.05f);
            if (*kind.Flinch) {
                EXPECT_EQ(enemy->EnemyState, kind.Flinch);
            }
            EXPECT_EQ(enemy->CurHealth, enemy->MaxHealth - 1);
            RunSeconds(0.2f);
        }

        // Stunned again before the hold, since the wake-up cleared the first stun. The wall test
        // below shows a robot whose Stuned is false refusing the grip.
        enemy->Object().Send("OnFlash");
        RunFrames(1);
        // Held by the player's hand, it is drawn to a point before it.
        const auto hand = Spawn(R"({"position": [0, 2, 0], "rotation": [0, 180, 0]})");
        hand->SetParent(Player().Object());
        enemy->Object().Send("OnPsychokinesis", hand);
        RunSeconds(0.5f);
        EXPECT_TRUE(enemy->IsPsychokinesis);
        // The hand is at (0, 2, 0) and faces -z, so the point is 6.5 on its other side, at (0, 2,
        // 6.5).
        const Vector3 held = hand->Position() - hand->Forward() * 6.5f;
        // The enemy has to come at least 0.5 closer than its starting place was. From a range of 6
        // it starts about 2.06 away and must get below 1.56.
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
    // Taken before the robot is placed, because Place already runs two frames of the fall.
    const float placed = Now();
    const auto flyer = Place("eFlyer", {0, 0, 12}, R"("RobotMode": "Fix")");
    EXPECT_NEAR(flyer->Position().y, 13.125f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return flyer->EnemyState != "TransferFall"; }, 2));
    // The expected time is the height divided by Gravity, so the drop is taken as one at constant
    // speed with Gravity as its number. An accelerating fall would need a square root here.
    EXPECT_NEAR(Now() - placed, 13.125f / Gravity, 2 * Slack);
    EXPECT_THAT(flyer->Position(), IsNear({0, 0, 12}, 0.05f));
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootRocket", 3));
    EXPECT_EQ(ShotsWhile<Missile>(flyer, "ShootRocket"), 3);
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootVulcan", 3));
    EXPECT_EQ(ShotsWhile<Bullet>(flyer, "ShootVulcan"), 6);
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootRocket", 3));

    // The reset comes during a missile attack, when the vulcan would be next. After waking, the
    // robot has to begin with missiles again, so the alternation must not outlive the sleep.
    flyer->Object().Send("Reset");
    RunFrames(1);
    EXPECT_FALSE(flyer->Object().IsActive());
    flyer->Object().SetActive(true);
    flyer->Object().Send("Transfer");
    ASSERT_TRUE(RunUntilItIs(flyer, "ShootRocket", 6));
}

// The robot stands at z 45, far from the player at 0, and a decoy is set at the case's range
// before it: for 12 at z 33. The distance to the decoy picks the attack, and its removal must end
// that attack and clear the target.
TEST_P(RobotTest, EveryAttackEndsWhenItsTargetIsGone) {
    struct Case {
        const char *Name, *Fields;
        float Range;
        const char* Attack;
    };
    for (const Case& test : {Case{"eFlyer", R"("RobotMode": "Fix_Vulcan")", 12, "ShootVulcan"},
                             Case{"eFlyer", R"("RobotMode": "Fix_Rocket")", 12, "ShootRocket"},
                             Case{"eCannonFly", R"("RobotMode": "Fix")", 6, "ShootVulcan"},
                             Case{"eCannonFly", R"("RobotMode": "Fix")", 12, "LaunchBarrage"},
                             Case{"eCannon", R"("RobotMode": "Fix")", 4, "LaunchBarrage"},
                             Case{"eCannon", R"("RobotMode": "Fix")", 9, "ShootVulcan"},
                             Case{"eCannon", R"("RobotMode": "Fix")", 15, "FireOscillators"},
                             Case{"eSearcher", R"("RobotMode": "Fix")", 4, "ShootBombs"},
                             Case{"eSearcher", R"("RobotMode": "Fix")", 9, "ShootPodLaser"},
                             Case{"eSearcher", R"("RobotMode": "Fix")", 18.94f, "ShootVulcan"},
                             Case{"eHunter", R"("RobotMode": "Fix")", 18.94f, "ShootPodVulcan"},
                             Case{"eChaser", R"("RobotMode": "Master")", 8, "ShootBombs"},
                             Case{"eLiner", R"("RobotMode": "Normal")", 8, "ChargeAttack"},
                             Case{"eRounder", R"("RobotMode": "Fix")", 8, "GroundPound"},
                             Case{"eCommander", R"("RobotMode": "Alarm")", 8, "Guard"},
                             Case{"eGuardian", R"("RobotMode": "Fix")", 9, "LaunchArm|Launch2Arms"}}) {
        SCOPED_TRACE(Format("{} {} {}", test.Name, test.Fields, test.Attack));
        Play();
        const auto enemy = Place(test.Name, {0, 0, 45}, Format(R"("IsFixed": true, {})", test.Fields));
        const auto decoy = Spawn(Format(R"({{"position": [0, 0, {}]}})", 45 - test.Range));
        enemy->Object().Send("OnPsychoShock", decoy);
        const std::string names = std::string("|") + test.Attack + "|";
        // Compares whole names between bars, so that a case may allow either of two attacks.
        const auto attacking = [&] { return names.find("|" + std::string(enemy->EnemyState.Text()) + "|") != std::string::npos; };
        ASSERT_TRUE(RunUntil(attacking, 12));
        RunSeconds(0.1f);
        // Still attacking after 0.1 s, so the end seen below comes from the loss of the decoy and
        // not from an attack that was over anyway.
        ASSERT_TRUE(attacking());
        Destroy(decoy);
        RunSeconds(0.1f);
        EXPECT_FALSE(attacking()) << enemy->EnemyState.Text();
        EXPECT_FALSE(enemy->Target);
    }
}

TEST_P(RobotTest, AHoveringRobotThatIsPushedComesToRest) {
    for (const char* kind : {"eSearcher", "eCannonFly"}) {
        SCOPED_TRACE(kind);
        Play();
        const auto robot = Place(kind, {0, 1, 40}, R"("IsFixed": true)");
        RunSeconds(0.5f);
        // Undamped, a push of 6 a second would carry the robot 12 to the side in 2 s. It must stay
        // below 3 and be nearly still by then.
        robot->_Rigidbody->SetVelocity({6, 0, 0});
        RunSeconds(2);
        EXPECT_LT(Length(robot->_Rigidbody->Velocity()), 0.1f);
        EXPECT_LT(robot->Position().x, 3);
    }
}

// The stage varies one property at a time around the commander "Chaser" of group A: "Own" matches
// in class and group, "Other" differs in group, "Shield" in class, "Asleep" is inactive, and
// "Wing" is of another class but named in CommandsTo.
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
    // Same class but group B, so the order must pass it by.
    EXPECT_FALSE(other->TriggerStateSwitch);
    // Same group but another class, so it is passed by as well.
    EXPECT_FALSE(shield->TriggerStateSwitch);

    // Counts the awake robots of the class: the chaser, "Own" and "Other".
    const auto asleep = FindComponents<eLiner>().Count();
    Hit(chaser, 2);
    RunSeconds(0.5f + Slack);
    // The three that were counted are gone, 3 - 3 = 0. "Other" is among them, so a commander's
    // death, unlike its orders, takes no account of the group.
    EXPECT_EQ(CountOf<eLiner>(), asleep - 3); // the sleeper is not found
    EXPECT_TRUE(shield);
    // Of another class, it dies all the same, because the commander's CommandsTo names it.
    EXPECT_FALSE(FindObject("Wing"));
}

TEST_P(RobotTest, AChargeIntoAWallStunsTheRunnerButLeavesItOutOfReachOfPsychokinesis) {
    // The wall stands at z 7, between the player at 0 and the runner at 12, so a charge at the
    // player runs into it.
    Play(R"([{"layer": "PlayerCollision", "position": [0, 1.5, 7], "components": [{"type": "BoxCollider", "Size": [12, 3, 0.5]}]}])");
    Player().ImmunityTime = Infinity;
    const auto liner = Place("eLiner", {0, 0, 12}, R"("RobotMode": "Normal")");
    ASSERT_TRUE(RunUntilItIs(liner, "ChargeAttack", 15));
    ASSERT_TRUE(RunUntilItIs(liner, "CrashStuned", 5));
    EXPECT_TRUE(liner->ParalysisEffect);
    // This stun shows the effect but leaves the flag unset, and so the message below does not lead
    // to a hold.
    EXPECT_FALSE(liner->Stuned);
    liner->Object().Send("OnPsychokinesis", Spawn(R"({"position": [0, 2, 0]})"));
    RunFrames(1);
    EXPECT_FALSE(liner->IsPsychokinesis);
    // The time is counted from the look that first saw the crash, with some slack for the frames.
    RunSeconds(7.5f + Slack);
    EXPECT_NE(liner->EnemyState, "CrashStuned");
    EXPECT_FALSE(liner->ParalysisEffect);
}

// Three hits on one commander: an ordinary one on the guard, one with the white gem that breaks
// the guard, and an ordinary one after that. The pauses keep the hits apart.
TEST_P(RobotTest, AGuardingCommanderShrugsOffHitsButAWhiteGemBlowCrashStunsIt) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto commander = Place("eCommander", {0, 0, 8}, R"("RobotMode": "Master")");
    ASSERT_TRUE(RunUntilItIs(commander, "Guard", 12));
    RunSeconds(0.2f);
    Hit(commander, 5);
    RunSeconds(0.05f);
    EXPECT_EQ(commander->EnemyState, "Guard");
    EXPECT_EQ(commander->CurHealth, commander->MaxHealth);
    EXPECT_TRUE(FindObject("Ricochet(Clone)"));

    RunSeconds(0.2f);
    // The flag is read from the player while the hit is dealt with, so it stays set until the
    // state has changed and is cleared before the last, ordinary hit.
    PlayerAs<VarkoNew>().UsingWhiteGem = true;
    Hit(commander);
    RunSeconds(0.05f);
    PlayerAs<VarkoNew>().UsingWhiteGem = false;
    EXPECT_EQ(commander->EnemyState, "CrashStuned");
    EXPECT_FALSE(commander.As<eRounder>()->Blocking);
    // The blow that breaks the guard costs no health; the next hit does.
    EXPECT_EQ(commander->CurHealth, commander->MaxHealth);
    RunSeconds(0.2f);
    Hit(commander);
    RunSeconds(0.05f);
    EXPECT_EQ(commander->CurHealth, commander->MaxHealth - 1);
    EXPECT_EQ(commander->EnemyState, "CrashStuned"); // no flinch while the stun shows
}

// Watches the mesh's facing frame by frame for the first 60 s of play, adds up the steps of each
// turn and collects the sizes that occur.
TEST_P(RobotTest, ACommanderOnItsOwnSearchesByQuarterAndHalfTurnsButNeverRoams) {
    Play();
    const auto commander = Place("eCommander", {0, 0, 40}, R"("RobotMode": "Normal", "IsFixed": true)");
    ASSERT_TRUE(RunUntilItIs(commander, "Search"));
    std::set<int> turns; // degrees, of each whole turn
    bool roamed = false;
    float turned = 0;
    int stillFrames = 0; // a frame without a physics step moves nothing either
    // Holds the facing of the frame before, so that each pass measures the change made by one
    // frame.
    for (Vector3 facing = commander->Mesh->Forward(); Now() < 60; facing = commander->Mesh->Forward()) {
        RunFrames(1);
        roamed |= commander->EnemyState == "Roam";
        const float step = Angle(facing, commander->Mesh->Forward());
        // A turn is closed after more than two still frames in a row, so a frame without a physics
        // step does not split it. Steps that sum to 89.98 followed by three still frames are
        // recorded as 90, and the sum starts again from 0.
        if (step > 0.01f) turned += step, stillFrames = 0;
        else if (++stillFrames > 2 && turned > 0) turns.insert(static_cast<int>(std::lround(std::exchange(turned, 0.0f))));
    }
    // The sets must be equal, so each of the two sizes has to occur at least once and no other
    // may.
    EXPECT_EQ(turns, (std::set<int>{90, 180}));
    EXPECT_FALSE(roamed);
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
        // A blow of 5 that costs nothing proves that the shield really works before it is taken
        // away.
        Hit(commander, 5);
        RunFrames(1);
        EXPECT_EQ(commander->CurHealth, health);
        commander->Object().Send(message);
        // No frame runs after the message, so the shield has to be lowered by the message itself
        // and not by a later update.
        EXPECT_FALSE(rounder->Blocking);
    }
}

// The pod is spawned alone, so it has no robot to report to or to fly along with. It has to carry
// out each order and go back to "Wait" by itself.
TEST_P(RobotTest, APodFollowsItsOrdersWithoutItsRobotAndPaysOnceForTwoHitsInAStep) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto pod = Spawn(R"({"template": "Enemies/Robots/Pod", "position": [0, 2, 8]})")->GetComponent<Pod>();
    RunSeconds(1.1f);
    EXPECT_EQ(pod->State, "Wait");
    pod->Object().Send("ShootVulcan", Player().Object());
    ASSERT_TRUE(RunUntil([&] { return pod->State == "Vulcan"; }, 1));
    std::set<std::uint64_t> bullets;
    // Bullets are gathered before the state is tested, so those of the last frame count too.
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& shot : FindComponents<Bullet>()) bullets.insert(shot->CreationIndex());
        return pod->State == "Wait";
    }));
    EXPECT_EQ(bullets.size(), 16U);
    // Nothing is asserted on these three orders; the pod just has to get through them without a
    // robot.
    pod->Object().Send("ShootLaser", true);
    pod->Object().Send("StopLaser");
    pod->Object().Send("OnDeflect", Player().Object());

    // Both hits carry a damage of 0 and arrive before the next frame runs. The pod still dies, and
    // the second hit must not pay another bonus.
    const HitInfo hit{Player().Object(), Vector3::Zero, 0};
    pod->Object().Send("OnHit", hit);
    pod->Object().Send("OnExplosion", hit);
    RunFrames(2);
    EXPECT_FALSE(pod);
    EXPECT_EQ(Bonuses(), 1);
}

// One moving pod is sent through two stunned ones that differ in a single point: whether they were
// deflected.
TEST_P(RobotTest, AStunnedPodThatWasDeflectedDestroysAPodThatItTouches) {
    Play();
    const auto struck = Spawn(R"({"template": "Enemies/Robots/Pod", "position": [0, 2, 8]})")->GetComponent<Pod>();
    const auto thrown = Spawn(R"({"template": "Enemies/Robots/Pod", "position": [3, 2, 8]})")->GetComponent<Pod>();
    const auto bystander = Spawn(R"({"template": "Enemies/Robots/Pod", "position": [-3, 2, 8]})")->GetComponent<Pod>();
    RunSeconds(1.1f);
    thrown->Object().Send("OnFlash");
    thrown->Object().Send("OnDeflect", Player().Object());
    bystander->Object().Send("OnFlash"); // never deflected
    RunFrames(1);
    // Another pod flies to its slot through the stunned ones.
    struck->Pivot = Spawn(R"({"position": [-3, 2, 8]})");
    RunSeconds(1);
    // Shows that the two really met, so that the survival checked next means something.
    EXPECT_LT(Distance(struck->Position(), bystander->Position()), 0.3f);
    EXPECT_TRUE(struck && bystander);
    // The way now leads to the deflected pod, and it is the arriving one that is destroyed; the
    // thrown one remains.
    struck->Pivot = Spawn(R"({"position": [3, 2, 8]})");
    ASSERT_TRUE(RunUntil([&] { return !struck; }, 1));
    EXPECT_TRUE(thrown);
}

// Follows two moves in height: the first from 0 up to 4.725, after which the three pods exist, and
// the second back down to 0.
TEST_P(RobotTest, AnAlarmSearcherPatrolsByRisingAndSinkingAndGetsItsPodsAfterItsFirstMove) {
    Play();
    const auto searcher = Place("eSearcher", {0, 0, 40}, R"("RobotMode": "Alarm")");
    EXPECT_NEAR(searcher->Position().y, 0, 0.05f);
    EXPECT_EQ(CountOf<Pod>(), 0);
    ASSERT_TRUE(RunUntilItIs(searcher, "Alarm", 10));
    ASSERT_TRUE(RunUntilItIs(searcher, "MoveHeight", 3));
    // The height is read once the state has been left, when the move is complete.
    ASSERT_TRUE(RunUntil([&] { return searcher->EnemyState != "MoveHeight"; }, 3));
    EXPECT_NEAR(searcher->Position().y, 4.725f, 0.3f);
    EXPECT_EQ(CountOf<Pod>(), 3);
    ASSERT_TRUE(RunUntilItIs(searcher, "MoveHeight", 15));
    ASSERT_TRUE(RunUntil([&] { return searcher->EnemyState != "MoveHeight"; }, 3));
    EXPECT_NEAR(searcher->Position().y, 0, 0.3f);
}

// The hunter's six pods are lost twice: first by a reset, which pays nothing, then by its death,
// which pays for them.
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
    // Waking brings a new set of six pods, since the old ones were gone two frames after the
    // reset.
    hunter->Object().Send("Transfer");
    RunFrames(1);
    EXPECT_EQ(CountOf<Pod>(), 6);
    hunter->Object().Send("OnFlash");
    RunFrames(1);
    // A stun of the robot reaches its pods as well.
    for (const auto& pod : FindComponents<Pod>()) EXPECT_TRUE(pod->Stuned);
    Hit(hunter, 3);
    RunSeconds(0.5f + Slack);
    EXPECT_EQ(CountOf<Pod>(), 0);
    // One bonus for each of the six pods. The earlier check of 0 makes sure that none is left over
    // from the reset.
    EXPECT_EQ(Bonuses(), 6);
}

TEST_P(RobotTest, ACannonsCalvesBreakWithoutCostingHealthAndASecondBlowThrowsItOnItsBack) {
    Play();
    Player().ImmunityTime = Infinity;
    // In this mode the cannon is still there at its place after 0.3 s, and the rest of the test
    // needs it alive and at full health.
    const auto cannon = Place("eCannon", {0, 0, 30}, R"("RobotMode": "Trans")");
    RunSeconds(0.3f);
    // A blow to the calf's volume arrives as a stun, named by the calf.
    cannon->Object().FindDescendant("L_Calf")->Send("OnHit", HitInfo{Player().Object(), Vector3::Zero, 1});
    RunSeconds(0.05f);
    EXPECT_EQ(cannon->EnemyState, "Stuned");
    EXPECT_EQ(cannon->Animation, 6);
    EXPECT_TRUE(cannon->Stuned);
    // About 0.05 s after the first blow it has no effect; the same message 0.2 s later does.
    cannon->Object().Send("StunEnemy", Name("R_Calf")); // too soon: ignored
    RunSeconds(0.2f);
    EXPECT_EQ(cannon->EnemyState, "Stuned");
    cannon->Object().Send("StunEnemy", Name("R_Calf"));
    RunSeconds(0.05f);
    EXPECT_EQ(cannon->EnemyState, "StunedBack");
    EXPECT_EQ(cannon->Animation, 8); // the left leg broke first
    EXPECT_TRUE(cannon->ParalysisEffect);
    EXPECT_EQ(cannon->CurHealth, cannon->MaxHealth);

    // Two messages with a damage of 10 each, and neither may kill it while it lies on its back.
    // The 0.6 s that follow outlast the half second within which a commander's robots die in the
    // other tests.
    cannon->Object().Send("OnExplosion", HitInfo{Player().Object(), Vector3::Zero, 10});
    cannon->Object().Send("OnCommandDestroy", HitInfo{Player().Object(), Vector3::Zero, 10});
    RunSeconds(0.6f);
    EXPECT_TRUE(cannon);
    ASSERT_TRUE(RunUntilItIs(cannon, "Stand", 12)); // 10 s on its back in this mode
    EXPECT_FALSE(cannon->Stuned || cannon->ParalysisEffect);
}

// Uses the same pair of steps twice, showing and hiding: first after a hit, where the hiding is
// allowed to happen, then after a stun, where a second stun comes in between.
TEST_P(RobotTest, ABlusterShowsItselfWhenHitAndHidesAgainUnlessAStunCancelsIt) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto bluster = Place("eBluster", {0, 0, 30}, R"("IsFixed": true, "RobotMode": "Normal")");
    const auto cloaked = [&] { return bluster.As<eFlyer>()->IsCloaked(); };
    EXPECT_TRUE(cloaked());
    Hit(bluster);
    RunSeconds(0.1f);
    EXPECT_FALSE(cloaked());
    // The robot hides again 1.65 + 3 = 4.65 s after its reaction to the hit.
    RunSeconds(1.65f + 3 + Slack);
    EXPECT_TRUE(cloaked());

    bluster->Object().Send("OnFlash");
    RunSeconds(0.1f);
    EXPECT_FALSE(cloaked());
    ASSERT_TRUE(RunUntil([&] { return bluster->EnemyState != "Stuned"; }));
    RunSeconds(1);
    bluster->Object().Send("OnFlash"); // while a hiding is due
    // By now 1 + 2.5 = 3.5 s have passed since the first stun ended, more than the 3 s in the sum
    // above, so a hiding that had not been cancelled would show.
    RunSeconds(2.5f);
    EXPECT_FALSE(cloaked());
    EXPECT_EQ(bluster->EnemyState, "Stuned");
}

TEST_P(RobotTest, AGuardianThrowsItsRightArmFirstShrugsOffBlastsAndDropsItsArmsAsItDies) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto guardian = Place("eGuardian", {0, 0, 9}, R"("IsFixed": true, "RobotMode": "Freeze")");
    const auto& arms = guardian.As<eGuardian>()->Arm;
    ASSERT_EQ(arms.size(), 2U);
    // Copies of the references, because the robot clears its slot in Arm when it throws an arm,
    // while the test still has to watch the arms themselves.
    const Ref<SceneObject> left = arms[0], right = arms[1];
    Teleport({0, 0, 4});
    ASSERT_TRUE(RunUntilItIs(guardian, "LaunchArm", 6));
    // The slot with index 1, the right arm, must empty first; the left one is checked to be still
    // filled.
    ASSERT_TRUE(RunUntil([&] { return !guardian.As<eGuardian>()->Arm[1]; }, 3));
    EXPECT_TRUE(guardian.As<eGuardian>()->Arm[0]);
    // A thrown arm may still hang under the robot or may still be kinematic, but not both.
    EXPECT_FALSE(right->IsUnder(guardian->Object()) && right->GetComponent<RigidBody>()->IsKinematic());

    guardian->Object().Send("OnExplosion", HitInfo{Player().Object(), Vector3::Zero, 10});
    RunFrames(1);
    EXPECT_EQ(guardian->CurHealth, guardian->MaxHealth);
    // Four points kill it where the explosion of 10 cost nothing, so it is the kind of message
    // that counts and not the damage.
    Hit(guardian, 4);
    RunSeconds(0.2f);
    EXPECT_FALSE(guardian);
    EXPECT_FALSE(left); // it burst as it fell free
}

// Sends the player through the four rows with random stick and button input and checks after each
// step that no enemy has left the world or got a broken position.
TEST_P(RobotTest, AMashedBoutInTheArenaBreaksNothing) {
    Play(R"([{"template": "Stages/Test/ArenaRobots", "position": [0, 0, 6]}])");
    Player().ImmunityTime = Infinity;
    // Seeded with the test's parameter, so a failing run can be repeated with the same input.
    RandomGenerator dice(GetParam());
    const std::array buttons{A, B, X, Trigger};
    int most = 0;
    for (const float row : {14.0f, 30.0f, 48.0f, 66.0f}) {
        Teleport({dice.Range(-8.0f, 8.0f), 0, row});
        // 8 s in steps of 0.25 s make 32 random inputs for each row.
        for (float left = 8; left > 0; left -= 0.25f) {
            Stick(dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f));
            if (dice.Value() < 0.5f) Press(buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
            RunSeconds(0.25f);
            // Tops the rings up to 5 after each step and leaves a higher count as it is.
            Attempt().rings = Max(Attempt().rings, 5);
            most = Max(most, CountOf<Enemy>());
            for (const auto& enemy : FindComponents<Enemy>()) {
                const Vector3 place = enemy->Position();
                // A position that is not a number or infinite would spread through later movement,
                // so it is caught here with the path of its owner.
                ASSERT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z)) << enemy->Object().Path();
                ASSERT_GT(place.y, -5) << enemy->Object().Path();
            }
        }
    }
    // Also makes sure that the checks above had something to look at: in an empty arena the loop
    // over the enemies would pass without testing anything.
    EXPECT_GE(most, 6); // a row at a time is awake
}

TEST_P(RobotTest, ACaughtForearmThrownAtAnEnemyDestroysIt) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto guardian = Place("eGuardian", {3, 0, 6}, R"("IsFixed": true, "RobotMode": "Freeze")");
    // Kept apart from the slot, which is cleared when the arm is thrown. The arm is caught after
    // that.
    const Ref<SceneObject> arm = guardian.As<eGuardian>()->Arm[1];
    ASSERT_TRUE(RunUntil([&] { return !guardian.As<eGuardian>()->Arm[1]; }, 8));
    const auto hand = Spawn(R"({"position": [0, 2, 0]})");
    hand->SetParent(Player().Object());
    arm->Send("OnPsychokinesis", hand);
    RunSeconds(0.5f);
    EXPECT_FALSE(arm->IsUnder(guardian->Object()));
    // The hand is at (0, 2, 0) and faces +z, so a forearm is held 1.625 behind it and 1 lower,
    // much closer than the 6.5 for a whole enemy.
    EXPECT_LT(Distance(arm->Position(), {0, 1, -1.625f}), 1);

    // Placed once the arm is held, on the side to which it will be thrown: the throw points along
    // -z, towards z -6.
    const auto target = Place("eFlyer", {0, 0, -6}, R"("IsFixed": true, "RobotMode": "Normal")");
    arm->Send("OnPsychoThrow", Vector3{0, 0, -25});
    // The arm is used up by the impact, and two more frames let the death of the enemy take
    // effect.
    ASSERT_TRUE(RunUntil([&] { return !arm; }, 2));
    RunFrames(2);
    EXPECT_FALSE(target);
}

} // namespace
} // namespace game
