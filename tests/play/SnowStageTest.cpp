/*
 * Plays the snow stage in its two sections, the slopes rqf_a_vk and the outpost rqf_b_vk, along
 * named tracks and fixed points. SnowStageRoute holds the whole way to the goal and is registered
 * under the stage's medal, so that other tests can play it too. The fixture built on it gives this
 * stage's tests the same moves, and they begin at either section to check one thing at a time: the
 * furrow in the snow, the avalanche, the camera, a restart or the alarms.
 */
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/effects/snow/SnowDeformation.h"
#include "game/objects/events/EventStation.h"
#include "game/objects/events/GroupHelper.h"
#include "game/objects/hazards/Common_Laser.h"
#include "game/setpieces/snow/PathSnowBall.h"
#include "tests/play/StageRoutes.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

// The same number that StoryTest uses as this stage's entry in the stage list.
constexpr int SnowEntry = 2;

/// Distances along the run.
constexpr float FirstLip = 332, CrevasseLip = 795, RavineLip = 1594;

// OutpostTrack("Catwalk") finds Stages/Snow/Outpost/Catwalk.
Track OutpostTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Snow/Outpost/{}", name)); }

class SnowStageRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Down the slopes on the board, and through the outpost to the goal.
    testing::AssertionResult PlayTheStage() {
        // The outpost can be crossed only once its section is running, so a failed ride or a
        // missing change of section ends the play here with its own message.
        if (testing::AssertionResult rode = RideTheSlopes(); !rode) return rode;
        if (!RunUntilStage("rqf_b_vk")) return testing::AssertionFailure() << "never reached rqf_b_vk";
        return CrossTheOutpost();
    }

    /// Crouches on the way to a lip, and lets go on its ramp.
    void TakeRamp(Pilot& pilot, const Track& run, float lip) {
        // For the lip at 332 the button is held from 302 to 328. The leg before must therefore end
        // 30 short of the lip, and the next may start at the lip, since the jump has been seen by
        // then.
        Hold("Button A");
        pilot.Follow(run, lip - 30, lip - 4);
        Release("Button A");
        pilot.Await("RampJump");
    }

    testing::AssertionResult RideTheSlopes() {
        const Track run = Pilot::TrackAt("Stages/Snow/Slopes/Run");
        Pilot pilot(*this);
        // Every leg starts at the distance where the last one ended, or at the lip after a ramp,
        // so the run is covered without a gap from 0 to its end.
        pilot.Tap("Button X").Follow(run, 0, 50).Follow(run, 50, 95, 3.5f).Follow(run, 95, 145, -3.5f);
        pilot.Follow(run, 145, 195, 3.5f).Follow(run, 195, 245, -3.5f).Follow(run, 245, FirstLip - 30);
        TakeRamp(pilot, run, FirstLip);
        pilot.Follow(run, FirstLip, 400).Follow(run, 400, 460, 4).Follow(run, 460, CrevasseLip - 30);
        TakeRamp(pilot, run, CrevasseLip);
        pilot.Follow(run, CrevasseLip, 1300).Follow(run, 1300, 1360, -4);
        // The avalanche sets off behind the rider at 1320.
        const Ref<PathSnowBall> avalanche = FindComponent<PathSnowBall>();
        pilot.Follow(run, 1360, 1420, 4).Follow(run, 1420, 1480, -4).Follow(run, 1480, RavineLip - 30);
        TakeRamp(pilot, run, RavineLip);
        // Checked only after the ravine, well past 1320. An avalanche that was not found, or is
        // gone by now, fails as well as one that never started.
        if (!avalanche || !avalanche->Triggered) return testing::AssertionFailure() << "the avalanche never set off";
        return pilot.Follow(run, RavineLip, run.Length()).Outcome();
    }

    testing::AssertionResult CrossTheOutpost() {
        Pilot pilot(*this);
        // The coordinates trace the outpost in order: the yard with its fight at z 170, the
        // catwalk, the spring up from height 6 to 34, the cables, a second fight at z 805, and the
        // runway. The last leg ends on the state Result and not at a point, as reaching the goal
        // is what counts.
        pilot.Follow(OutpostTrack("Approach"), 14, 154).RunTo({0, 0, 155}).Fight({0, 0, 170}, 25).RunTo({0, 0, 188});
        pilot.Follow(OutpostTrack("Catwalk"), 0, 398).HomingChain(4, {175, 6, 445}).Land({175, 6, 444});
        pilot.RunTo({186, 7, 468}, 0.8f).RunTo({175, 6, 476}).RunUntilState({175, 6, 494}, "Spring");
        pilot.Land({175, 34, 526}).RunUntilState({175, 34, 550}, "Grinding").Follow(OutpostTrack("Cables"), 0, 368);
        pilot.RunTo({-60, 6, 788}).Fight({-60, 6, 805}, 25).RunTo({-60, 6, 822});
        pilot.Follow(OutpostTrack("Runway"), 0, 155).RunUntilState({-60, 30, 1100}, "Result");
        return pilot.Outcome();
    }
};

