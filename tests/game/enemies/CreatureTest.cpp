/*
 * Drives the bomber robots and the creatures through whole stretches of behaviour: waking,
 * searching, sighting, attacking, being hit, stunned, grabbed, put to sleep and killed. A table
 * holds what is expected of each kind, and the fixture turns a row of it into a placed enemy and
 * sends that enemy the messages of its group. Tests mostly wait for a named state under a time
 * limit and only then act and check, so the seconds that follow count from the moment the state
 * was seen. Where a test loops over kinds, each round calls Play again before it places the next
 * enemy, and the counts of wrecks and bombs rely on nothing being left from the round before.
 */
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/bombers/eBomber.h"
#include "game/enemies/creatures/cBiter.h"
#include "game/enemies/creatures/cCrawler.h"
#include "game/enemies/creatures/cGolem.h"
#include "game/enemies/creatures/cTaker.h"
#include "game/enemies/shots/TimedBomb.h"
#include "tests/game/enemies/EnemyTest.h"
#include "tests/support/Program.h"

#include <cmath>
#include <set>

namespace game {
namespace {

/// A kind of the bomber robots or the creatures, as its template makes it.
struct Kind {
    // The prefab's name and the component class that drives it. Several prefabs share a class,
    // such as eBomber, eSweeper and eArmor, so class checks cover the whole family.
    const char *Template, *Class;
    int Hits; ///< that kill it, of damage 1
    // Points that the attempt gains when the player's last hit kills it.
    int Score;
    const char* Entry; ///< its first state on waking
    // Placed 2 above the ground instead of on it.
    bool Flies = false;
};

// Hits is one more than the full health, because an enemy at health 0 still lives and the next hit
// kills it. The eArmor, with 5 hits, therefore starts at health 4, and an eBomber, with 1, starts
// at 0.
const Kind Kinds[]{{"eBomber", "eBomber", 1, 100, "TransferFall"},  {"eSweeper", "eBomber", 2, 300, "TransferFall"},
                   {"eArmor", "eBomber", 5, 500, "TransferFall"},   {"cCrawler", "cCrawler", 3, 300, "Appear"},
                   {"cGazer", "cCrawler", 4, 500, "Appear"},        {"cGolem", "cGolem", 4, 500, "Appear"},
                   {"cTitan", "cGolem", 4, 800, "Appear"},          {"cTaker", "cTaker", 1, 200, "TransferFall", true},
                   {"cTrickerFly", "cTaker", 2, 400, "TransferFall", true}, {"cBiter", "cBiter", 1, 100, "Appear"},
                   {"cTricker", "cBiter", 2, 300, "Appear"}};

// The name must be one of the table's templates, since the result of the search is dereferenced as
// it is. The comparison is by text, not by pointer.
const Kind& KindOf(std::string_view name) {
    return *std::find_if(std::begin(Kinds), std::end(Kinds), [&](const Kind& kind) { return kind.Template == name; });
}

class CreatureTest : public EnemyTest {
public:
    /// An enemy of that kind on the spot ahead, its face toward the player at the origin, or with `facesAway` away.
    /// The bombers' faces are on the backs of their meshes.
    Ref<Enemy> PlaceKind(std::string_view name, float distance, std::string_view fields = "", bool facesAway = false) {
        // With the bombers' reversed meshes, a bomber that looks at the player has turn 0 and a
        // creature has 180. With facesAway the two swap: the bomber gets 180 and the creature 0.
        const Kind& kind = KindOf(name);
        const bool backward = std::string_view(kind.Class) == "eBomber";
        const float turn = (backward != facesAway) ? 0 : 180;
        // The extra fields are raw JSON members set right after the type. The comma is written
        // only when there are some, so that an empty string still leaves a valid object.
        const auto placed = Spawn(Format(R"({{"template": "DefaultPrefabs/Enemies/{}", "name": "It", "position": [0, {}, {}],
            "rotation": [0, {}, 0], "components": [{{"type": "{}"{}{}}}]}})",
                                         name, kind.Flies ? 2 : 0, distance, turn, kind.Class,
                                         fields.empty() ? "" : ", ", fields));
        RunFrames(2);
        return placed->GetComponent<Enemy>();
    }

    /// Sends an object-manager message, as when its group wakes or sleeps.
    void Tell(const Ref<Enemy>& enemy, const char* message) {
        // A Reset leaves the enemy inactive, so it is switched on before the Transfer that starts
        // it again. The frame that runs after the message lets its effects show before the caller
        // checks them.
        if (std::string_view(message) == "Transfer") enemy->Object().SetActive(true);
        enemy->Object().Send(message, 0);
        RunFrames(1);
    }

    // An enemy destroyed during the wait matches no state, so the wait runs to its limit and
    // returns false instead of reading through an empty reference.
    [[nodiscard]] bool RunUntilAnyOf(const Ref<Enemy>& enemy, std::initializer_list<const char*> states, float seconds) {
        return RunUntil([&] {
            for (const char* state : states)
                if (enemy && enemy->EnemyState == state) return true;
            return false;
        }, seconds);
    }

    // Counts the bombs of the whole scene, whoever holds or threw them, so it speaks for one enemy
    // only while that enemy is the only one with bombs.
    static int BombCount() { return CountOf<TimedBomb>(); }
};

