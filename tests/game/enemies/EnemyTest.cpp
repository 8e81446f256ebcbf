/*
 * Checks what enemies of different classes have in common: hit intervals, the health gauge, stuns,
 * sleep and waking, sight, being held and thrown, and the wreck. Gunners and busters from the
 * game's prefabs serve for most of it. A small class registered here overrides hooks that those
 * leave alone and keeps a counter and a held object for the tests to read. Messages sent one after
 * another without running a frame arrive at the same game time, and several tests depend on that.
 */
#include "tests/game/enemies/EnemyTest.h"

#include "engine/animation/Animator.h"
#include "game/enemies/GaugeController.h"
#include "game/enemies/HomingSmashChain.h"
#include "tests/support/Allocations.h"

namespace game {
namespace {

// One second in Found before it acts; the roaming test allows 1.2 s for it.
const EnemyTraits ProwlerTraits{.FoundPause = 1};

} // namespace

/// A class that uses what the gunners leave out: it roams, pauses at the sight of the player, follows, holds something
/// and makes a smashing wreck.
class Prowler : public Enemy {
public:
    // Stands for whatever an enemy carries. DropBelongings destroys it, which the test sees as the
    // reference going empty after a Reset.
    Ref<SceneObject> Held;
    // Counts calls of the close attack. The override enters no state of its own, so the calls may
    // repeat, and the test asks only for more than 0.
    int Blows = 0;

    Prowler() : Enemy(ProwlerTraits) {}
    // Health 0 still lives, so the first hit kills it.
    int EnemyMaxHealth() const override { return 0; }
    static void Register(ClassTable<Prowler>& table) { table.Base<Enemy>(); }

private:
    bool Roams() const override { return true; }
    // Goes over to following where other classes would start an attack.
    void ToAttackState() override { Enter(STATE(*this, StateFollowPlayer)); }
    void ToCloseAttack() override { ++Blows; }
    void DropBelongings() override { Destroy(Held); }
};

// Lets the scene text name Prowler as a component type.
ENGINE_REGISTER(Prowler);

namespace {

INSTANTIATE_TEST_SUITE_P(, EnemyTest, testing::Values(30, 60));

Ref<Enemy> PlaceProwler(WorldTest& test, float z) {
    const auto placed =
        test.Spawn(Format(R"({{"template": "Enemies/Base", "position": [0, 0, {}], "rotation": [0, 180, 0],
        "components": [{{"type": "Prowler", "IsFixed": true, "RagdollPrefab": "Enemies/Wreck"}}]}})",
                          z));
    test.RunFrames(2);
    return placed->GetComponent<Enemy>();
}

TEST_P(EnemyTest, TakesHitsAtIntervalsAndShowsItsHealth) {
    Play();
    const auto buster = Place("eBuster", {0, 0, 40});
    const SceneObject& bar = buster->GaugeController->Object();
    EXPECT_EQ(bar.LocalScale().x, 0);

    // Full health is 2. The first hit leaves 1, and the second, only 0.1 s later, falls within the
    // interval and takes nothing.
    Hit(buster);
    RunSeconds(0.1f);
    Hit(buster);
    EXPECT_EQ(buster->CurHealth, 1);
    EXPECT_EQ(buster->EnemyState, "DamageKnockBack");
    RunSeconds(1);
    // The gauge shows the hits still to be taken, not the bare health: at health 1 of 2 that is 2
    // of 3.
    EXPECT_FLOAT_EQ(buster->GaugeController->FillAmount, 2.0f / 3);
    EXPECT_NEAR(bar.LocalScale().x, 1.25f, 0.01f);
    RunSeconds(3);
    EXPECT_LT(bar.LocalScale().x, 0.01f);

    Hit(buster);
    Player().SetState("Homing");
    buster->HitTimer = 0.1f;
    EXPECT_FALSE(buster->Destroyed);
    Hit(buster);
    // Both hits land at the same time, and still only one wreck may be left.
    Hit(buster);
    EXPECT_TRUE(buster->Destroyed);
    EXPECT_EQ(CountOf<EnemyRagdoll>(), 1);
}

TEST_P(EnemyTest, AHitWithoutAPlayerKillsAndPaysNothing) {
    for (const char* message : {"OnHit", "OnExplosion"}) {
        Play();
        const auto gunner = Place("eGunner", {0, 0, 40});
        // The hit names no player and comes from z 38, in front of the enemy at 40. The wreck must
        // fly away from that point, beyond 41, and no score may follow.
        gunner->Object().Send(message, HitInfo{nullptr, {0, 0, 38}, 1});
        RunSeconds(0.2f);
        EXPECT_FALSE(gunner);
        EXPECT_GT(FindComponent<EnemyRagdoll>()->Center->Position().z, 41);
        RunSeconds(3);
        EXPECT_EQ(Attempt().score, 0);
    }
}

