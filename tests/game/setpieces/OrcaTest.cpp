/*
 * Checks the orca ride from boarding to release. PlaceOrca sets up a straight swim, Board steers
 * the player onto the orca, and from there its Progress along the curve, running from 0 to 1,
 * decides when he is dropped or flung off. ExpectFree gathers what a release has to undo. An orca
 * is removed at the end of its swim, so tests that run that far hold it by Ref and not by
 * reference.
 */
#include "game/setpieces/ocean/Orca.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/player/PlayerManager.h"
#include "game/setpieces/ocean/HqzPhysicsObj.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

// The same start is written out as text in PlaceOrca, so the two have to be changed together.
constexpr Vector3 SwimStart{0, -0.6f, 6};
// Turns speed into progress: at 50 units a second an orca covers 0.25 of its swim each second.
constexpr float SwimLength = 200;

class OrcaTest : public SetPieceTest {
public:
    /// An orca at the start of a straight swim along +z, in reach of the player standing at the origin.
    void PlaceOrca(int type, float speed, std::string_view more = "", std::string_view fields = "") {
        const std::string swim = Format("[[0, -0.6, 6], [0, -0.6, {}]]", 6 + SwimLength);
        // The text in fields lands inside the Orca component and the text in more after the orca
        // in the list of objects. Both follow straight on from other JSON, so when not empty they
        // must begin with a comma.
        Play(Format(R"([{}, {{"template": "@Orca", "name": "Orca", "components": [
                          {{"type": "Orca", "Type": {}, "Speed": {}, "Spline": "swim" {}}}]}} {}])",
                    Curve("swim", swim), type, speed, fields, more),
             Setting);
    }

    Orca& TheOrca() const { return *The<Orca>("Orca"); }
    Ref<SceneObject> Seat() const { return TheOrca().PlayerPoint; }

    void Board() {
        // The orca lies ahead on +z, so pushing the stick forward brings the player to it.
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return State() == "Orca"; }, 3));
        Stick(0, 0);
    }

    // Leaving the orca has to undo four things: the state, the parent, the kinematic body and the
    // shifted mesh. A new way off the orca should pass this check too.
    void ExpectFree() const {
        EXPECT_NE(State(), "Orca");
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
        EXPECT_THAT(Player().Mesh->LocalPosition(), IsNear({0, PlayerBase::StandingHeight, 0}));
    }
};

TEST_F(OrcaTest, ThePlainOrcaCarriesTheLeadToNearTheEndAndDropsHimIntoTheAir) {
    PlaceOrca(2, 50);
    Ref<Orca> orca = The<Orca>("Orca");
    RunSeconds(0.5f);
    EXPECT_THAT(orca->Position(), IsNear(SwimStart, 0.01f)); // it waits until someone boards

    Board();
    RunFrames(1);
    EXPECT_EQ(Player().Object().Parent(), Seat());
    EXPECT_TRUE(Player()._Rigidbody->IsKinematic());
    EXPECT_TRUE(orca->StartProgress);

    // The label holds on every step, and the rider sits on the saddle as the orca swims.
    bool alwaysLabelled = true, alwaysSeated = true;
    // Tests the Ref before using it, as the orca may be gone, and stops short of the drop so that
    // the checks inside hold for the ride alone.
    while (orca && IsRiddenBy(*orca) && orca->Progress < 0.96f) {
        RunFrames(1);
        alwaysLabelled = alwaysLabelled && State() == "Orca";
        alwaysSeated = alwaysSeated && Distance(Player().Position(), orca->PlayerPoint->Position()) < 0.01f;
    }
    EXPECT_TRUE(alwaysLabelled);
    EXPECT_TRUE(alwaysSeated);
    ASSERT_TRUE(RunUntil([&] { return State() != "Orca"; }, 1));
    // He is dropped on the first step at or past DropPoint, so the overshoot is at most the
    // progress of one step, 0.25 times StepLength here, with one percent to spare for rounding.
    EXPECT_NEAR(orca->Progress, Orca::DropPoint, 50.0f / SwimLength * StepLength * 1.01f);
    EXPECT_EQ(State(), "Air");
    ExpectFree();
    // A drop is not a fling, which LaunchPlayer would mark.
    EXPECT_FALSE(orca->LaunchPlayer);

    // At the end of its run it is gone, and the lead lives on.
    EXPECT_TRUE(RunUntil([&] { return !orca; }, 2));
    EXPECT_FALSE(Player().IsDead);
}