// One value, so each test here runs once, while the tests of the base fixture run at both 30 and
// 60.
INSTANTIATE_TEST_SUITE_P(, CreatureTest, testing::Values(60));

// The turns here are the opposite of PlaceKind's: 180 for bombers and 0 for the rest, so that each
// kind wakes with its back to the player. It has to reach Search without a target and find the
// player by turning.
TEST_P(CreatureTest, EveryKindWakesEntersSearchesSeesThePlayerAndAttacks) {
    const std::pair<const char*, const char*> attacks[]{
        {"eBomber", "Reload"},     {"eSweeper", "Reload"},   {"eArmor", "Charge"},       {"cCrawler", "ShootBomb"},
        {"cGazer", "ShootBomb"},   {"cGolem", "ThrowHazard"}, {"cTitan", "ThrowHazard"}, {"cTaker", "ShootRocket"},
        {"cTrickerFly", "ShootRocket"}, {"cBiter", "FireBreath"}, {"cTricker", "FireBreath"}};
    for (const auto& [name, attack] : attacks) {
        SCOPED_TRACE(name);
        const Kind& kind = KindOf(name);
        Play(Format(R"([{{"template": "DefaultPrefabs/Enemies/Group", "children": [{{"template": "DefaultPrefabs/Enemies/{}",
            "name": "It", "active": false, "position": [0, {}, 12], "rotation": [0, {}, 0]}}]}}])",
                    name, kind.Flies ? 2 : 0, std::string_view(kind.Class) == "eBomber" ? 180 : 0));
        // The player stands within reach for the whole wait, and being hurt must not disturb the
        // run up to the attack.
        Player().ImmunityTime = Infinity;
        // The enemy is inactive in the scene, so it is found only once its group has woken it.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<Enemy>()); }, 1));
        const auto enemy = FindComponent<Enemy>();
        RunFrames(1);
        EXPECT_EQ(enemy->EnemyState, kind.Entry);
        ASSERT_TRUE(RunUntilItIs(enemy, "Search", 10)) << enemy->EnemyState.Text();
        EXPECT_FALSE(enemy->Target);
        // Either state is accepted as the sighting; the check after it asks for a target in both
        // cases.
        ASSERT_TRUE(RunUntilAnyOf(enemy, {"Found", "Seek"}, 15)) << enemy->EnemyState.Text();
        EXPECT_TRUE(enemy->Target);
        EXPECT_TRUE(RunUntilItIs(enemy, attack, 10)) << enemy->EnemyState.Text();
    }
}

