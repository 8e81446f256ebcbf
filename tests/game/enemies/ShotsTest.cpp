/*
 * Fires enemy shots from their templates at the player and checks what they cost, when they go off
 * and how long they last. Fire returns a shot before any frame has run, so a test can still change
 * its target, owner or state ahead of its first step. The tests then send it messages, let game
 * time pass, and read the rings, the player's state or the reference to the shot, which turns
 * false once the shot is gone. Each test runs with both parameter values, 30 and 60, so its time
 * limits must hold for either.
 */
#include "tests/game/enemies/EnemyTest.h"

#include "game/enemies/shots/Bullet.h"
#include "game/enemies/shots/LaserBeam.h"
#include "game/enemies/shots/Missile.h"
#include "game/enemies/shots/TimedBomb.h"

namespace game {
namespace {

class ShotsTest : public EnemyTest {
public:
    ShotsTest() {
        Play(WallAhead);
        Attempt().rings = 5;
    }

    template <class Shot> Ref<Shot> Fire(std::string_view name, Vector3 from, Vector3 direction = Vector3::Back) {
        const auto source = Load<Template>(Format("Enemies/Shots/{}", name));
        const auto shot = Instantiate(source, from, LookRotation(direction))->template GetComponent<Shot>();
        // The branch is chosen at compile time, because a shot that is no Ordnance need not have a
        // Player member to assign.
        if constexpr (std::is_base_of_v<Ordnance, Shot>) shot->Player = Player().Object();
        return shot;
    }
};

INSTANTIATE_TEST_SUITE_P(, ShotsTest, testing::Values(30, 60));

TEST_P(ShotsTest, ABulletCostsOneRingUnlessStoppedOrTurned) {
    const auto walled = Fire<Bullet>("Bullet", {0, 0.5f, 50});
    const auto turned = Fire<Bullet>("Bullet", {0, 0.5f, 5});
    const auto seized = Fire<Bullet>("Bullet", {0, 0.5f, 9});
    // Only the bullet fired from 5 is inside the radius of 6 at this moment. The one at 9 is
    // outside and has to be stopped by the message instead.
    Player().DeflectSphere(Player().Position(), 6);
    seized->Object().Send("OnPsychokinesis", Player().Object());
    RunSeconds(0.4f);
    EXPECT_NEAR(turned->Position().z, 5 + 50 * 0.4f, 1);
    EXPECT_FALSE(walled || seized);
    EXPECT_TRUE(FindObject("Shell(Clone)"));
    EXPECT_EQ(Attempt().rings, 5);

    // Wherever its steps happen to fall.
    for (const float distance : {10.0f, 10.2f, 10.4f, 10.6f}) {
        Attempt().rings = 5;
        Fire<Bullet>("Bullet", {0.3f, 0.5f, distance});
        // At 50 units a second even the farthest start, 10.6, is covered in about 0.21 seconds.
        RunSeconds(0.3f);
        EXPECT_EQ(Attempt().rings, 4) << distance;
        RunSeconds(0.5f);
    }
}

TEST_P(ShotsTest, AMissileHomesOnlyWhileItsOwnerLives) {
    const auto stray = Fire<Missile>("Rocket", {20, 30, 0});
    const auto guided = Fire<Missile>("Rocket", {-40, 30, 0});
    guided->Owner = Spawn("{}");
    RunSeconds(1.5f);
    EXPECT_LT(Angle(stray->Forward(), Vector3::Back), 5);
    EXPECT_LT(Angle(guided->Forward(), Player().BodyCentre() - guided->Position()), 10);

    Destroy(guided->Owner);
    RunFrames(2);
    // The heading is taken before the player is moved far away, so a missile that still homed
    // would visibly turn from it.
    const Vector3 heading = guided->Forward();
    Teleport({0, 0, -60});
    RunSeconds(0.5f);
    EXPECT_THAT(guided->Forward(), IsNear(heading));
    RunSeconds(3.1f);
    EXPECT_FALSE(stray);
}

TEST_P(ShotsTest, SeizedOrdnanceWaitsAndHitsAnEnemyWhenThrown) {
    for (const char* name : {"Rocket", "Bomb"}) {
        SCOPED_TRACE(name);
        const auto buster = Place("eBuster", {0, 0, 30});
        const auto hold = CreateObject("Hold", Player().Object());
        hold->SetPosition({0, 2.5f, 25});
        const auto shot = Fire<Ordnance>(name, {0, 2, 22});
        shot->Object().Send("OnPsychokinesis", hold);
        // This is about twice the bomb's fuse of 3 seconds, so a bomb whose fuse ran on while held
        // would be gone by the next line.
        RunSeconds(6);
        ASSERT_TRUE(shot);
        EXPECT_THAT(shot->Position(), IsNear({0, 1.5f, 25 - 1.625f}, 0.05f));

        shot->Object().Send("OnPsychoThrow", Vector3{0, 0, 40});
        RunSeconds(0.3f);
        EXPECT_FALSE(shot);
        EXPECT_EQ(buster->CurHealth, 1);
        // The next shot's enemy is placed on the same spot, so this one has to be gone at once.
        DestroyImmediately(buster->Object());
    }
}

TEST_P(ShotsTest, ABombHurtsAtTheEndOfItsFuseButNotWhenLetGo) {
    Fire<TimedBomb>("Bomb", {0, 0.4f, 1})->AutoDestroy();
    const auto aimless = Fire<TimedBomb>("Bomb", {0, 0.4f, 20});
    aimless->Player = nullptr;
    const auto bomb = Fire<TimedBomb>("Bomb", {0, 0.4f, 1});
    // This stops just short of the fuse's end: the bomb without a player is gone already, while
    // the armed one still has to hurt.
    RunSeconds(3 - Slack);
    EXPECT_FALSE(aimless);
    EXPECT_TRUE(bomb);
    EXPECT_EQ(Attempt().rings, 5);
    EXPECT_TRUE(RunUntilState("Hurt", 0.3f));
}

TEST_P(ShotsTest, ABlastIsSoonHarmless) {
    Fire<Missile>("Rocket", {0, 1, 10}, Vector3::Down);
    RunSeconds(0.4f);
    ASSERT_TRUE(FindObject("Blast(Clone)"));
    Teleport({0, 0, 10});
    RunSeconds(1.5f);
    EXPECT_EQ(Attempt().rings, 5);
    EXPECT_FALSE(FindObject("Blast(Clone)"));
}

TEST_P(ShotsTest, ABeamHurtsOnlyOnceItIsFullyOn) {
    const auto beam = Fire<LaserBeam>("Laser", {-10, 0.5f, 0});
    beam->UpdateBeam({10, 0.5f, 0});
    beam->State = LaserBeam::Phase::Growing;
    RunSeconds(0.15f);
    EXPECT_EQ(Attempt().rings, 5);
    EXPECT_TRUE(RunUntilState("Hurt", 0.2f));
    EXPECT_THAT(beam->BeamTip->Position(), IsNear({10, 0.5f, 0}, 0.01f));
    beam->State = LaserBeam::Phase::Off;
    RunSeconds(0.1f + Slack);
    EXPECT_EQ(beam->BeamScale, 0);
}

} // namespace
} // namespace game