TEST_F(OrcaTest, OnlyTheLeadAndTheMetalRobotRide) {
    for (const char* character : {"princess", "varko_fast", "metal_varko"}) {
        Setting.Character = character;
        PlaceOrca(2, 50);
        Stick(0, 1);
        RunSeconds(1);
        // All three push towards the orca for a second, and just one of them may board. The same
        // comparison demands that the other two stay off and that their orca does not start.
        EXPECT_EQ(State() == "Orca", std::string_view(character) == "metal_varko") << character;
        EXPECT_EQ(TheOrca().StartProgress, std::string_view(character) == "metal_varko") << character;
    }
}

TEST_F(OrcaTest, ItsHeadSmashesWhatItMeetsAndItSplashesOnTheSea) {
    PlaceOrca(2, 40, R"(, {"template": "@HqzPhysicsObj", "position": [0, -0.5, 60]},
                         {"name": "Sea", "layer": "TriggerCollider", "tag": "Water", "position": [0, -2, 100],
                          "components": [{"type": "BoxCollider", "Size": [50, 4, 300], "IsTrigger": true}]})");
    const Ref<HqzPhysicsObj> crate = The<HqzPhysicsObj>();
    // Starts the swim without a rider.
    TheOrca().OnEventSignal();
    EXPECT_TRUE(RunUntil([&] { return !crate; }, 3));
    EXPECT_EQ(Attempt().score, 0); // the orca is no player

    const auto splashes = [] { return std::ssize(FindComponents<ParticleSystem>()); };
    // Counted against what is already in the scene, so particle systems left by the earlier steps
    // do not matter. Index 1 adds one splash and index 3 adds none.
    const auto before = splashes();
    TheOrca().SpawnWaterSplash(1);
    EXPECT_EQ(splashes(), before + 1);
    TheOrca().SpawnWaterSplash(3);
    EXPECT_EQ(splashes(), before + 1);
}

TEST_F(OrcaTest, TheRodeoOrcaRamsAClosedGateAndFlingsItsRiderAtTheTarget) {
    constexpr Vector3 target{10, 12, 200};
    // The target is written into the scene from the same vector that the landing is checked
    // against, and the orca finds it by name.
    PlaceOrca(3, 60, Format(R"(, {{"name": "Target", "position": [{}, {}, {}]}})", target.x, target.y, target.z),
              R"(, "EventBoxTarget": "Target")");
    Board();
    Orca& orca = TheOrca();
    orca.GateClose();
    // Closing the gate sets the progress at once, although the ride has only just begun.
    EXPECT_FLOAT_EQ(orca.Progress, Orca::GatePoint);

    ASSERT_TRUE(RunUntil([&] { return orca.OrcaDamaged; }, 5));
    // Kept to show, three seconds later, that the orca has not moved on from where it rammed the
    // gate.
    const float rammedAt = orca.Progress;
    EXPECT_GE(rammedAt, Orca::RamPoint);
    ASSERT_TRUE(RunUntil([&] { return orca.LaunchPlayer; }, 0.2f));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(orca.Progress, rammedAt); // it has stopped at the gate
    EXPECT_EQ(State(), "Orca");               // and nobody hands a flung rider back
    EXPECT_FALSE(Player().Object().Parent());
    EXPECT_THAT(Player().Position(), IsNear(target, 0.1f));
}

// The same type of orca as in the test before, but GateClose is not called, so it neither rams nor
// flings.
TEST_F(OrcaTest, TheRodeoOrcaWithItsGateOpenDropsItsRiderLikeAnyOther) {
    PlaceOrca(3, 60);
    Board();
    ASSERT_TRUE(RunUntil([&] { return State() != "Orca"; }, 5));
    EXPECT_EQ(State(), "Air");
    EXPECT_FALSE(TheOrca().OrcaDamaged);
    EXPECT_FALSE(TheOrca().LaunchPlayer);
    EXPECT_GE(TheOrca().Progress, Orca::DropPoint);
}