// Each case puts one enemy at a set range before a player who stands still, and names the state
// that must follow. Pairs of rows pin down a limit: a Normal eBomber moves closer from 15 but
// reloads at 8, while an Allaround one already reloads at 14.
TEST_P(CreatureTest, ModeAndRangeChooseTheAttack) {
    struct Case {
        const char *Kind, *Fields;
        float Range;
        const char* Attack; ///< or "Seek" for one that only watches
    };
    for (const Case& test : {Case{"eBomber", R"("RobotMode": "Normal")", 15, "Move"},
                             Case{"eBomber", R"("RobotMode": "Normal")", 8, "Reload"},
                             Case{"eBomber", R"("RobotMode": "Allaround")", 14, "Reload"},
                             Case{"cCrawler", R"("CreatureMode": "Fix")", 4, "Attack"},
                             Case{"cCrawler", R"("CreatureMode": "Wall_Fix")", 8, "ShootBomb"},
                             Case{"cCrawler", R"("CreatureMode": "Normal")", 8, "DivingAttack"},
                             Case{"cCrawler", R"("CreatureMode": "Normal")", 12, "DivingAttack"},
                             Case{"cCrawler", R"("CreatureMode": "Alarm")", 8, "Seek"},
                             Case{"cGolem", R"("CreatureMode": "Fix")", 6, "GroundSmash"},
                             Case{"cGolem", R"("CreatureMode": "Normal")", 4, "GroundSmash"},
                             Case{"cGolem", R"("CreatureMode": "Normal")", 8, "FollowPlayer"},
                             Case{"cGolem", R"("CreatureMode": "Freeze")", 12, "ThrowHazard"},
                             Case{"cTaker", R"("CreatureMode": "Fix_Bomb")", 8, "Reload"},
                             Case{"cTaker", R"("CreatureMode": "Normal_Bomb")", 8, "ShootRocket"},
                             Case{"cTaker", R"("CreatureMode": "Homing")", 8, "Seek"},
                             Case{"cBiter", R"("CreatureMode": "Normal")", 6, "FireBreath"},
                             Case{"cBiter", R"("CreatureMode": "Normal")", 12, "JumpAttack"},
                             Case{"cBiter", R"("CreatureMode": "Freeze")", 12, "FireBreath"}}) {
        SCOPED_TRACE(Format("{} {} at {}", test.Kind, test.Fields, test.Range));
        Play();
        Player().ImmunityTime = Infinity;
        const auto enemy = PlaceKind(test.Kind, test.Range, test.Fields);
        // That no attack comes can be shown only by waiting, so the enemy must first reach Seek
        // and then be in it again, or still, 6 s later.
        if (std::string_view(test.Attack) == "Seek") {
            ASSERT_TRUE(RunUntilItIs(enemy, "Seek", 8));
            RunSeconds(6);
            EXPECT_EQ(enemy->EnemyState, "Seek");
        } else {
            EXPECT_TRUE(RunUntilItIs(enemy, test.Attack, 12)) << enemy->EnemyState.Text();
        }
    }
}

// Lands one hit fewer than the kind can take, checks that it lives on at health 0, and then lands
// the last. It stands 40 away with its back to the player, so that no fight of its own interferes.
TEST_P(CreatureTest, EveryKindDiesOfItsLastHitIntoAWreckThatPaysAndDropsTheBonus) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.Template);
        Play();
        const int score = Attempt().score;
        const auto enemy = PlaceKind(kind.Template, 40, "", true);
        RunSeconds(3);
        // For eArmor, with 5 hits, this lands four and brings health from 4 to 0. For a kind with
        // 1 hit the loop does not run at all, as it starts at 0.
        for (int hit = 1; hit < kind.Hits; ++hit) {
            Hit(enemy);
            // Hits that follow too closely are ignored, so this gap is needed for the next one to
            // count, including the last one after the loop.
            RunSeconds(0.2f);
            ASSERT_TRUE(enemy) << "hit " << hit;
            if (std::string_view(kind.Class) != "cGolem") { // whose shut head never flinches
                EXPECT_EQ(enemy->EnemyState, "DamageKnockBack");
            }
        }
        EXPECT_EQ(enemy->CurHealth, 0);
        Hit(enemy);
        RunFrames(1);
        EXPECT_FALSE(enemy);
        // The score is compared with the one taken before the enemy was placed, so only what this
        // kill paid is measured.
        EXPECT_EQ(Attempt().score - score, kind.Score);
        ASSERT_EQ(CountOf<EnemyRagdoll>(), 1);
        // The bonus does not have to be there with the wreck; it may take up to 2 s to appear.
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("ChaosDrive(Clone)")); }, 2));
    }
}

