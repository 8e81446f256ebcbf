/*
 * Exercises glass panes, rail pieces, magnets and mercury blobs, along with the launchers and
 * ponds that make the blobs. Each test plays a JSON scene, drives it with hits, event signals or
 * set velocities where it needs them, and checks the components' state. Waits add up through a
 * test, so changing one shifts the moment of the checks after it.
 */
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyBase.h"
#include "game/setpieces/waterbase/Glass.h"
#include "game/setpieces/waterbase/Magnet.h"
#include "game/setpieces/waterbase/Mercury.h"
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

class WaterBaseTest : public PropTest {
public:
    // Counts the blobs alive in the whole scene, so a burst one drops out and one made by a second
    // pond would show up too.
    static int Blobs() { return FindComponents<Uxe_Mercury_Small>().Count(); }

    /// A crate that the magnet may pull, on the floor.
    Ref<RigidBody> AddMagnetable(Vector3 at) {
        // Spawn it before the magnet is switched on, since bodies are caught at that moment; one
        // that comes near later is left alone.
        return Spawn(Format(R"({{"name": "Crate", "tag": "Magnetable", "position": [{}, {}, {}],
            "components": [{{"type": "BoxCollider"}}, {{"type": "RigidBody", "Mass": 2}}]}})", at.x, at.y, at.z))
            ->GetComponent<RigidBody>();
    }
};

TEST_F(WaterBaseTest, AGlassPanelShutsOnceOnItsSignalAndShattersOnceWhenHit) {
    Play(R"([{"template": "@Uxe_Glass", "name": "uxe_glass_blue01", "position": [0, 0, 12]}])");
    const auto glass = The<Uxe_Glass>();
    // The pane is held on its own because the shatter destroys it while the Uxe_Glass component
    // stays to report Broken.
    const Ref<SceneObject> pane = glass->Glass;
    EXPECT_LT(pane->Position().y, -3);
    FindObject("uxe_glass_blue01")->Send("OnEventSignal");
    RunSeconds(1);
    EXPECT_NEAR(pane->Position().y, 0, 0.01f);
    EXPECT_TRUE(glass->Close);
    FindObject("uxe_glass_blue01")->Send("OnEventSignal");
    RunSeconds(0.5f);
    EXPECT_NEAR(pane->Position().y, 0, 0.01f);

    Hit("uxe_glass_blue01");
    RunFrames(1);
    EXPECT_FALSE(pane);
    EXPECT_TRUE(glass->Broken);
    // Counted after the first shatter; a second hit that broke the pane again would add bodies.
    const int pieces = FindComponents<RigidBody>().Count();
    Hit("uxe_glass_blue01");
    RunFrames(1);
    EXPECT_EQ(FindComponents<RigidBody>().Count(), pieces);
}

TEST_F(WaterBaseTest, ARailPieceStretchesOnceToItsLength) {
    // Piece a gets its z scale from Scale, 12. Piece b has IsScaled set and keeps its z of 3, so a
    // stretch already done isn't repeated.
    Play(R"([{"template": "@Uxe_Rail", "name": "a", "components": [{"type": "Uxe_Rail", "Scale": 12}]},
             {"template": "@Uxe_Rail", "name": "b", "scale": [1, 1, 3], "components": [{"type": "Uxe_Rail", "Scale": 12, "IsScaled": true}]}])");
    EXPECT_EQ(FindObject("a")->LocalScale(), (Vector3{1, 1, 12}));
    EXPECT_EQ(FindObject("b")->LocalScale(), (Vector3{1, 1, 3}));
}

