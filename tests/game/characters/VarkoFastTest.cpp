/*
 * Drives the fast form of Varko, who runs ahead by himself, and checks his speed, steering,
 * crashes, jumps, slides and dashes against worked figures. Most tests begin with SetOff, which
 * loads the scene, waits for him to land, and then sets his rings and speed and pushes the stick
 * forward. ThinWall builds the obstacle for the crash tests: without thickness, it would let him
 * through if a fast step went unchecked. Many expected values are written out as sums, so that a
 * change to a speed or a duration can be traced to its term.
 */
#include "engine/canvas/CanvasImage.h"
#include "game/characters/fast/VarkoFast.h"
#include "engine/render/Renderer.h"

#include "game/core/curves/BezierCurve.h"
#include "game/core/stage/StageManager.h"
#include "game/objects/rings/Ring.h"
#include "tests/game/characters/ControllerTest.h"

namespace game {
namespace {

class VarkoFastTest : public ControllerTest {
public:
    VarkoFast& Fast() const { return PlayerAs<VarkoFast>(); }

    /// Starts a stage, and sets off at this speed with the stick forward.
    void SetOff(std::string_view objects, float speed, int rings = 0, bool hasFloor = true) {
        Stick(0, 0);
        // A frame with the stick centred, so that the input of an earlier run is not carried into
        // this one.
        RunFrames(1);
        Play(objects, {.Character = "varko_fast", .HasFloor = hasFloor});
        // He starts in Land for about 0.9 seconds, so speed and rings are set once that is over.
        ASSERT_TRUE(RunUntilState("Ground"));
        Attempt().rings = rings;
        Player().CurSpeed = speed;
        Stick(0, 1);
        // A thirtieth of a second at whatever the frame rate is: 2 frames at 60.
        RunFrames(FramesPerSecond / 30);
    }

    // Zero is straight along z, and a turn toward positive x counts as positive.
    float Heading() const { return Atan2(Player().Forward().x, Player().Forward().z) * RadiansToDegrees; }
};
INSTANTIATE_TEST_SUITE_P(, VarkoFastTest, EveryFrameRate);

/// A mesh without thickness across the way, turned about its foot at this distance.
std::string ThinWall(float distance, float yaw = 0) {
    return Format(R"([{{"name": "Wall", "layer": "PlayerCollision", "position": [0, 0, {}], "rotation": [0, {}, 0],
        "components": [{{"type": "MeshCollider", "Mesh": {{"shape": "quad", "size": [600, 60]}}}}]}}])",
                  distance, yaw);
}

TEST_P(VarkoFastTest, StandsForASecondAndThenRunsAtTheSpeedThatTheStickChooses) {
    Play("[]", {.Character = "varko_fast"});
    EXPECT_NEAR(TimeState("Land"), 0.9f, Slack);
    EXPECT_FALSE(Player().HUD->UseGauge);
    RunSeconds(1);
    // He sets off at 30 and gains 12.5 in the first second.
    EXPECT_NEAR(Velocity().z, 30 + 12.5f, 0.7f);
    // The longest change is the last, from 80 down to 30: at 12.5 a second it takes 4 seconds,
    // which the 4.1 below just covers.
    for (const auto& [throttle, speed] : {std::pair{0.0f, 55.0f}, {1, 80}, {-1, 30}}) {
        Stick(0, throttle);
        RunSeconds(4.1f);
        EXPECT_NEAR(Velocity().z, speed, 0.25f);
    }

    Stick(0, 1);
    Player().CurSpeed = 100;
    RunSeconds(2);
    EXPECT_NEAR(Player().CurSpeed, 90, 0.25f) << "a boost is kept up to here";
}

TEST_P(VarkoFastTest, SteersByTheTurnCurveAndTheOtherWayOnlyTowardALeadingCamera) {
    SetOff("[]", 80);
    Stick(1, 1);
    RunSeconds(1);
    // Full stick at a speed of 80 turns him by 52.5 degrees in a second.
    EXPECT_NEAR(Heading(), 0.875f * 60, 2);

    for (const auto stage : {StageManager::Stage::hqz, StageManager::Stage::gvt}) {
        SetOff("[]", 55);
        Stick(0, 0);
        Player().StageManager->_Stage = stage;
        Player().SetCameraParams(MakeCameraRequest(CameraMode::Trail, {0, 0, -5000}, {}));
        RunSeconds(0.5f);
        Stick(1, 0);
        RunSeconds(0.5f);
        // Half a second of full stick gives 30 degrees either way; with the same camera, the sign
        // is reversed in the gvt stage alone.
        EXPECT_NEAR(Heading(), stage == StageManager::Stage::gvt ? -30 : 30, 2.5f);
    }
}