// Takes one enemy through a stun, a sleep during that stun, a new start, and then a second stun in
// which it is grabbed and let go. Waking must bring back full health and the entry state with no
// trace of the first stun.
TEST_P(CreatureTest, EveryKindIsStunnedGrabbedAndComesBackWholeAfterASleep) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.Template);
        Play();
        const auto enemy = PlaceKind(kind.Template, 40, "", true);
        RunSeconds(3);
        enemy->Object().Send("OnFlash");
        RunFrames(1);
        EXPECT_EQ(enemy->EnemyState, "Stuned");
        EXPECT_TRUE(enemy->Stuned && enemy->ParalysisEffect);
        // Kinds that die of one hit are left out, as the hit would kill them instead of showing
        // that a stun outlasts it.
        if (kind.Hits > 1) {
            Hit(enemy);
            RunFrames(1);
            EXPECT_EQ(enemy->EnemyState, "Stuned"); // hurt, and still stunned
            EXPECT_EQ(enemy->CurHealth, enemy->MaxHealth - 1);
        }

        Tell(enemy, "Reset");
        EXPECT_FALSE(enemy->Object().IsActive());
        Tell(enemy, "Transfer");
        EXPECT_EQ(enemy->EnemyState, kind.Entry);
        EXPECT_FALSE(enemy->Stuned || enemy->ParalysisEffect);
        EXPECT_EQ(enemy->CurHealth, enemy->MaxHealth);

        // The entry has to finish before the second flash. The flash must then come before the
        // grab, because only a stunned enemy can be held, and a held one dies when it is released.
        RunSeconds(3);
        enemy->Object().Send("OnFlash");
        enemy->Object().Send("OnPsychokinesis", Player().Object());
        RunFrames(2);
        EXPECT_TRUE(enemy->IsPsychokinesis);
        enemy->Object().Send("OnReleasePsycho");
        RunFrames(1);
        EXPECT_FALSE(enemy);
    }
}

// Interrupts an attack at a moment when something is in hand or a hurting volume is on, first
// proving that it is there and then that it is gone. Reset puts the enemy to sleep; Transfer alone
// restarts one that is still awake and in the middle of its attack.
TEST_P(CreatureTest, ResetAndTransferPutAwayWhatAnAttackHoldsOrHasSwitchedOn) {
    struct Case {
        const char *Kind, *Fields;
        float Range;
        const char *Attack, *Message;
        float Into; ///< seconds into the attack
    };
    // Looks the volume up by name below the enemy. It has to be found while switched off too,
    // since the later checks expect it to exist and be inactive.
    const auto volume = [](const Ref<Enemy>& enemy, const char* name) {
        return enemy->Object().FindDescendant(name)->IsActive();
    };
    for (const Case& test : {Case{"eBomber", "", 6, "Reload", "Reset", 2},
                             Case{"eSweeper", "", 6, "Launch", "Transfer", 0.5f},
                             Case{"cCrawler", "", 3, "Attack", "Transfer", 1},
                             Case{"cBiter", "", 5, "FireBreath", "Reset", 1},
                             Case{"cGolem", "", 12, "ThrowHazard", "Reset", 1.5f},
                             Case{"cTaker", R"("CreatureMode": "Fix_Bomb")", 6, "Reload", "Transfer", 1}}) {
        SCOPED_TRACE(Format("{} {}", test.Kind, test.Message));
        Play();
        Player().ImmunityTime = Infinity;
        const auto enemy = PlaceKind(test.Kind, test.Range, test.Fields);
        ASSERT_TRUE(RunUntilItIs(enemy, test.Attack, 12)) << enemy->EnemyState.Text();
        RunSeconds(test.Into);
        const std::string_view kind = test.Kind;
        // The crawler bites and the biter breathes fire through a volume that the attack switches
        // on. The other kinds have exactly one bomb at this point, the golem's hazard included.
        if (kind == "cCrawler") {
            EXPECT_TRUE(volume(enemy, "Bite"));
        } else if (kind == "cBiter") {
            EXPECT_TRUE(volume(enemy, "FireArea"));
        } else {
            EXPECT_EQ(BombCount(), 1);
        }

        Tell(enemy, test.Message);
        // After a Reset the enemy sleeps, so it is woken here, and both messages end in the same
        // entry state for the checks below.
        if (std::string_view(test.Message) == "Reset") Tell(enemy, "Transfer");
        RunFrames(1);
        EXPECT_EQ(enemy->EnemyState, KindOf(test.Kind).Entry);
        EXPECT_EQ(BombCount(), 0);
        if (kind == "cCrawler") {
            EXPECT_FALSE(volume(enemy, "Bite"));
        }
        if (kind == "cBiter") {
            EXPECT_FALSE(volume(enemy, "FireArea"));
        }
    }
}