TEST_P(EnemyTest, AStunFreezesItThroughHitsAndStartsAgainWithEachFlash) {
    Play();
    const auto buster = Place("eBuster", {0, 0, 40});
    buster->Object().Send("OnFlash");
    RunSeconds(3);
    // The stun starts over here instead of running out from the first flash. It still holds just
    // before 7.5 s from now, which is 10.5 s after the first, and ends just after.
    buster->Object().Send("OnFlash");
    Hit(buster);
    RunSeconds(7.5f - Slack);
    EXPECT_EQ(buster->CurHealth, 1);
    EXPECT_TRUE(buster->Stuned && buster->ParalysisEffect && buster->Animator->Speed == 0);
    RunSeconds(3 * Slack);
    EXPECT_EQ(buster->EnemyState, "Stand");
    EXPECT_TRUE(!buster->Stuned && buster->Animator->Speed == 1);
    EXPECT_FALSE(FindObject("Paralysis(Clone)"));
}

TEST_P(EnemyTest, ComesBackWholeFromSleep) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/Group", "children": [
        {"template": "DefaultPrefabs/Enemies/eBuster", "position": [0, 0, 0]}]}])",
         {.Start = {9, 0, 9}});
    Player().ImmunityTime = Infinity;
    const auto buster = FindComponent<Enemy>();
    ASSERT_TRUE(RunUntilItIs(buster, "ShootBarrage"));
    // All of this reaches the enemy before a frame runs, so the Reset meets a hit, a stun, a grab
    // and an order to destroy at once. None of them may show after it wakes.
    Hit(buster);
    buster->Object().Send("OnFlash");
    buster->Object().Send("OnPsychokinesis", Player().Object());
    buster->Object().Send("OnCommandDestroy", HitInfo{});
    buster->Object().Send("Reset", 0);
    EXPECT_FALSE(buster->Object().IsActive());

    Teleport({0, 0, 50});
    ASSERT_TRUE(RunUntilItIs(buster, "TransferFall"));
    ASSERT_TRUE(RunUntilItIs(buster, "Stand"));
    EXPECT_THAT(buster->Position(), IsNear(Vector3::Zero, 0.05f));
    EXPECT_THAT(buster->Mesh->Forward(), IsNear(Vector3::Forward));
    EXPECT_EQ(buster->CurHealth, 2);
    EXPECT_FALSE(buster->Target || buster->Stuned || buster->ParalysisEffect || buster->IsPsychokinesis);
    EXPECT_THAT(FindWithTag("HomingTarget")->Position(), IsNear({0, 1.3f, 0}, 0.05f));
    EXPECT_EQ(HomingTargetCount(), 1);

    // The second sleep comes from the player going out of range, not from a message, and must
    // clear the stun just the same, with the animator back at speed 1.
    buster->Object().Send("OnFlash");
    Teleport({0, 0, 70});
    RunSeconds(0.5f);
    EXPECT_FALSE(buster->Object().IsActive() || buster->Stuned || buster->ParalysisEffect);
    EXPECT_EQ(buster->Animator->Speed, 1);
}

TEST_P(EnemyTest, OneAtTheOriginFacesATargetStraightAboveIt) {
    Play("[]", {.Start = {0, 0, -40}});
    const auto gunner = Place("eGunner", Vector3::Zero);
    EXPECT_EQ(gunner->EnemyState, "Stand");
    // Straight above, the target has no level direction to turn to. The enemy must count as facing
    // it, or it would never shoot.
    gunner->Target = Spawn(Format(R"({{"position": [{}, 6, {}]}})", gunner->Position().x, gunner->Position().z));
    EXPECT_TRUE(RunUntilItIs(gunner, "ShootVulcan", 0.2f));
    EXPECT_NEAR(EnemyBase::SignedDirection({0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}), 0, 0.001f);
}

TEST_P(EnemyTest, SeesOnlyAVisiblePlayerAheadAndInRange) {
    Play();
    // Seen at 18.9 straight ahead, but not when 3 to the side, which makes it 19.1 away. The next
    // two stand 5 to the side, one just past the player and one just short of it, so only the
    // second has the player ahead.
    EXPECT_TRUE(Place("eGunner", {0, 0, 18.9f})->Target);
    EXPECT_FALSE(Place("eGunner", {3, 0, 18.9f})->Target);
    EXPECT_FALSE(Place("eGunner", {5, 0, -0.1f})->Target);
    const auto near = Place("eGunner", {-5, 0, 0.1f});
    EXPECT_TRUE(near->Target);
    Player().IsVisible = false;
    EXPECT_FALSE(near->FindClosestTarget(Vector3::Right, 360));
}