using SnowStageTest = RouteTest<SnowStageRoute>;
// Set while the program starts up, before any test runs; the key must equal the medal's name in
// StoryTest, which looks the route up by it.
const bool Registered = RegisterStageRoute<SnowStageRoute>("rqf_vk");

TEST_F(SnowStageTest, TheSlopesCanBeRiddenWithoutAJump) {
    ASSERT_TRUE(BeginIn("rqf_a_vk"));
    const Track run = Pilot::TrackAt("Stages/Snow/Slopes/Run");
    Pilot pilot(*this);
    // The legs pass the lips at 332, 795 and 1594 without TakeRamp, so the button is never held
    // for a jump.
    pilot.Follow(run, 0, 490, -2).Follow(run, 490, 550, 3.5f).Follow(run, 550, 610, -3.5f);
    ASSERT_TRUE(pilot.Follow(run, 610, run.Length()).Outcome());
    EXPECT_TRUE(RunUntilStage("rqf_b_vk"));
}

TEST_F(SnowStageTest, TheBoardCutsAFurrowThroughTheSummitsDeepSnow) {
    RequireGlContext();
    Service<Screen>().Window = {320, 180};
    // Set before the stage begins, so that the frames of the ride are drawn as well; the texture
    // read below is a product of rendering.
    TheWorld->Draw = [] {
        RenderTexture output(Service<Screen>().Window, TargetFormat::Color);
        DrawCameras(output);
    };
    ASSERT_TRUE(BeginIn("rqf_a_vk"));
    const Track run = Pilot::TrackAt("Stages/Snow/Slopes/Run");
    Pilot pilot(*this);
    ASSERT_TRUE(pilot.Follow(run, 0, 45, 1.5f).Outcome());

    // Pressed texels of the tiles that the board crossed, and of the others.
    int furrow = 0, fresh = 0;
    for (const Ref<SnowRenderTexturePipeline>& snow : FindComponents<SnowRenderTexturePipeline>()) {
        const Image pressed = snow->blurredDepthTexture->ReadPixels();
        for (int y = 0; y < pressed.Size.Height; ++y) {
            for (int x = 0; x < pressed.Size.Width; ++x) {
                const float depth = pressed.At(x, y).r;
                // Texels between 0.05 and 0.5, such as the soft edge of the furrow, count as
                // neither.
                furrow += depth > 0.5f;
                fresh += depth < 0.05f;
            }
        }
    }
    // The board's sole is 0.34 wide: along the 15 of the field, at 0.08 a texel, a furrow of about 4 texels across
    // 190 rows, or 800 in all.
    EXPECT_GT(furrow, 400);
    // Guards against snow that is pressed all over: with 800 pressed texels, more than 12000 must
    // still be fresh.
    EXPECT_GT(fresh, 15 * furrow);
}