// A decoy stands in for the player, because it can be destroyed in the middle of the attack. The
// enemy at 60 is too far off to see the player at the origin, while the decoy at 48 is 12 ahead of
// it.
TEST_P(CreatureTest, AnAttackWhoseTargetIsGoneEndsAndLeavesNothingInHand) {
    struct Case {
        const char *Kind, *Fields, *Attack, *Rest;
    };
    for (const Case& test : {Case{"eBomber", "", "Reload", "Stand"}, Case{"cCrawler", "", "ShootBomb", "Stand"},
                             Case{"cGolem", "", "ThrowHazard", "Stand"}, Case{"cTaker", "", "ShootRocket", "Wait"},
                             Case{"cTaker", R"("CreatureMode": "Fix_Bomb")", "Reload", "Wait"}}) {
        SCOPED_TRACE(Format("{} {}", test.Kind, test.Attack));
        Play();
        const auto enemy = PlaceKind(test.Kind, 60, test.Fields);
        const auto decoy = Spawn(R"({"position": [0, 0, 48]})");
        // The enemy must be at rest before the shock, which makes the decoy its target. Takers
        // rest in Wait, the others in Stand.
        ASSERT_TRUE(RunUntilItIs(enemy, test.Rest, 4));
        enemy->Object().Send("OnPsychoShock", decoy);
        ASSERT_TRUE(RunUntilItIs(enemy, test.Attack, 10)) << enemy->EnemyState.Text();
        // Far enough into the attack for a bomb to be in hand when the target goes. The state must
        // fall back within 3 frames, and the bomb be gone one frame later.
        RunSeconds(1.2f);
        Destroy(decoy);
        RunFrames(3);
        EXPECT_EQ(enemy->EnemyState, test.Rest);
        RunFrames(1);
        EXPECT_EQ(BombCount(), 0);
    }
}

TEST_P(CreatureTest, ABombersFirstSearchTurnEndsWhereItBeganAndTheNextIsAHalfTurn) {
    Play();
    const auto bomber = PlaceKind("eBomber", 40, "", true);
    ASSERT_TRUE(RunUntilItIs(bomber, "Search", 6));
    // Both later comparisons use this heading, so it has to be read at the very start of the
    // search.
    const Vector3 facing = bomber->Mesh->Forward();
    RunSeconds(1.9835f + 0.1f);
    EXPECT_EQ(bomber->Animation, 2);
    EXPECT_THAT(bomber->Mesh->Forward(), IsNear(facing, 1e-3f));
    RunSeconds(1.9665f);
    EXPECT_THAT(bomber->Animation, testing::AnyOf(3, 4));
    // Waits in steps instead of seconds: 180 steps are enough for the 180 degrees of the turn.
    // Whichever of the two turning animations was chosen, the mesh must end on the opposite
    // heading.
    RunSeconds(180 * StepLength);
    EXPECT_EQ(bomber->Animation, 2);
    EXPECT_THAT(bomber->Mesh->Forward(), IsNear(-facing, 1e-3f));
}

TEST_P(CreatureTest, ASweepersCloakComesBackLateAndNotDuringANewStun) {
    Play();
    const auto sweeper = PlaceKind("eSweeper", 40, "", true);
    const auto cloaked = [&] { return sweeper->GetComponent<eBomber>()->IsCloaked(); };
    EXPECT_TRUE(cloaked());
    Hit(sweeper);
    RunFrames(1);
    EXPECT_FALSE(cloaked());
    ASSERT_TRUE(RunUntilItIs(sweeper, "Stand", 2));
    RunSeconds(2);
    EXPECT_FALSE(cloaked()); // due 3 s after the flinch

    // The first cloak would have been due about 1 s from here. Checking 2 s later shows that the
    // stun cancelled it and did not merely let it come under the stun.
    sweeper->Object().Send("OnFlash");
    RunSeconds(2);
    EXPECT_FALSE(cloaked()); // the cloak that was due is called off
    ASSERT_TRUE(RunUntilItIs(sweeper, "Stand", 7));
    // The two checks enclose the delay of 3 s counted from the new Stand: still uncovered at 2.9
    // s, cloaked by 3.1 s.
    RunSeconds(2.9f);
    EXPECT_FALSE(cloaked());
    RunSeconds(0.2f);
    EXPECT_TRUE(cloaked());
}