TEST_F(WaterBaseTest, ATimedMagnetPullsWhatWasInReachWarnsAndSwitchesOff) {
    Play(R"([{"template": "@Uxe_Magnet", "name": "magnet", "position": [0, 0, 20],
              "components": [{"type": "Uxe_Magnet", "Kind": "Type1", "OffTime": 5, "Force": 0.3, "Radius": 16}]},
             {"template": "DefaultPrefabs/Enemies/eGunner", "name": "near", "position": [3, 0, 20]},
             {"template": "DefaultPrefabs/Enemies/eGunner", "name": "far", "position": [40, 0, 20]}])");
    const auto magnet = The<Uxe_Magnet>();
    const auto nearEnemy = FindObject("near")->GetComponent<EnemyBase>(), farEnemy = FindObject("far")->GetComponent<EnemyBase>();
    const auto near = AddMagnetable({6, 0.5f, 20}), late = AddMagnetable({60, 0.5f, 20});
    Hit("magnet");
    RunFrames(2);
    EXPECT_TRUE(magnet->Activated);
    // This puts it about 5.7 units off in the plane (4 along x, 4 along z), well inside Radius 16.
    late->Object().SetPosition({4, 0.5f, 24}); // comes within reach after the switch-on: not caught
    const float before = Distance(near->Position(), magnet->AttractPoint->Position());
    RunSeconds(1);
    // The enemy object may already be gone by now, so the handle is tested before Destroyed is
    // read.
    EXPECT_TRUE(!nearEnemy || nearEnemy->Destroyed); // commanded to its end
    EXPECT_FALSE(farEnemy->Destroyed);
    EXPECT_LT(Distance(near->Position(), magnet->AttractPoint->Position()), before - 1);
    EXPECT_LT(Length(late->Velocity()), 0.5f);
    EXPECT_FALSE(magnet->PlayTimerCountdownSound);

    Destroy(near->Object()); // a captured body that is gone is passed over
    // A hit that restarted the 5 s would keep the magnet on until about 6 s; the last checks come
    // about 1 + 1.1 + 3 = 5.1 s after the first hit and find it off.
    Hit("magnet");           // ignored while on
    RunSeconds(1.1f);
    EXPECT_TRUE(magnet->PlayTimerCountdownSound);
    EXPECT_TRUE(magnet->Activated);
    RunSeconds(3);
    EXPECT_FALSE(magnet->Activated);
    EXPECT_TRUE(FindObject("magnet/Off")->IsActive());
}

TEST_F(WaterBaseTest, ASecondHitOnTheOtherMagnetRepelsOnlyAfterASecond) {
    Play(R"([{"template": "@Uxe_Magnet", "name": "magnet", "position": [0, 0, 20],
              "components": [{"type": "Uxe_Magnet", "Kind": "Type2", "OffTime": 0, "Force": 0.3}]}])");
    const auto magnet = The<Uxe_Magnet>();
    const auto crate = AddMagnetable({5, 0.5f, 20});
    Hit("magnet");
    RunSeconds(0.5f);
    // Half a second after the first hit is too soon to reverse the magnet; the next hit comes at
    // 1.5 s and does. OffTime 0 hasn't switched it off by then.
    Hit("magnet");
    EXPECT_FALSE(magnet->RepelMode);
    RunSeconds(1);
    const float pulled = Distance(crate->Position(), magnet->AttractPoint->Position());
    Hit("magnet");
    EXPECT_TRUE(magnet->RepelMode);
    EXPECT_TRUE(FindObject("magnet/Repel")->IsActive());
    RunSeconds(1);
    EXPECT_GT(Distance(crate->Position(), magnet->AttractPoint->Position()), pulled + 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(magnet->Activated);
}

TEST_F(WaterBaseTest, ABlobBobsIsKnockedAboutAndBurstsOnItsLastHit) {
    Play(R"([{"template": "@Uxe_Mercury_Small", "name": "two", "position": [0, 0.2, 20], "components": [{"type": "Uxe_Mercury_Small", "HP": 2}]},
             {"template": "@Uxe_Mercury_Small", "name": "tough", "position": [6, 0.2, 20], "components": [{"type": "Uxe_Mercury_Small", "HP": 0}]}])");
    float low = 100, high = -100;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        low = Min(low, FindObject("two")->Position().y);
        high = Max(high, FindObject("two")->Position().y);
    }
    EXPECT_GT(high - low, 0.02f); // it bobs

    // A wall turns it back the way it came.
    Spawn(R"({"name": "Wall", "position": [0, 1, 22], "components": [{"type": "BoxCollider", "Size": [6, 2, 1]}]})");
    const auto two = FindObject("two")->GetComponent<RigidBody>();
    // The wall is 1 deep around z = 22, so its near face is at 21.5: the blob must come back
    // without its centre passing that.
    two->SetVelocity({0, 0, 8});
    ASSERT_TRUE(RunUntil([&] { return two->Velocity().z < -2; }, 2));
    EXPECT_LT(two->Position().z, 21.5f);
    RunSeconds(1.5f);

    // First of two hit points: the blob survives and takes the push, which must still give more
    // than 4 of the 8 along z two frames later.
    Hit("two", {0, 3, 8});
    RunFrames(2);
    ASSERT_TRUE(FindObject("two"));
    EXPECT_GT(FindObject("two")->GetComponent<RigidBody>()->Velocity().z, 4);
    Hit("two");
    RunFrames(1);
    EXPECT_FALSE(FindObject("two"));
    // With HP 0 hits don't wear the blob down: three of them leave it whole.
    for (int hit = 0; hit < 3; ++hit) Hit("tough");
    RunFrames(1);
    EXPECT_TRUE(FindObject("tough"));
}