TEST_F(SnowStageTest, TheAvalancheSwallowsARiderItOvertakesAndTheSlopeStartsAgain) {
    ASSERT_TRUE(BeginIn("rqf_a_vk"));
    const Track run = Pilot::TrackAt("Stages/Snow/Slopes/Run");
    // 20 short of where the avalanche sets off, so the leg to 1330 passes that point.
    Teleport(run.At(1300).Position);
    ASSERT_TRUE(Pilot(*this).Follow(run, 1300, 1330).Outcome());
    const Ref<PathSnowBall> avalanche = FindComponent<PathSnowBall>();
    ASSERT_TRUE(avalanche->Triggered);
    Teleport(run.At(1282).Position); // fallen behind it
    ASSERT_TRUE(RunUntil([&] { return State() == "SnowBallDeath"; }, 5));
    EXPECT_TRUE(Player().IsDead);
    // The section that starts again has the same name as the one being left, so the name alone
    // can't show the restart. The old avalanche's Ref turning empty does.
    ASSERT_TRUE(RunUntil([&] { return !avalanche; }, 10));
    ASSERT_TRUE(RunUntilStage("rqf_a_vk"));
    // Looked up again, since the Ref above belonged to the scene that was unloaded.
    EXPECT_FALSE(FindComponent<PathSnowBall>()->Triggered);
}

// As the avalanche sets off behind the rider, the camera turns to show it coming, and then goes back behind him.
TEST_F(SnowStageTest, TheCameraShowsTheAvalancheAsItSetsOff) {
    ASSERT_TRUE(BeginIn("rqf_a_vk"));
    const Track run = Pilot::TrackAt("Stages/Snow/Slopes/Run");
    Teleport(run.At(1300).Position);
    const Ref<PathSnowBall> avalanche = FindComponent<PathSnowBall>();
    bool seen = false;
    const auto inView = [&] {
        // A point is in view when it lies in front of the camera, with z above 0, and both its x
        // and y fall between 0 and 1.
        const Vector3 onScreen = TheCamera().Camera->WorldToViewportPoint(avalanche->Model->Position());
        return onScreen.z > 0 && onScreen.x > 0 && onScreen.x < 1 && onScreen.y > 0 && onScreen.y < 1;
    };
    ASSERT_TRUE(Pilot(*this).Follow(run, 1300, 1330).Outcome());
    ASSERT_TRUE(avalanche->Triggered);
    // Rides in 18 short legs and looks after each, as the avalanche need be in view at only one of
    // them.
    for (float from = 1330; from < 1420; from += 5) {
        ASSERT_TRUE(Pilot(*this).Follow(run, from, from + 5).Outcome());
        seen |= inView();
    }
    EXPECT_TRUE(seen) << "never in view";
    // The camera is checked only after 60 more, which leaves it time to turn back.
    ASSERT_TRUE(Pilot(*this).Follow(run, 1420, 1480).Outcome());
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Normal) << "it gave the camera back";
}

TEST_F(SnowStageTest, TheRingsLeadOverTheYardWallAndTheLedgeSavesAFall) {
    ASSERT_TRUE(BeginIn("rqf_b_vk"));
    Pilot pilot(*this);
    // Leaves the usual way at z 146 and comes down at z 226, beyond the yard's fight, hence the
    // catwalk is joined at 30 and not at 0.
    pilot.Follow(OutpostTrack("Approach"), 14, 154).RunThrough({{-8, 0, 146}, {-17, 0, 148}}).LightDash({-17, 3, 166});
    pilot.Land({0, 0, 226}).Follow(OutpostTrack("Catwalk"), 30, 398);
    // Runs off to a height of -4, 10 below the landing, where the spring throws the player back up
    // to it.
    pilot.RunUntilState({175, -4, 424}, "Spring").Land({175, 6, 444});
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_GT(Player().Position().y, 6);
}