TEST_P(CreatureTest, ArmourShrugsOffHitsWhileDashingAndAWallStunsTheDash) {
    // The wall reaches from z 3.5 to 4.5, between the player at the origin and the enemy at 9, so
    // the dash has to run into it.
    Play(R"([{"layer": "PlayerCollision", "position": [0, 1.5, 4], "components": [{"type": "BoxCollider", "Size": [12, 3, 1]}]}])");
    const auto armor = PlaceKind("eArmor", 9);
    ASSERT_TRUE(RunUntilItIs(armor, "Charge", 8));
    RunSeconds(0.3f);
    Hit(armor);
    RunFrames(1);
    // Full health is 4, so the hit during the charge took nothing. The same hit during the stun,
    // at the end of this test, brings it to 3.
    EXPECT_EQ(armor->CurHealth, 4);
    EXPECT_EQ(armor->EnemyState, "Charge");

    ASSERT_TRUE(RunUntilItIs(armor, "Dash", 1));
    EXPECT_TRUE(RunUntilItIs(armor, "Stuned", 1.5f));
    EXPECT_LT(armor->Position().z, 6.5f);
    // A sound that loops does not end by itself, so the stun must stop the ones that the charge or
    // the dash started.
    for (const auto& source : armor->Object().GetComponentsInChildren<AudioSource>()) {
        if (source->Loop) {
            EXPECT_FALSE(source->IsPlaying());
        }
    }
    RunSeconds(0.3f);
    Hit(armor);
    RunFrames(1);
    EXPECT_EQ(armor->CurHealth, 3);
}

// The speed squared is gravity times the rise plus the straight distance. On the level that is 0 +
// 8, thrown at 45 degrees; for a target 3 up and 4 ahead it is 3 + 5, again 8.
TEST_P(CreatureTest, ABombIsThrownAtFortyFiveDegreesAndReachesAStandingPlayer) {
    const float reach = 8;
    const Vector3 level = eBomber::BallisticVel({0, 1, 0}, {0, 1, reach});
    EXPECT_NEAR(Length(level), std::sqrt(reach * Gravity), 1e-4f);
    EXPECT_NEAR(level.y, level.z, 1e-4f);
    const Vector3 above = eBomber::BallisticVel({0, 0, 0}, {0, 3, 4});
    EXPECT_NEAR(Length(above), std::sqrt((3 + 5) * Gravity), 1e-4f);
    // The start itself and a point straight below it give no level direction, and the formula
    // yields a speed of 0 for both. The result must still be finite, or it would spoil the bomb's
    // position.
    for (const Vector3 target : {Vector3{0, 1, 0}, Vector3{0, -5, 0}}) {
        const Vector3 straight = eBomber::BallisticVel({0, 1, 0}, target);
        EXPECT_TRUE(std::isfinite(straight.x) && std::isfinite(straight.y) && std::isfinite(straight.z));
    }

    Play();
    Attempt().rings = 5;
    PlaceKind("eBomber", 9);
    EXPECT_TRUE(RunUntilState("Hurt", 15));
}

// Full health is 3. The hit during the smash finds the head open and takes 2, leaving 1; the next,
// on the closed head, takes 1 and leaves 0; the third kills. Three hits do what takes four on a
// closed head.
TEST_P(CreatureTest, AGolemsOpenHeadDoublesTheDamageAndAtNoHealthItDies) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto golem = PlaceKind("cGolem", 6);
    ASSERT_TRUE(RunUntilItIs(golem, "GroundSmash", 10));
    Hit(golem);
    RunFrames(1);
    EXPECT_EQ(golem->CurHealth, 1);
    EXPECT_EQ(golem->EnemyState, "DamageKnockBack");
    ASSERT_TRUE(RunUntilItIs(golem, "Stand", 3));
    EXPECT_FALSE(golem->GetComponent<cGolem>()->IsHeadOpen());

    Hit(golem);
    RunFrames(1);
    EXPECT_EQ(golem->CurHealth, 0);
    EXPECT_NE(golem->EnemyState, "DamageKnockBack"); // a closed head does not flinch
    RunSeconds(0.2f);
    Hit(golem);
    RunFrames(1);
    EXPECT_FALSE(golem);
}

