/*
 * Sets up hazards in small stages and checks when they hurt, when they are harmless, and what
 * opens, breaks or triggers them. Hazards that run on a timer are sampled with RunTo, whose times
 * count from the start of the stage and must therefore rise within a test. Where only the place
 * matters, Visit or Teleport puts the player there; where the way through matters, the player runs
 * it with the stick.
 */
#include "game/enemies/EnemyBase.h"
#include "game/enemies/EnemyRagdoll.h"
#include "game/objects/hazards/Common_Laser.h"
#include "game/objects/hazards/SearchLight.h"
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

class HazardsTest : public GimmickTest {
public:
    static constexpr Vector3 Ahead{0, 0, 10};

    /// Runs until that many seconds after the stage's start.
    void RunTo(float time) { RunSeconds(time - std::exchange(StageTime, time)); }

private:
    // Only RunTo moves this clock. Time run by other means is not counted, and starting another
    // stage does not reset it, so a test should finish its RunTo calls before it lets time pass in
    // other ways.
    float StageTime = 0.1f;
};

TEST_F(HazardsTest, ALaserFenceSpansItsGapWhicheverPostStartsFirst) {
    const std::string driver = R"({"template": "@Common_Laser", "name": "Driver", "position": [-5, 0.4, 10],
        "components": [{"type": "Common_Laser", "PairSettings": "Partner"}]})";
    const auto partner = [](const char* active) {
        return Format(R"({{"template": "@Common_Laser", "name": "Partner", "position": [5, 0.4, 10], "active": {},
            "components": [{{"type": "Common_Laser", "Num": 3, "Interval": 1.5}}]}})",
                      active);
    };
    // The third order has the partner inactive at the start; it is switched on below, so the fence
    // must also form when its second post arrives late.
    for (const std::string& posts :
         {driver + "," + partner("true"), partner("true") + "," + driver, driver + "," + partner("false")}) {
        Play("[" + posts + "]");
        const auto fence = The<Common_Laser>("Driver");
        SceneObject& other = fence->PairSettings->Object();
        other.SetActive(true);
        EXPECT_EQ(other.ChildCount(), 1 + 3);
        EXPECT_THAT(fence->Collider->WorldBounds().Center(), IsNear({0, 1.9f, 10}, 0.01f));
        // The 3 beams are 1.5 apart, so the outer two span 3. That puts the centre 1.5 above the
        // posts' 0.4, at 1.9, and gives a height of 3 plus 0.25. The 10 is the gap between the
        // posts at -5 and 5.
        EXPECT_THAT(fence->Collider->Size(), IsNear({0.25f, 3.25f, 10}));
        EXPECT_NEAR(other.FindDescendant("Beam")->LocalScale().z, 63, 0.01f);

        Attempt().rings = 1;
        Stick(0, 1);
        EXPECT_TRUE(RunUntilState("Hurt"));
        fence->Object().Send("GateOpen");
        other.Send("GateOpen");
        EXPECT_TRUE(RunUntil([&] { return Player().Position().z > 12; }));
    }
}

TEST_F(HazardsTest, ATimedFenceBeginsOff) {
    Play(R"([{"template": "@LaserFence", "position": [0, 0, 10],
               "overrides": {"Partner": {"components": [{"type": "Common_Laser", "OnTime": 2, "OffTime": 3}]}}}])");
    // The fence is off for its 3 seconds first and then on for 2, so the samples lie on either
    // side of the switches at 3 and 5.
    for (const auto& [time, isOn] : {std::pair{2.9f, false}, {3.1f, true}, {4.9f, true}, {5.2f, false}}) {
        RunTo(time);
        EXPECT_EQ(The<Common_Laser>("Driver")->Collider->IsEnabled(), isOn) << time;
    }
}

TEST_F(HazardsTest, BladesTravelRestAndHurt) {
    Place("Common_Guillotine", Ahead.WithY(3), R"("UpWidth": 2, "Speed": 4, "Time": 1)");
    // The blade rests at 3 for a second, then climbs 2 at speed 4, so it is halfway at 1.25 and up
    // at 1.5. It rests until 2.5, passes 3 again at 3.0 and reaches 1 at 3.5, where it is still
    // resting at 4.
    for (const auto& [time, height] : {std::pair{0.9f, 3.0f}, {1.25f, 4}, {2.4f, 5}, {3, 3}, {4, 1}}) {
        RunTo(time);
        EXPECT_NEAR(FindObject("Carrier")->Position().y, height, 0.25f) << time;
    }
    Visit(Ahead.WithX(3));
    EXPECT_TRUE(Player().IsDead);
}