TEST_P(EnemyTest, OnlyAStunnedOneIsHeldAndItDiesWhenDropped) {
    Play();
    const auto buster = Place("eBusterFly", {0, 0, 40});
    const auto hold = Spawn(R"({"position": [5, 4, 40]})");
    buster->Object().Send("OnPsychokinesis", hold);
    EXPECT_FALSE(buster->IsPsychokinesis);

    buster->Object().Send("OnFlash");
    buster->Object().Send("OnPsychokinesis", hold);
    RunSeconds(1);
    // The enemy is held 6.5 short of the hold along z and not at the hold itself.
    EXPECT_THAT(buster->Position(), IsNear({5, 4, 40 - 6.5f}, 0.05f));
    EXPECT_EQ(HomingTargetCount(), 0);

    Hit(buster); // and the drop comes within the hit interval
    buster->Object().Send("OnReleasePsycho");
    EXPECT_TRUE(buster->Destroyed);
}

TEST_P(EnemyTest, AThrownOneDiesOnImpact) {
    Play();
    const auto buster = Place("eBuster", {0, 0, 40});
    buster->Object().Send("OnFlash");
    buster->Object().Send("OnPsychokinesis", CreateObject("Hold", Player().Object()));
    FindObject("Hold")->SetPosition({0, 4, 40});
    RunSeconds(1);
    // Thrown downward from a height of 4, so it strikes the ground within the half second allowed.
    buster->Object().Send("OnPsychoThrow", Vector3{0, -10, 30});
    EXPECT_TRUE(RunUntil([&] { return !buster; }, 0.5f));
    EXPECT_EQ(Attempt().score, 500);
}

TEST_P(EnemyTest, AClassCanRoamPauseFollowAndLeaveNothingBehind) {
    Play();
    // At 200 the player is out of sight, so it roams undisturbed until the player is put 8 in
    // front of it.
    const auto prowler = PlaceProwler(*this, 200);
    ASSERT_TRUE(RunUntilItIs(prowler, "Roam", 60));
    const Vector3 from = prowler->Position();
    ASSERT_TRUE(RunUntilItIs(prowler, "Search"));
    EXPECT_NEAR(Distance(from, prowler->Position()), 3 * 2.5f, 0.6f);

    Teleport(prowler->Position() + prowler->Mesh->Forward() * 8);
    ASSERT_TRUE(RunUntilItIs(prowler, "Found", 0.1f));
    ASSERT_TRUE(RunUntilItIs(prowler, "FollowPlayer", 1.2f));
    ASSERT_TRUE(RunUntil([&] { return prowler.As<Prowler>()->Blows > 0; }));
    EXPECT_NEAR(prowler->GetDistance(), 5.25f, 0.1f);

    const auto held = prowler.As<Prowler>()->Held = Spawn("{}");
    prowler->Object().Send("Reset", 0);
    RunFrames(1);
    EXPECT_FALSE(held);
}

TEST_P(EnemyTest, ASmashSendsTheWreckIntoTheNextEnemy) {
    struct Case {
        int Context, Survivors;
    };
    // The plain attack, a smash that is aimed, and one that also ends in the large blast.
    for (const Case test : {Case{5, 2}, Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(test.Context);
        Play();
        const auto first = PlaceProwler(*this, 5);
        Place("eGunner", {4, 0, 10});
        Place("eGunner", {9, 0, 11});
        // The context has to be set before the hit, since that hit kills the prowler and decides
        // what its wreck does. The survivors are counted among the two gunners alone.
        first->Object().Send("SetChainProperties", test.Context);
        first->Object().Send("OnHit", HitInfo{Player().Object(), {-5, 0, 0}, 1});
        Player().ImmunityTime = Infinity;
        RunSeconds(1);
        EXPECT_EQ(CountOf<Enemy>(), test.Survivors);
        EXPECT_EQ(CountOf<HomingSmashChain>(), 0);
    }
}

TEST_P(EnemyTest, AWaitingSquadAllocatesNothing) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/Squad", "position": [0, 0, 40]}])");
    RunSeconds(12);
    // Fewer than 20 in 100 frames leaves room for a rare allocation but not for one in every
    // frame. The 12 s before it let the squad settle into waiting.
    EXPECT_LT(CountAllocations([&] { RunFrames(100); }), 20);
}

} // namespace
} // namespace game
