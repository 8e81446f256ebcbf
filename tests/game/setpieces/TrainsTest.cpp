/*
 * Runs three kinds of train along a straight spline and steers them with the messages "Go",
 * "Stop", "Bomb" and "Cut". A locomotive's Progress sets its place, and its cars follow at
 * multiples of CargoOffset behind it, so expected positions come from simple sums. The tests cover
 * starting and halting, a bomb that restarts the stage, loads on freight cars, and cars that are
 * cut loose. A second fixture adds a frame by frame check that the player is never inside a train
 * that drives over his spot.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/core/flow/GameManager.h"
#include "game/core/stage/StageManager.h"
#include "game/objects/hazards/HurtPlayer.h"
#include "game/setpieces/trains/Trains.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

// With 1000 units, a Progress step of 0.01 is 10 units.
constexpr float TrackLength = 1000;

/// Trains on a straight track along +z at x = -10, beside the player.
class TrainsTest : public SetPieceTest {
public:
    void PlaceTrain(std::string_view kind, std::string_view fields, std::string_view more = "") {
        // `kind` serves as both template and component type. `fields` follows a comma inside the
        // component, so it may not be empty; `more` stands behind the whole object and needs its
        // own leading comma.
        Play(Format(R"([{}, {{"template": "@{}", "name": "loco", "components": [{{"type": "{}", "Path": "Stage/Splines/line", {}}}]}} {}])",
                    Curve("line", Format("[[-10, 0, 0], [-10, 0, {}]]", TrackLength)), kind, kind, fields, more),
             Setting);
    }
    // T may be the concrete train or the base Locomotive, which lets one test body serve several
    // kinds.
    template <class T> T& Loco() const { return *The<T>("loco"); }
    static void Send(Locomotive& loco, Name message) { loco.Object().Send(message); }
};

TEST_F(TrainsTest, APassengerTrainEasesIntoItsSpeedPullsItsCarsAndCoastsToAHalt) {
    PlaceTrain("Train", R"("Speed": 40, "Num": 3, "CargoOffset": 0.01, "InitialProgress": 0.015)");
    Train& train = Loco<Train>();
    // Num counts the locomotive too: 3 means two cars.
    ASSERT_EQ(train.JointedCargos.Count(), 2);
    const Ref<Cargo> last = train.JointedCargos[1];
    RunFrames(2);
    // 0.015 - 2 * 0.01 = -0.005, which lies before the track. Progress keeps the negative value,
    // so the spacing stays right, while the position is held at the start.
    EXPECT_NEAR(last->Progress, -0.005f, 1e-4f);
    EXPECT_THAT(last->Position(), IsNear({-10, 0, 0}, 0.01f)); // held at the start of the track

    Send(train, "Go");
    RunSeconds(0.1f);
    // Between standstill and the full 40: the speed is eased in, not set at once.
    EXPECT_GT(train.SplineSpeed, 5);
    EXPECT_LT(train.SplineSpeed, 30);
    RunSeconds(2);
    EXPECT_NEAR(train.SplineSpeed, 40, 0.5f);
    EXPECT_NEAR(train.Position().z - last->Position().z, 2 * 0.01f * TrackLength, 1);

    Send(train, "Stop");
    EXPECT_TRUE(train.StopSource->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_GT(train.SplineSpeed, 5); // it coasts
    RunSeconds(2);
    const float halted = train.Position().z;
    RunSeconds(0.5f);
    EXPECT_NEAR(train.Position().z, halted, 0.1f);
    EXPECT_NEAR(last->Position().z, halted - 20, 1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TrainsTest, TheBombCostsOneLifeOnceEvenWhenTheTrainRunsOffItsTrack) {
    // Starts at z = 995 with 5 units of track left, so the train runs out of track soon after the
    // bomb.
    PlaceTrain("Train", R"("Speed": 60, "Num": 2, "CargoOffset": 0.01, "InitialProgress": 0.995, "camera": [0, 5, -10])");
    Train& train = Loco<Train>();
    const int lives = GameManager::Instance()->GetLifeCount();
    const Ref<PlayerBase> player = Player();
    Send(train, "Go");
    RunSeconds(0.2f);
    Send(train, "Bomb");
    Send(train, "Bomb");
    EXPECT_EQ(Player().StageManager->StageState, StageManager::State::Event);
    // The bomb swaps what is shown: the first renderer's object goes off and the second comes on.
    EXPECT_FALSE(train.Renderers[0]->IsActiveSelf());
    EXPECT_TRUE(train.Renderers[1]->IsActiveSelf());
    const Ref<SceneObject> loco = train.Object();
    ASSERT_TRUE(RunUntil([&] { return !loco; }, 2)); // the end of the track, before the restart
    // The restart has to outlive the locomotive, which is already gone here. Anything that times
    // it must not end with the train.
    ASSERT_TRUE(RunUntil([&] { return !player; }, 4)); // the section loads again all the same
    ASSERT_TRUE(RunUntil([&] { return FindComponent<PlayerCamera>() && FindComponent<Train>(); }, 3));
    // Two "Bomb" messages were sent, yet the count drops by one.
    EXPECT_EQ(GameManager::Instance()->GetLifeCount(), lives - 1);
    EXPECT_FALSE(FindComponent<Train>()->Bombed);
}

TEST_F(TrainsTest, FreightCarsCarryTheirLoadsAndTheTrainHaltsAtOnce) {
    // A 1 marks a slot that gets a load. On2 belongs to the first car in JointedCargos, On3 to the
    // second and On4 to the third.
    PlaceTrain("Freight", R"("Speed": 30, "Num": 4, "CargoOffset": 0.01, "StartHalfway": 1,
                             "On1": "111", "On2": "0101", "On3": "111", "On4": "")");
    Freight& freight = Loco<Freight>();
    ASSERT_EQ(freight.JointedCargos.Count(), 3);
    EXPECT_NEAR(freight.Progress, 0.5f, 1e-5f);
    const auto loaded = [](const Cargo& car) {
        std::string slots;
        // Writes one digit for each point the car really has, 1 where something hangs on it, so
        // the result reads like the On fields.
        for (const Ref<SceneObject>& point : car.Points) slots += point->ChildCount() > 0 ? '1' : '0';
        return slots;
    };
    EXPECT_EQ(loaded(*freight.JointedCargos[0]), "010"); // the fourth slot of "0101" is not there
    EXPECT_EQ(loaded(*freight.JointedCargos[1]), "111");
    EXPECT_EQ(loaded(*freight.JointedCargos[2]), "000");

    Send(freight, "Go");
    RunSeconds(1);
    // From 500 at speed 30 a second brings it to 530, with no easing in to take off.
    EXPECT_NEAR(freight.Position().z, 530, 1.5f);
    Send(freight, "Stop");
    const float halted = freight.Position().z;
    RunSeconds(0.5f);
    // Running on would add 15 units in this half second, so 0.6 leaves room only for a halt at
    // once.
    EXPECT_NEAR(freight.Position().z, halted, 0.6f);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TrainsTest, TheEscapingTrainRunsFromANearPlayerAndDropsItsCarsOneByOne) {
    // The train starts at 0.05 * 1000 = 50, which puts the player 250 away and outside its radius
    // of 150.
    Setting.Start = {0, 0, 300};
    PlaceTrain("Gorvtrain", R"("Speed": 20, "Num": 5, "CargoOffset": 0.012, "InitialProgress": 0.05)");
    Gorvtrain& train = Loco<Gorvtrain>();
    ASSERT_EQ(train.JointedCargos.Count(), 4);
    EXPECT_FLOAT_EQ(train.PlayerRadius, 150);
    Send(train, "Go");
    RunSeconds(1);
    EXPECT_LT(train.FinalSpeed, 21); // the player is 250 away
    // Now 60 behind the train and 6 beside its track, well within the radius, so the train speeds
    // up.
    Teleport({-4, 0, train.Position().z - 60});
    RunSeconds(1);
    EXPECT_GT(train.FinalSpeed, 90);

    // Held before the cut, since the list itself shrinks and its back becomes another car.
    const Ref<Cargo> rear = train.JointedCargos.back();
    Send(train, "Cut");
    RunSeconds(0.6f);
    Send(train, "Cut"); // within the blink: the same car, not a second countdown
    ASSERT_TRUE(RunUntil([&] { return !rear; }, 0.6f));
    RunFrames(2);
    // Had the second "Cut" counted, another car would be on its way out. One car fewer also takes
    // one RadiusLostPerCar off the radius.
    EXPECT_EQ(train.JointedCargos.Count(), 3);
    EXPECT_NEAR(train.PlayerRadius, 150 - Gorvtrain::RadiusLostPerCar, 1e-3f);
    EXPECT_TRUE(FindComponent<HurtPlayer>()); // the burning wreck
    // The number of splinters varies from run to run, so a range is checked.
    const int splinters = int(ObjectsWithTag("Wood").size());
    EXPECT_GE(splinters, 8);
    EXPECT_LE(splinters, 11);

    Send(train, "Cut");
    RunSeconds(1.2f);
    EXPECT_EQ(train.JointedCargos.Count(), 2);
    EXPECT_NEAR(train.PlayerRadius, 150 - 2 * Gorvtrain::RadiusLostPerCar, 1e-3f);
    EXPECT_TRUE(TakeErrors().empty());
}

/// Where the player comes to be inside a part of the train, over a stretch of time.
class TrainBodyTest : public TrainsTest {
public:
    int FramesInside(float seconds) {
        // Collected once, before the frames run. A collider may be destroyed meanwhile, which is
        // why the Ref is tested before use below.
        List<Ref<Collider>> solids = Loco<Locomotive>().Object().GetComponentsInChildren<Collider>();
        for (const Ref<Cargo>& car : Loco<Locomotive>().JointedCargos) {
            for (const auto& collider : car->Object().GetComponentsInChildren<Collider>()) solids.push_back(collider);
        }
        int inside = 0;
        for (const float start = Now(); Since(start) < seconds;) {
            RunFrames(1);
            const Vector3 centre = Player().BodyCentre();
            // The closest point of a solid to a point inside it is that point itself, so equality
            // means inside. any_of adds 1 at most, so a frame counts once even if several solids
            // overlap there.
            inside += std::ranges::any_of(solids, [&](const Ref<Collider>& solid) {
                return solid && solid->ClosestPoint(centre) == centre;
            });
        }
        return inside;
    }
};

TEST_F(TrainBodyTest, EveryTrainPushesAPlayerOnItsTrackAsideWhetherHeStandsOrBounces) {
    Setting.Start = {-10, 0, 30};
    for (const std::string_view kind : {"Train", "Freight", "Gorvtrain"}) {
        PlaceTrain(kind, R"("Speed": 20, "Num": 3, "CargoOffset": 0.01)");
        Send(Loco<Locomotive>(), "Go");
        EXPECT_EQ(FramesInside(3), 0) << kind << ", standing";
        // Guards the zero above: had the train not moved, the player would never have been inside
        // it either.
        EXPECT_GT(Loco<Locomotive>().Position().z, 50) << kind; // it has run past where he stood

        // A bound attack drives him up and down at speeds of its own, which once let the train's front and roof
        // pass over him.
        PlaceTrain(kind, R"("Speed": 13, "Num": 3, "CargoOffset": 0.01)");
        Send(Loco<Locomotive>(), "Go");
        Hold("Button A");
        // Gets the player off the ground first, so that the X presses below start from the air.
        RunSeconds(0.4f);
        Release("Button A");
        int inside = 0;
        // Eight bounces of at least 0.4 s make over 3 s, time enough at speed 13 for the train to
        // reach and pass his spot at z = 30.
        for (int bounce = 0; bounce < 8; ++bounce) {
            Press("Button X");
            inside += FramesInside(0.4f);
        }
        EXPECT_EQ(inside, 0) << kind << ", bouncing";
    }
}

TEST_F(TrainsTest, TrainsWithoutTrackOrCarsStandStill) {
    // Num 1 leaves the first train without cars, so "Cut" finds nothing to drop; neither train has
    // a track for "Go".
    Play(R"([{"template": "@Gorvtrain", "name": "loco", "position": [-10, 0, 50],
              "components": [{"type": "Gorvtrain", "Path": "nowhere", "Num": 1}]},
             {"template": "@Freight", "name": "goods", "position": [10, 0, 50],
              "components": [{"type": "Freight", "Path": "nowhere", "Num": 3}]}])");
    Send(Loco<Gorvtrain>(), "Go");
    Send(Loco<Gorvtrain>(), "Cut");
    Send(*The<Freight>("goods"), "Go");
    RunSeconds(1);
    EXPECT_THAT(Loco<Gorvtrain>().Position(), IsNear({-10, 0, 50}));
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