TEST_P(VarkoFastTest, KeepsToCurvedMeshTrackAtTopSpeedAndTakesEveryRingOnIt) {
    // One text serves the mesh, the curve and the rings, so the three cannot drift apart. It is
    // 790 long, and the last of the 90 rings lies at 20 + 89 * 8 = 732, or 0.93 of the way, so a
    // run to 0.96 has passed them all.
    constexpr const char* Road = R"({"start": [0, 0, -10], "pieces": [{"length": 50},
        {"length": 60, "rise": 10}, {"length": 60, "rise": -14},
        {"length": 100, "turn": 45, "bank": 25}, {"length": 100, "turn": 45, "bank": -25},
        {"length": 110, "turn": -50, "bank": -20, "rise": 12}, {"length": 110, "turn": -40, "bank": 20, "rise": -12},
        {"length": 40, "pitch": 35}, {"length": 60, "pitch": -70}, {"length": 40, "pitch": 35}, {"length": 60}]})";
    SetOff(Format(R"([{{"layer": "PlayerCollision", "components": [{{"type": "MeshCollider", "Mesh":
        {{"shape": "sweep", "track": {0}, "profile": [[-6, 0], [6, 0]], "closed": false}}}}]}},
        {{"name": "Line", "components": [{{"type": "BezierCurve", "Track": {0}}}]}},
        {{"template": "@Ring", "on": {{"track": {0}, "at": 20}}, "position": [0, 0.6, 0],
          "row": {{"count": 90, "spacing": 8}}}}])",
                  Road),
           80, 0, false);

    BezierCurve& line = *The<BezierCurve>("Line");
    float progress = 0;
    ASSERT_TRUE(RunUntil([&] {
        progress = line.FindNearestPointToProgress(Feet(), 2000);
        // Steers for a point 7 units further along the line. The factor of 20 gives full stick
        // once the aim is 0.05 off to the side.
        const Vector3 aim = Normalized(line.GetPosition(progress + 7 / line.Length()) - Feet());
        Stick(Clamp(Dot(aim, Player().Right()) * 20, -1.0f, 1.0f), 1);
        // Leaving the ground or dropping below 77 ends the run early, and the check on progress
        // then reports it.
        return progress > 0.96f || State() != "Ground" || Length(Velocity()) < 77;
    }));
    EXPECT_GT(progress, 0.96f) << State().Text() << " at a speed of " << Length(Velocity());
    EXPECT_EQ(Attempt().rings, 90);
}

TEST_P(VarkoFastTest, MissesNoRingOrPanelAtAnyPhaseOfItsStride) {
    SetOff(
        R"([{"template": "@Ring", "position": [0, 0.6, 10], "row": {"count": 20, "step": [0, 0, 2.1]}},
               {"template": "@DashPanel", "position": [0, 0, 100], "row": {"count": 6, "step": [0, 0, 150.3]}}])",
        120);
    int panels = 0;
    Name last;
    ASSERT_TRUE(RunUntil([&] {
        // Set again at each check, so that the speed stays at 120 whatever he touches.
        Player().CurSpeed = 120;
        // The exchange stores the new state and hands back the old one, so a panel is counted on
        // entry and not for each frame spent in it.
        if (std::exchange(last, State()) != "DashPanel" && last == "DashPanel") ++panels;
        return Feet().z > 900;
    }));
    EXPECT_EQ(Attempt().rings, 20);
    EXPECT_EQ(panels, 6);
}

TEST_P(VarkoFastTest, WhatAWallCostsGoesByTheSpeed) {
    struct Crash {
        float Speed;
        int Rings;
        Name State;
        int RingsLeft;
    };
    for (const Crash& crash : {Crash{40, 10, "Ground", 10},
                               {60, 10, "WallSlam", 10},
                               {60, 0, "Ground", 0},
                               {75, 10, "WallSlam", 0},
                               {75, 0, "Death", 0}}) {
        SCOPED_TRACE(Format("speed {}, rings {}", crash.Speed, crash.Rings));
        SetOff(ThinWall(10), crash.Speed, crash.Rings);
        // A slow crash, or one at 60 without rings, leaves him in Ground, where the collision flag
        // is the one sign of it.
        ASSERT_TRUE(RunUntil([&] { return Player().FrontalCollision || State() != "Ground"; }));
        EXPECT_EQ(State(), crash.State);
        EXPECT_EQ(Attempt().rings, crash.RingsLeft);
        // Immunity has to come with a loss of rings and not with the slam alone.
        EXPECT_EQ(Player().IsImmune(), crash.RingsLeft < crash.Rings);
        if (crash.State != "WallSlam") continue;

        EXPECT_NEAR(TimeState("WallSlam"), 0.75f, Slack);
        // The recoil falls evenly from 30 to 1.875, so in 0.75 seconds he is thrown back by about
        // 12.
        EXPECT_NEAR(Feet().z, 9.75f - 0.75f * (30 + 1.875f) / 2, 1);
        EXPECT_NEAR(Player().CurSpeed, 17, 0.5f);
    }
}