TEST_F(OrcaTest, TheGateClosingMovesTheOrcaBackToTheGatePointAndNeedsNoRider) {
    PlaceOrca(3, 60);
    Orca& orca = TheOrca();
    orca.OnEventSignal();
    // Lets the orca swim past the gate point first, so that closing the gate has something to take
    // back.
    ASSERT_TRUE(RunUntil([&] { return orca.Progress > 0.92f; }, 5));
    orca.GateClose();
    RunFrames(1);
    // The tolerance leaves room for the one frame that the orca swims on after being moved.
    EXPECT_NEAR(orca.Progress, Orca::GatePoint, 0.01f);
    EXPECT_TRUE(orca.GateIsClosed);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(OrcaTest, AHitOrADeathWhileRidingFreesTheRider) {
    for (const bool dies : {false, true}) {
        // At 20 units a second the swim takes ten seconds, so the rider is far from the drop when
        // he is hurt or dies after half a second.
        PlaceOrca(2, 20);
        Board();
        RunSeconds(0.5f);
        if (dies) {
            Player().OnDeathEnter(DeathKind::Normal);
        } else {
            Attempt().rings = 10;
            Player().OnHurtEnter(HurtKind::Object);
        }
        RunFrames(2);
        ExpectFree();
        EXPECT_EQ(TheCamera().CameraState, dies ? PlayerCamera::State::Death : PlayerCamera::State::Normal) << dies;
        const Vector3 left = Player().Position();
        RunSeconds(0.5f);
        // In half a second the orca covers about 10 units, while a rider still on it would have
        // been carried along.
        EXPECT_GT(Distance(TheOrca().Position(), left), 5) << dies; // the orca swims on without its rider
    }
}

TEST_F(OrcaTest, AnOrcaThatReachesItsEndWhileRiddenLetsItsRiderGoFirst) {
    // So fast that one step takes it from the start past the end.
    PlaceOrca(2, SwimLength * 70);
    Ref<Orca> orca = The<Orca>("Orca");
    Board();
    ASSERT_TRUE(RunUntil([&] { return !orca; }, 1));
    RunFrames(2);
    // The camera has to outlive the orca along with the player.
    ASSERT_TRUE(FindComponent<PlayerCamera>());
    EXPECT_FALSE(Player().IsDead);
    EXPECT_EQ(State(), "Air");
    ExpectFree();
}

TEST_F(OrcaTest, AStartTriggerSetsItsOrcaSwimmingAndAHiddenOneShowsItself) {
    PlaceOrca(1, 40, R"(, {"template": "@StartOrca", "position": [0, 0, -4], "rotation": [0, 0, 0],
                          "components": [{"type": "StartOrca", "orca": "Orca", "orcaAnim": "Orca"}]})");
    Orca& orca = TheOrca();
    // Hidden by hand, so that the last check can show that the signal turns the renderer on again.
    orca.Object().FindChild("Body/Torso")->GetComponent<MeshRenderer>()->SetEnabled(false);
    Teleport({0, 0, -6});
    Stick(0, -1);
    RunSeconds(0.6f);
    Stick(0, 0);
    EXPECT_TRUE(orca.StartProgress);
    RunSeconds(0.5f);
    EXPECT_GT(orca.Progress, 0);
    EXPECT_EQ(orca.Animator->CurrentState(), "Swim");

    orca.OnEventSignal();
    EXPECT_TRUE(orca.Object().FindChild("Body/Torso")->GetComponent<MeshRenderer>()->IsEnabled());
}

// Two ways to have nothing to swim along: a curve whose two points coincide and so has no length,
// and a good curve while the orca asks for a name that is not there. The second is told apart by
// the 9 that ends its points.
TEST_F(OrcaTest, AnOrcaWithoutItsSplineOrProbesStaysPutWithoutFault) {
    for (const char* points : {"[[0, -0.6, 6], [0, -0.6, 6]]", "[[0, -0.6, 6], [0, -0.6, 9]]"}) {
        Play(Format(R"([{}, {{"template": "@Orca", "name": "Orca", "position": [3, 0, 40],
                          "components": [{{"type": "Orca", "Type": 2, "Speed": 30, "Spline": "{}", "SpawnPoints": []}}]}}])",
                    Curve("swim", points),
                    std::string_view(points).find("9]") != std::string_view::npos ? "nowhere" : "swim"));
        TheOrca().OnEventSignal();
        RunSeconds(1);
        TheOrca().SpawnWaterSplash(0); // without its probe points
        // Without a usable curve it has to stay where it was placed, not jump to the curve or to
        // the origin.
        EXPECT_THAT(TheOrca().Position(), IsNear({3, 0, 40})) << points;
        EXPECT_TRUE(TakeErrors().empty()) << points;
    }
}

} // namespace
} // namespace game