TEST_P(CreatureTest, ADiveEndsUnderANearPlayerAndHitsDoNotStopIt) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto crawler = PlaceKind("cGazer", 9, R"("CreatureMode": "Normal")");
    ASSERT_TRUE(RunUntilItIs(crawler, "DivingAttack", 10));
    // The times add up from the start of the dive: hit at 1 s, collider off by 3 s, under the
    // player at 6 s, collider on again by about 7 s.
    RunSeconds(1);
    Hit(crawler);
    RunFrames(1);
    EXPECT_EQ(crawler->EnemyState, "DivingAttack");
    const auto body = crawler->GetComponent<Collider>();
    RunSeconds(2);
    EXPECT_FALSE(body->IsEnabled()); // under the ground, nothing to run into
    RunSeconds(3);
    EXPECT_NEAR(crawler->Position().x, Feet().x, 0.1f);
    EXPECT_NEAR(crawler->Position().z, Feet().z, 0.1f);
    RunSeconds(1.1f);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_TRUE(RunUntilItIs(crawler, "Stand", 6));
}

TEST_P(CreatureTest, ADivingCreatureCanBeStompedUnderTheGround) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto crawler = PlaceKind("cGazer", 9, R"("CreatureMode": "Normal")");
    ASSERT_TRUE(RunUntilItIs(crawler, "DivingAttack", 10));
    RunSeconds(3); // under the ground since 2.75 s, and still where it went down, up to the top of its volume
    const int health = crawler->CurHealth;
    // The jump comes first, so that the player is already in the Jump state when placed above the
    // creature and comes down on it as a stomp.
    Press("Button A");
    RunSeconds(0.1f);
    ASSERT_EQ(State(), "Jump");
    Teleport(crawler->Position() + Vector3::Up * 5.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(crawler->CurHealth, health - 1);
    EXPECT_EQ(crawler->EnemyState, "DivingAttack");
}

// Follows the fire volume through the attack: off at 0.3 s, on at 0.6 s, and off again once the
// burst is over, while the state itself lasts on.
TEST_P(CreatureTest, TheFireBurnsOnlyInTheMiddleOfTheBreathAndHurts) {
    Play();
    // The player is not made immune here, as the test waits for the fire to put it into Hurt.
    Attempt().rings = 5;
    const auto biter = PlaceKind("cBiter", 6);
    const auto fire = biter->Object().FindDescendant("FireArea");
    ASSERT_TRUE(RunUntilItIs(biter, "FireBreath", 8));
    RunSeconds(0.3f);
    EXPECT_FALSE(fire->IsActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(fire->IsActive());
    EXPECT_TRUE(RunUntilState("Hurt", 2));
    RunSeconds(2.5f);
    EXPECT_FALSE(fire->IsActive());
    EXPECT_EQ(biter->EnemyState, "FireBreath"); // resting, for 5 s more
}

TEST_P(CreatureTest, ASpitThrowsTwoBombsAndATakerBurnsItsFlamesWhileItHasATarget) {
    Play();
    Player().ImmunityTime = Infinity;
    const auto crawler = PlaceKind("cCrawler", 12);
    ASSERT_TRUE(RunUntilItIs(crawler, "ShootBomb", 10));
    // The bombs need not exist at the same time, and a poll finds the same one frame after frame.
    // Collecting creation indexes counts each bomb once.
    std::set<std::uint64_t> bombs;
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& bomb : FindComponents<TimedBomb>()) bombs.insert(bomb->CreationIndex());
        return crawler->EnemyState != "ShootBomb";
    }, 8));
    EXPECT_EQ(bombs.size(), 2u);
    Destroy(crawler->Object());

    // In Homing mode the taker only seeks and never attacks, so its flames depend on nothing but
    // whether it has a target.
    const auto taker = PlaceKind("cTaker", 10, R"("CreatureMode": "Homing")");
    const auto calm = taker->Object().FindDescendant("Calm"), fierce = taker->Object().FindDescendant("Fierce");
    const auto jet = taker->Object().FindDescendant("JetL")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(calm->IsActive() && !fierce->IsActive() && !jet->IsPlaying());
    ASSERT_TRUE(RunUntilItIs(taker, "Seek", 5));
    RunFrames(2);
    EXPECT_TRUE(!calm->IsActive() && fierce->IsActive() && jet->IsPlaying());
    Teleport({0, 0, -40}); // beyond its leash
    RunSeconds(0.5f);
    EXPECT_FALSE(taker->Target);
    EXPECT_TRUE(calm->IsActive() && !fierce->IsActive());
}