TEST_F(SnowStageTest, TheHangarOpensAgainAfterARestart) {
    ASSERT_TRUE(BeginIn("rqf_b_vk"));
    Teleport({-60, 6, 745});
    ASSERT_TRUE(Pilot(*this).RunTo({-60, 6, 760}).Outcome());
    Player().OnDeathEnter(DeathKind::Normal);
    // The camera is asked for first, so that Player() is called only while there is one, as the
    // scene may be between unloading and loading.
    ASSERT_TRUE(RunUntil([&] { return FindComponent<PlayerCamera>() && !Player().IsDead; }, 20));
    ASSERT_TRUE(RunUntilStage("rqf_b_vk"));
    // The restart is at z 754, beyond the 745 where the player was set down, so it comes from a
    // point passed on the leg to 760.
    EXPECT_NEAR(Player().Position().z, 754, 1);
    EXPECT_TRUE(Pilot(*this).RunTo({-60, 6, 780}).Outcome());
}

TEST_F(SnowStageTest, EachAlarmOfTheOutpostWakesWhatStandsAtItsPost) {
    ASSERT_TRUE(BeginIn("rqf_b_vk"));
    const EventStation& raiser = *FindComponent<EventStation>();
    struct Alarm {
        std::string_view Event, Group;
        size_t Members;
    };
    // The searchlight's find comes first: the later alarms start the hints again, which is then no change.
    for (const Alarm& alarm : {Alarm{"caught100", "HintCollisionGroup", 3}, Alarm{"enemy02", "GroupHelper02", 2},
                               Alarm{"enemy04", "GroupHelper08", 2}, Alarm{"enemy05", "GroupHelper04", 1},
                               Alarm{"enemy10", "GroupHelper14", 2}, Alarm{"enemy11", "GroupHelper15", 2},
                               Alarm{"enemy12", "GroupHelper16", 1}}) {
        SCOPED_TRACE(alarm.Event);
        const Ref<GroupHelper> group = The<GroupHelper>(alarm.Group);
        ASSERT_TRUE(group);
        // Without the count, an empty group would pass the loops below with nothing tested.
        ASSERT_EQ(group->Objects.size(), alarm.Members);
        for (const Ref<SceneObject>& member : group->Objects) {
            ASSERT_TRUE(member);
            EXPECT_FALSE(member->IsActiveSelf()) << member->GetName().Text();
        }
        raiser.CallEvent(alarm.Event);
        for (const Ref<SceneObject>& member : group->Objects) EXPECT_TRUE(member->IsActive()) << member->GetName().Text();
    }

    // The armoury's pair keeps its fence lit until both are beaten.
    const Ref<Common_Laser> fence[] = {The<Common_Laser>("common_laser31"), The<Common_Laser>("common_laser32")};
    for (const auto& post : fence) EXPECT_TRUE(post->IsTurnedOn);
    // Destroying an enemy stands for beating it. The fence is looked at after each of the two,
    // since a fence that went out at the first would pass a single check at the end.
    Destroy(FindObject("ArmouryFore"));
    RunFrames(5);
    for (const auto& post : fence) EXPECT_TRUE(post->IsTurnedOn);
    Destroy(FindObject("ArmouryAft"));
    RunFrames(5);
    for (const auto& post : fence) EXPECT_FALSE(post->IsTurnedOn);
}

TEST_F(SnowStageTest, AGoodRunFromTheSplashEarnsRankS) {
    ASSERT_TRUE(Begin(SnowEntry));
    ASSERT_TRUE(PlayTheStage());
    ASSERT_TRUE(ReturnToMenu());
    ExpectFollowersKeptUp(20);
    // Rank counts down from the best: 0 is S.
    EXPECT_EQ(Rank, 0) << TotalScore;
    SaveAndReplay("rqf");
}

} // namespace
} // namespace game