TEST_P(VarkoFastTest, NeverPassesThroughAWall) {
    for (const float yaw : {0.0f, 30.0f, 55.0f, 75.0f}) {
        // Distances 0.7 apart make him reach the wall at different points of his step.
        for (const float distance : {20.0f, 20.7f, 21.4f}) {
            for (const std::string_view button : {Y, A, B}) {
                SCOPED_TRACE(Format("yaw {}, distance {}, {}", yaw, distance, button));
                // The rings keep a crash at this speed from killing him, so that the slam can be
                // seen.
                SetOff(ThinWall(distance, yaw), 120, 5);
                Press(button);
                const SceneObject& wall = *FindObject("Wall");
                bool slammed = false;
                EXPECT_FALSE(RunUntil(
                    [&] {
                        slammed |= State().IsAnyOf("WallSlam", "AirSlam");
                        // Measured in the wall's own space, where a positive z is the far side
                        // however the wall is turned.
                        return wall.InverseTransformPoint(Player().Position()).z > 0;
                    },
                    0.5f));
                EXPECT_EQ(slammed, yaw < 60) << "only a glancing blow slides along";
            }
        }
    }
}

TEST_P(VarkoFastTest, ASlamInTheAirGivesTheStickBackOnceItsRecoilIsSpent) {
    SetOff("[]", 0, 10);
    // High enough that he cannot land during the second that the slam lasts.
    Teleport({0, 60, 0});
    RunFrames(1);
    // Called directly, as there is no wall in this scene to hit.
    Fast().OnWallSlam(false);
    ASSERT_EQ(State(), "AirSlam");
    EXPECT_NEAR(TimeState("AirSlam"), 1, Slack);
    EXPECT_EQ(State(), "Air");
    EXPECT_GT(Feet().y, 10) << "still falling";
}

TEST_P(VarkoFastTest, WhoeverDiesAtAWallOnLandingStaysDead) {
    SetOff("[]", 80);
    Press(A);
    RunSeconds(0.4f);
    Teleport(Feet().WithY(0.1f));
    // The near face is 0.3 ahead of him and his feet are 0.1 above the floor, so the crash and the
    // landing fall close together. The landing must not replace the death with Ground.
    Spawn(Format(
        R"({{"layer": "PlayerCollision", "position": [0, 0, {}], "components": [{{"type": "BoxCollider", "Size": [9, 9, 1]}}]}})",
        Feet().z + 0.8f));
    RunSeconds(0.5f);
    EXPECT_THAT(State(), testing::AnyOf("Death", "FallDeath"));
}

TEST_P(VarkoFastTest, JumpsHigherWhileTheButtonIsHeldAndDivesIntoOneBounce) {
    SetOff("[]", 80);
    Press(A);
    // A tap rises at 8, for a height of 64 / 50 = 1.28.
    EXPECT_NEAR(PeakOfFlight(), 8 * 8 / 50.0f, 0.3f);
    Hold(A);
    // While A is held the rise grows from 8 to 9.2 over 0.4 seconds, which gives 3.44; the rest of
    // the flight adds 1.69, for about 5.1.
    EXPECT_NEAR(PeakOfFlight(), 0.4f * (8 + 9.2f) / 2 + 9.2f * 9.2f / 50, 0.3f);
    Release(A);
    RunFrames(1);

    JumpUp();
    Press(X);
    EXPECT_EQ(Player().AttackLevel(), 1);
    EXPECT_LT(TimeState("BoundAttack"), 1);
    EXPECT_EQ(State(), "Ground");
    EXPECT_LT(Player().CurSpeed, 35.75f + 12.5f * 0.6f);
}

TEST_P(VarkoFastTest, ASlideStrikesAndSlowsUntilItsTimeOrASecondPress) {
    SetOff("[]", 80);
    const auto target = Dummy::Place({0.8f, 0.3f, 30});
    Press(B);
    // The capsule is lowered with the press itself, before any time passes in the slide.
    EXPECT_EQ(Player().CapsuleCollider->Height(), 0.5f);
    EXPECT_NEAR(TimeState("Slide"), 3, Slack);
    // The slide takes 12 a second, so 80 falls to 44 over its 3 seconds.
    EXPECT_NEAR(Player().CurSpeed, 80 - 12 * 3, 0.8f);
    EXPECT_FALSE(target->Hits.empty());

    for (const auto& [button, next] : {std::pair{B, "Ground"}, {A, "Jump"}}) {
        Press(B);
        RunSeconds(0.1f);
        Press(button);
        EXPECT_EQ(State(), next);
    }
}