TEST_F(WaterBaseTest, ALauncherKeepsItsBlobsComingAndAReceiverSwallowsThem) {
    // The funnel is given no settings of its own and counts as a receiver; it stands 1.2 below the
    // gun's Target, where it swallows the arriving blob.
    Play(R"([{"template": "@Uxe_Launcher", "name": "gun", "position": [0, 0, 20],
              "components": [{"type": "Uxe_Launcher", "Num": 2, "Time": 0.4, "Speed": 30, "Target": [0, 3.2, 30]}]},
             {"template": "@Uxe_Launcher", "name": "funnel", "position": [0, 2, 30]}])");
    const auto gun = FindObject("gun")->GetComponent<Uxe_Launcher>();
    EXPECT_TRUE(FindObject("funnel")->GetComponent<Uxe_Launcher>()->IsReceiver());
    RunSeconds(1.5f);
    // In the last second before a shot it glows in its charge colour.
    const Color charging = gun->Renderer->Properties().GetColor("_Color");
    EXPECT_GT(charging.r, 0.9f);
    EXPECT_LT(charging.g, 0.6f);
    ASSERT_TRUE(RunUntil([&] { return gun->Balls.Count() == 1; }, 1));
    const Ref<Uxe_Mercury_Small> first = gun->Balls[0];
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Launch);
    EXPECT_EQ(first->HomingTarget->Tag(), "HomingTarget");
    ASSERT_TRUE(RunUntil([&] { return !first; }, 4)); // swallowed at the funnel
    RunSeconds(6);
    EXPECT_LE(gun->Balls.Count(), 2);

    // A hit ends a flight.
    ASSERT_TRUE(RunUntil([&] { return !gun->Balls.empty() && gun->Balls.back() && gun->Balls.back()->Launch; }, 4));
    const Ref<Uxe_Mercury_Small> flying = gun->Balls.back();
    flying->Object().Send("OnHit", HitInfo{Player().Object(), {5, 0, 0}, 1});
    RunFrames(1);
    // The hit may burst the blob outright, as its hit points aren't set in this scene, so its
    // state is read only if it survived.
    if (flying) {
        EXPECT_FALSE(flying->Launch);
        EXPECT_EQ(flying->HomingTarget->Tag(), "Untagged");
    }
}

TEST_F(WaterBaseTest, APondFillsUpReplacesWhatBurstsAndAnEmptyOneMakesNothing) {
    Play(R"([{"name": "Group", "children": [{"template": "@Uxe_Pond", "name": "pond", "position": [0, 0, 20],
              "components": [{"type": "Uxe_Pond", "Num": 3, "Time": 3}]}]},
             {"template": "@Uxe_Pond", "name": "dry", "position": [20, 0, 20], "components": [{"type": "Uxe_Pond", "Num": 0}]}])");
    RunSeconds(0.5f);
    EXPECT_EQ(Blobs(), 0);
    RunSeconds(3.2f);
    EXPECT_EQ(Blobs(), 3);
    const auto pond = FindObject("pond")->GetComponent<Uxe_Pond>();
    // New blobs hang under the pond's own parent, beside the pond rather than beneath it.
    EXPECT_EQ(pond->Balls[0]->Object().Parent(), FindObject("Group"));
    // One hit bursts this blob. Its replacement isn't there 0.5 s later but is after 1.5 s.
    pond->Balls[0]->Object().Send("OnHit", HitInfo{Player().Object(), {}, 1});
    RunSeconds(0.5f);
    EXPECT_EQ(Blobs(), 2);
    RunSeconds(1);
    EXPECT_EQ(Blobs(), 3);
    // Checked about 5.2 s into the scene, long after the other pond had filled.
    EXPECT_TRUE(FindObject("dry")->GetComponent<Uxe_Pond>()->Balls.empty());
}

} // namespace
} // namespace game