TEST_F(HazardsTest, BladesFollowANearPlayerOnlyToTheirLimit) {
    Place("Common_Guillotine", {0, 5, 20}, R"("Mode": "Distance", "DownWidth": 3, "Distance": 20, "Length": 9)");
    Visit({0, 0, 15}, 2);
    // With the player 5 away the blade comes down by its DownWidth and no further: 5 - 3 = 2. At
    // 20 away, the full Distance, it is back at its own height.
    EXPECT_NEAR(FindObject("Carrier")->Position().y, 2, 0.11f);
    Visit({0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(FindObject("Carrier")->Position().y, 5);
}

TEST_F(HazardsTest, ThornsHurtOnlyWhileOut) {
    Place("Common_Thorn", {}, R"("Type": "Alternative", "OutTime": 1, "InTime": 2)");
    Attempt().rings = 1;
    RunTo(0.9f);
    EXPECT_EQ(Attempt().rings, 1);
    RunTo(1.2f);
    EXPECT_EQ(State(), "Hurt");
    Teleport(Ahead);
    RunTo(3.2f);
    // The earlier hit may have left the player immune, and thorns that were still out would then
    // go unnoticed.
    Player().ImmunityTime = 0;
    Visit({}, 0.6f);
    EXPECT_EQ(State(), "Ground");
}

TEST_F(HazardsTest, ASearchlightSweepsFindsLosesAndBreaks) {
    Place("SearchLight", Ahead, R"("YawAngle": 30, "YawRange": 45, "YawSpeed": 30, "YawTime": 2, "PitchRange": 0,
                                   "OnIntersect": "seen", "BrokenHead": "broken")");
    const auto lamp = The<SearchLight>();
    // From 30 the head turns at 30 a second to 30 + 45 = 75, reached at 1.5, and rests for 2
    // seconds. It sets off back at 3.5, passes 30 at 5 and stops at 30 - 45 = -15 at 6.5.
    for (const auto& [time, yaw] : {std::pair{1.0f, 60.0f}, {3, 75}, {5, 30}, {7, -15}}) {
        RunTo(time);
        EXPECT_NEAR(DeltaAngle(yaw, EulerAngles(lamp->HeadPoint->Rotation()).y), 0, 2) << time;
    }
    for (int find = 0; find < 2; ++find) {
        const Vector3 spot = (lamp->LightPoint->Position() + lamp->LightPoint->Forward() * 9).WithY(0);
        Visit(spot, 0.2f);
        // A player in the light is not found at once: 0.2 seconds are too short, 0.4 are enough.
        EXPECT_FALSE(lamp->Target);
        RunSeconds(0.2f);
        EXPECT_TRUE(lamp->Target);
        Visit({0, 0, -20}, 0.1f);
        EXPECT_FALSE(lamp->Target);
    }
    Hit("It");
    Hit("It");
    EXPECT_EQ(Attempt().score, 1000);
    // The light found the player twice, but the event is raised for the first find only.
    EXPECT_EQ(TimesRaised("seen"), 1);
    EXPECT_EQ(TimesRaised("broken"), 1);
}

TEST_F(HazardsTest, ACageKeepsThePlayerOutUntilItsSignal) {
    Place("Common_Cage", Ahead, R"("Scale": 2)");
    RunAhead(2);
    EXPECT_LT(Player().Position().z, Ahead.z - 4);
    FindObject("It")->Send("OnEventSignal");
    RunAhead(2);
    EXPECT_GT(Player().Position().z, Ahead.z);
}

TEST_F(HazardsTest, AKillVolumeDealsItsKindOfDeath) {
    Play(
        R"([{"template": "@DeathMesh", "position": [0, -5, 0], "components": [{"type": "DeathMesh", "DeathType": "Drown"}]}])",
        {.HasFloor = false});
    EXPECT_TRUE(RunUntilState("DrownDeath"));
}

TEST_F(HazardsTest, ASolidKillVolumeWrecksAnEnemyThatFallsOnIt) {
    // The enemy's own component is disabled, so it is the limb's rigid body that falls the 2
    // units, and the listener sits on that limb to catch the hit.
    Play(R"([{"template": "@DeathMesh", "layer": "Default", "position": [0, 20, 200],
               "components": [{"type": "BoxCollider", "IsTrigger": false}]},
              {"name": "Enemy", "position": [0, 22, 200], "components": [{"type": "EnemyBase", "Enabled": false}], "children": [
                {"name": "Limb", "components": [{"type": "SphereCollider"}, {"type": "RigidBody"}, {"type": "Listener"}]}]}])");
    EXPECT_TRUE(RunUntil([&] { return The<Listener>()->LastHit.damage == 10; }, 2));
}

TEST_F(HazardsTest, TheRobotFenceWrecksARobotThatComesThroughAndLetsThePlayerPass) {
    Play(R"([{"template": "@HurtEnemy", "position": [0, 0, 10]},
              {"template": "DefaultPrefabs/Enemies/Group", "position": [0, 0, 16], "children": [
                {"template": "DefaultPrefabs/Enemies/eRounder", "rotation": [0, 180, 0], "components": [{"type": "eRounder", "RobotMode": "Slave"}]}]}])");
    const auto robot = FindComponent<EnemyBase>();
    ASSERT_TRUE(robot);
    RunSeconds(1);
    ASSERT_TRUE(robot) << "a robot that keeps its distance is left alone";

    Attempt().rings = 5;
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 12; }, 3));
    Stick(0, 0);
    EXPECT_NE(State(), "Hurt");
    EXPECT_EQ(Attempt().rings, 5);

    // The robot would not come this close by itself, so it is put right into the fence.
    robot->SetPosition({0, 0, 10});
    EXPECT_TRUE(RunUntil([&] { return !robot; }, 2));
    EXPECT_EQ(FindComponents<EnemyRagdoll>().Count(), 1);
}

} // namespace
} // namespace game