TEST_P(CreatureTest, AChasingTakerKeepsAheadDropsBombsAndLeavesAtTheEnd) {
    // The path runs at height 2 from z 5 to 220, and the enemy finds it by the name in ActionPath.
    // The stick is held forward so that the player runs after it.
    Play(R"([{"name": "Stage", "children": [{"name": "Splines", "children": [
        {"name": "way", "components": [{"type": "BezierCurve", "Track": {"points": [[0, 2, 5], [0, 2, 100], [0, 2, 220]]}}]}]}]}])");
    Player().ImmunityTime = Infinity;
    const auto taker = PlaceKind("cTaker", 5, R"("CreatureMode": "Chase_Bomb", "ActionPath": "way")", true);
    Stick(0, 1);
    EXPECT_TRUE(RunUntilItIs(taker, "DropBomb", 8));
    EXPECT_GT(taker->Position().z, Feet().z);
    // Reaching the end removes the enemy without killing it, so there is neither score nor wreck.
    ASSERT_TRUE(RunUntil([&] { return !taker; }, 20));
    EXPECT_EQ(Attempt().score, 0);
    EXPECT_EQ(CountOf<EnemyRagdoll>(), 0);
}

// Runs the program itself with items of the form object:class.field. The object's name tells apart
// enemies that share a class, such as Bomber, Sweeper and Armor, and an unknown name would be
// reported as "no such".
TEST_P(CreatureTest, TheTraceReadsEachOfSeveralEnemiesByName) {
    const std::string items = "Bomber:eBomber.EnemyState,Sweeper:eBomber.Cloaked,Armor:eBomber.DashGrounded,"
                              "Crawler:cCrawler.EnemyState,Gazer:cCrawler.LargeDive,Golem:cGolem.IsOpenHead,"
                              "Titan:cGolem.HazardMoveFront,Taker:cTaker.FoundTarget,ChasingTaker:cTaker.SplineTime,"
                              "Biter:cBiter.StartFire,Tricker:cBiter.Jumped";
    const auto run = RunProgram("--headless --scene test_a_vk --frames 2 --trace " + items);
    ASSERT_EQ(run.Status, 0) << run.Log;
    EXPECT_THAT(run.Output, testing::HasSubstr(R"("Bomber:eBomber.EnemyState":null)")); // asleep at the start
    EXPECT_THAT(run.Output, testing::Not(testing::HasSubstr("no such")));
}

TEST_P(CreatureTest, ARandomBoutInTheArenaBreaksNothing) {
    Play(R"([{"template": "Stages/Test/ArenaCreatures"}])");
    Attempt().rings = 50;
    const char* buttons[]{A, B, X, Trigger};
    // At most 120 steps of 0.4 s, so 48 s of play, cut short when the player dies. The stick leans
    // forward more than back, which carries the player in among the enemies.
    for (int step = 0; step < 120; ++step) {
        Stick(Random().Range(-1.0f, 1.0f), Random().Range(-0.3f, 1.0f));
        if (Random().Value() < 0.5f) Press(buttons[Random().Range(0, 4)]);
        RunSeconds(0.4f);
        if (Player().IsDead) break;
    }
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
    // One bad division can turn a position into NaN or infinity without logging an error, so the
    // survivors are checked for it separately.
    for (const auto& enemy : FindComponents<Enemy>()) {
        const Vector3 place = enemy->Position();
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z)) << enemy->Object().Path();
    }
}

} // namespace
} // namespace game
