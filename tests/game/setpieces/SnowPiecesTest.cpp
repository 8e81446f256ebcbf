/*
 * Plays a rolling snow ball, bursting snow balls and a glowing door in small scenes written as
 * JSON, then checks what they expose after simulated time. A test loads its scene first and sets
 * the object off by a direct call, a message or a collision; then it steps frames or seconds until
 * the effect should show. The fixtures' accessors look a component up by name at each call, so
 * they follow a reloaded scene, while a Ref kept from before turns empty once its object is gone.
 * Tests use that to detect both destruction and a stage restart.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/objects/events/EventStation.h"
#include "game/objects/props/BrokenObj.h"
#include "game/setpieces/snow/BrokenSnowBall.h"
#include "game/setpieces/snow/PathSnowBall.h"
#include "game/setpieces/snow/RqfDoor.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

// The spline is straight and starts at z = 0, so a Progress of p belongs at z = 400 * p.
constexpr float TrackLength = 400;

class AvalancheTest : public SetPieceTest {
public:
    /// A ball at the origin that rolls along +z.
    void PlaceBall(float speed, float distance = 6, std::string_view more = "") {
        // Doubled braces come out of Format as single ones. `more` lands behind the ball's closing
        // brace, so further objects must bring their own leading comma. Setting is handed over
        // here, so a test has to change it before this call.
        Play(Format(R"([{}, {{"template": "@PathSnowBall", "name": "Ball", "components": [
                          {{"type": "PathSnowBall", "Path": "Stage/Splines/slope", "Speed": {}, "Distance": {}}}]}} {}])",
                    Curve("slope", Format("[[0, 0, 0], [0, 0, {}]]", TrackLength)), speed, distance, more),
             Setting);
    }

    PathSnowBall& Ball() const { return *The<PathSnowBall>("Ball"); }
};

TEST_F(AvalancheTest, TheBallGrowsAsItRollsAndCrushesWhatLiesInItsWay) {
    Setting.Start = {30, 0, 0};
    // The crate lies at z = 200, half of the 400 units, so the ball has reached it by about the
    // time Progress passes 0.5. The player stands 30 to the side, off the track.
    PlaceBall(100, 6, R"(, {"template": "@PhysicsObj", "name": "Crate", "position": [0, 0, 200]})");
    const Ref<SceneObject> crate = FindObject("Crate");
    EXPECT_FALSE(Ball().Model->IsActiveSelf());
    Ball().Shoot(FindObject("Crate"));
    EXPECT_TRUE(Ball().Model->IsActiveSelf());

    ASSERT_TRUE(RunUntil([&] { return Ball().Progress >= 0.5f; }, 3));
    // RunUntil stops on the first frame at or past 0.5, so the expected size, height and place are
    // worked out from the Progress actually reached.
    const float along = Ball().Progress;
    EXPECT_NEAR(Ball().Model->LocalScale().x, Lerp(PathSnowBall::StartSize, PathSnowBall::EndSize, along), 0.01f);
    EXPECT_NEAR(Ball().Model->LocalPosition().y, Lerp(PathSnowBall::StartHeight, PathSnowBall::EndHeight, along),
                0.02f);
    EXPECT_NEAR(Ball().Position().z, along * TrackLength, 0.5f);
    EXPECT_TRUE(Ball().AvalancheFX->IsActiveSelf());
    EXPECT_FALSE(crate); // crushed, and the crate that it chased was no player: nobody is caught
    EXPECT_TRUE(Ball().TrappedPlayer);

    ASSERT_TRUE(RunUntil([&] { return Ball().Progress >= 1; }, 3));
    // Once Progress is 1 the ball must stay put with its effect off, although time goes on.
    const Vector3 rest = Ball().Position();
    RunSeconds(0.5f);
    EXPECT_THAT(Ball().Position(), IsNear(rest));
    EXPECT_FALSE(Ball().AvalancheFX->IsActiveSelf());
    EXPECT_NEAR(Ball().Model->LocalScale().x, PathSnowBall::EndSize, 0.01f);
    EXPECT_EQ(State(), "Ground");
}

TEST_F(AvalancheTest, ItSwallowsAPlayerItOvertakesAndTheStageStartsAgain) {
    // z = 40 is 0.1 of the track, beyond the early stretch in which the ball catches nobody.
    Setting.Start = {0, 0, 40};
    PlaceBall(60);
    const Ref<PlayerBase> player = Player();
    Ball().Shoot(Player().Object());
    ASSERT_TRUE(RunUntil([&] { return State() == "SnowBallDeath"; }, 3));
    EXPECT_GT(Ball().Progress, PathSnowBall::CatchAfter);
    EXPECT_TRUE(Player().IsDead);
    EXPECT_EQ(Player().Object().Parent(), Ball().PlayerPoint);

    // Checked after each of the 60 frames, since one look at the end would miss a frame in which
    // the player slipped from PlayerPoint or changed state.
    bool alwaysHeld = true;
    for (int step = 0; step < 60; ++step) {
        RunFrames(1);
        alwaysHeld = alwaysHeld && State() == "SnowBallDeath" &&
                     Distance(Player().Position(), Ball().PlayerPoint->Position()) < 0.01f;
    }
    EXPECT_TRUE(alwaysHeld);
    EXPECT_TRUE(RunUntil([&] { return !player; }, 4)); // the section loads again
    // The camera is tested first, so that Player() is only asked once the reloaded stage has its
    // player side up again.
    ASSERT_TRUE(RunUntil([&] { return FindComponent<PlayerCamera>() && !Player().IsDead; }, 3));
    EXPECT_FALSE(The<PathSnowBall>()->Triggered);
}

TEST_F(AvalancheTest, NobodyIsCaughtEarlyOrTwiceAndTheDeadAreLeftAlone) {
    Setting.Start = {0, 0, 2};
    PlaceBall(40, 6);
    Ball().Shoot(Player().Object());
    // At speed 40 this makes 12 of 400 units, or 3 %, which is already beyond the player at z = 2.
    RunSeconds(0.3f); // within the first 4 % the ball passes over the player
    EXPECT_EQ(State(), "Ground");
    ASSERT_TRUE(RunUntil([&] { return Ball().TrappedPlayer; }, 2));
    EXPECT_EQ(State(), "SnowBallDeath"); // behind the ball counts too

    PlaceBall(40, 6);
    Player().OnDeathEnter(DeathKind::Normal);
    // The state is kept rather than spelled out: the ball may still set TrappedPlayer, but must
    // leave a dying player in whatever state he was.
    const Name dying = State();
    Ball().Shoot(Player().Object());
    ASSERT_TRUE(RunUntil([&] { return Ball().TrappedPlayer; }, 2));
    EXPECT_EQ(State(), dying);
}

TEST_F(AvalancheTest, ABallWithoutTrackOrTargetSkipsWhatItCannotDo) {
    Play(R"([{"template": "@PathSnowBall", "name": "Ball", "position": [5, 0, 50],
              "components": [{"type": "PathSnowBall", "Path": "nowhere", "Speed": 30, "Distance": 6}]}])");
    Ball().Shoot(nullptr);
    RunSeconds(0.5f);
    EXPECT_THAT(Ball().Position(), IsNear({5, 0, 50}));

    // With a track but no target the ball still rolls, about 60 of 400 units or 0.15 in a second,
    // and catches nobody.
    PlaceBall(60);
    Ball().Shoot(nullptr);
    RunSeconds(1);
    EXPECT_GT(Ball().Progress, 0.1f);
    EXPECT_FALSE(Ball().TrappedPlayer);
    EXPECT_TRUE(TakeErrors().empty());
}

class SnowBallTest : public SetPieceTest {};

TEST_F(SnowBallTest, TwoBallsThatMeetBothBurstOnceIntoPiecesOfTheirSize) {
    // Rate 0 keeps the balls at their given scales of 2 and 1, so the sizes of the pieces can be
    // predicted. They start 8 apart and close at 12 units a second.
    Play(R"([{"template": "@BrokenSnowBall", "name": "A", "position": [-4, 1.3, 20], "scale": 2,
              "components": [{"type": "RigidBody", "Velocity": [6, 0, 0]}, {"type": "BrokenSnowBall", "Rate": 0}]},
             {"template": "@BrokenSnowBall", "name": "B", "position": [4, 1.3, 20],
              "components": [{"type": "RigidBody", "Velocity": [-6, 0, 0]}, {"type": "BrokenSnowBall", "Rate": 0}]}])");
    const Ref<SceneObject> a = FindObject("A"), b = FindObject("B");
    ASSERT_TRUE(RunUntil([&] { return !a && !b; }, 3));
    const auto pieces = FindComponents<BrokenObj>();
    ASSERT_EQ(pieces.size(), 2u);
    std::vector<float> scales{pieces[0]->Object().LocalScale().x, pieces[1]->Object().LocalScale().x};
    // Sorted so that the check does not depend on which piece the search returns first. A piece
    // gets 0.565 of its ball's scale: 0.565 for 1 and 1.13 for 2.
    std::ranges::sort(scales);
    EXPECT_NEAR(scales[0], 0.565f, 0.001f);
    EXPECT_NEAR(scales[1], 1.13f, 0.001f);
}

TEST_F(SnowBallTest, ABallGrowsOnSnowUpToItsLimit) {
    // Returns how much the scale changed in 2 s. The box is 1 high and centred at y = -0.5, so the
    // snow's surface is y = 0. The start height grows with the scale, 1.31 for 1 and 4.235 for
    // 3.25, to set a ball of either size down just above it.
    const auto growth = [&](float rate, float scale) {
        Play(Format(R"([{{"name": "Field", "layer": "PlayerCollision", "tag": "Snow", "position": [0, -0.5, 100],
                          "components": [{{"type": "BoxCollider", "Size": [60, 1, 400]}}]}},
                        {{"template": "@BrokenSnowBall", "name": "Ball", "position": [20, {}, 0], "scale": {},
                          "components": [{{"type": "RigidBody", "Velocity": [0, 0, 8]}}, {{"type": "BrokenSnowBall", "Rate": {}}}]}}])",
                    1.3f * scale + 0.01f, scale, rate));
        RunSeconds(2);
        return The<BrokenSnowBall>()->Object().LocalScale().x - scale;
    };
    EXPECT_GT(growth(1, 1), 0.05f);
    EXPECT_FLOAT_EQ(growth(0, 1), 0);
    EXPECT_FLOAT_EQ(growth(1, 3.25f), 0);
}

class GlowDoorTest : public SetPieceTest {
public:
    void PlaceDoor() { Play(R"([{"template": "@RqfDoor", "name": "Door", "position": [0, 0, 30]}])"); }
    RqfDoor& Door() const { return *The<RqfDoor>("Door"); }
    Color Glow() const { return Door().ObjRenderer->Properties(RqfDoor::GlowSlot).GetColor("_Color"); }
};

TEST_F(GlowDoorTest, ItOpensAndClosesOnEventsAndShowsItInColour) {
    PlaceDoor();
    RunFrames(1);
    EXPECT_EQ(Glow(), Door().GlowClosedColor);
    Door().GateClose(); // never opened: nothing
    EXPECT_FALSE(Door().Closed);

    Door().Object().Send("OnEventSignal");
    RunFrames(1);
    EXPECT_TRUE(Door().Opened);
    EXPECT_TRUE(Door().FX->IsActiveSelf());
    // Evaluated with the door's own StartTime, so the check holds at whatever moment the frame
    // ends.
    EXPECT_EQ(Glow(), Door().GlowOpenColor.Evaluate(Since(Door().StartTime)));
    RunSeconds(1);
    EXPECT_EQ(Glow(), Door().GlowOpenColor.Evaluate(Since(Door().StartTime)));
    EXPECT_EQ(Door().PointLight[0]->Color, Glow());
    EXPECT_EQ(Door().Animator->CurrentState(), "Open");

    const float firstOpening = Door().StartTime;
    Door().GateOpen(); // again: the gradient starts over
    EXPECT_GT(Door().StartTime, firstOpening - 0.001f);
    EXPECT_FLOAT_EQ(Door().StartTime, Now());

    Door().GateClose();
    RunSeconds(1);
    EXPECT_TRUE(Door().Closed);
    EXPECT_EQ(Glow(), Door().GlowClosedColor);
    EXPECT_EQ(Door().Animator->CurrentState(), "Sealed");
    Door().GateOpen(); // closed for good
    RunFrames(1);
    EXPECT_EQ(Glow(), Door().GlowClosedColor);
}

TEST_F(GlowDoorTest, TheOutpostsEventsOpenAndCloseItsDoors) {
    Play(
        R"([{"template": "@EventBox", "name": "Raiser", "position": [0, 0, -50], "components": [{"type": "EventBox", "OnIntersect": "x"}]},
             {"template": "@RqfDoor", "name": "rqf_door03", "position": [0, 0, 30]},
             {"template": "@RqfDoor", "name": "rqf_door02", "position": [20, 0, 30]}])",
        {.Scene = "rqf_b_vk"});
    // The raiser stands well behind the player's start, so the events come from the calls below
    // and not from someone walking into its box.
    const EventStation& raiser = *The<EventStation>("Raiser");
    raiser.CallEvent("door01");
    raiser.CallEvent("door101");
    EXPECT_TRUE(The<RqfDoor>("rqf_door03")->Opened);
    EXPECT_TRUE(The<RqfDoor>("rqf_door02")->Opened);
    // The name behind the slash picks the door, so its neighbour stays open.
    raiser.CallEvent("door_close/rqf_door03");
    EXPECT_TRUE(The<RqfDoor>("rqf_door03")->Closed);
    EXPECT_FALSE(The<RqfDoor>("rqf_door02")->Closed);
}

TEST_F(GlowDoorTest, ItsLeavesLetThePlayerThroughOnlyWhileOpen) {
    PlaceDoor();
    // The stick stays pushed through the whole test: the leaves first hold the player back at z =
    // 30, and he walks on without new input once they open.
    Stick(0, 1);
    RunSeconds(2.5f);
    EXPECT_LT(Player().Position().z, 30);
    Door().GateOpen();
    RunSeconds(2);
    EXPECT_GT(Player().Position().z, 40);
}

} // namespace
} // namespace game