TEST_P(VarkoFastTest, ALightDashLeavesFastEnoughForTheSpeedBarrierIfTheStickIsForward) {
    for (const float throttle : {0.0f, 1.0f}) {
        SetOff(RingLine(0.6f, false), 30);
        Stick(0, throttle);
        Teleport({0, 0, -5});
        // Two to the side of his path, too far for a plain run to touch, so a hit means the
        // barrier was up.
        const auto target = Dummy::Place({2, 0.5f, 40});
        Press(Y);
        TimeState("LightDash");
        EXPECT_EQ(Attempt().rings, 8);
        EXPECT_NEAR(Player().CurSpeed, throttle > 0 ? 90 : 80, 0.3f);
        RunSeconds(0.5f);
        EXPECT_EQ(target->Hits.empty(), throttle == 0);
    }
}

TEST_P(VarkoFastTest, ALightDashNeedsACurveButNoRunUp) {
    SetOff(RingLine(0.6f, false), 30);
    Teleport({0, 0, -5});
    // A nearer ring that names no existing curve: the press must do nothing instead of starting a
    // dash without a line.
    Spawn(R"({"template": "DefaultPrefabs/Objects/Common/LightDashRing", "position": [0, 1.8, -1],
                                 "components": [{"type": "Ring", "SplineName": "missing"}]})");
    Press(Y);
    EXPECT_EQ(State(), "Ground");

    // The dash joins the line half a unit before its first ring, which is just where he stands.
    SetOff(RingLine(0.3f, false), 30);
    LightDashRun run;
    const float entry = FindComponent<Ring>()->SplineTime - 0.5f / 40;
    Player().SetPosition(Player().LightDashGroundPos(PlayerBase::GetSpline("line")->GetPosition(entry)));
    ASSERT_TRUE(run.Plan(Player(), 10));
    run.Start(Player());
    // The first step has no distance to cover, as he is already at the entry. The second must then
    // carry him on along the line.
    run.Step(Player(), 120);
    run.Step(Player(), 120);
    EXPECT_GT(Feet().z, 3.3f);
}

TEST_P(VarkoFastTest, AHitScattersTheRingsAndMakesHimStumble) {
    SetOff("[]", 80, 25);
    Player().OnHurtEnter(HurtKind::Object);
    EXPECT_EQ(Attempt().rings, 0);
    EXPECT_NEAR(TimeState("Hurt"), 1.5f, Slack);
    EXPECT_NEAR(Player().CurSpeed, 30, 0.5f);

    // The rings are gone by now, so it is the immunity from the first hit that keeps him alive.
    Player().OnHurtEnter(HurtKind::Object);
    EXPECT_FALSE(Player().IsDead);
}

TEST_P(VarkoFastTest, TheBlinkAfterAHitShowsHimInHalfOfThePictures) {
    SetOff("[]", 80, 25);
    Player().OnHurtEnter(HurtKind::Object);
    int shown = 0;
    // Counted in pictures and not in seconds, so 20 of 40 is expected at any frame rate.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        shown += Fast().PlayerRenderers.front()->IsEnabled() ? 1 : 0;
    }
    EXPECT_NEAR(shown, 20, 1);
}

TEST_P(VarkoFastTest, TheSuperFormIsCarriedInAndLastsAsLongAsTheRings) {
    Play(ThinWall(10), {.Character = "varko_fast"});
    Attempt().rings = 3;
    RunFrames(1);
    // The form is handed over as a stored attribute, and the player takes it up in the next call.
    GameManager::Instance()->KeepPlayerAttributes({{.VarName = "GemGeneral", .VarBool = true}});
    Player().SetStoredAttributes();
    const float start = Now();
    RunFrames(1);
    EXPECT_EQ(The<CanvasImage>("Lives/Icon")->Sprite->SpriteName, "SuperVarko");

    ASSERT_TRUE(RunUntilState("Ground"));
    Player().CurSpeed = 80;
    ASSERT_TRUE(RunUntilState("WallSlam"));
    // Neither the crash at 80 nor this hit may take rings. Three rings have to last 3 seconds from
    // the start, and losing them here would end the form too soon.
    Player().OnHurtEnter(HurtKind::Object);
    ASSERT_TRUE(RunUntil([&] { return !Fast().IsSuper; }));
    EXPECT_NEAR(Now() - start, 3, 0.2f);
}

} // namespace
} // namespace game
