/*
 * Plays short scenes with two characters, umbrek and veska, and checks the states, speeds,
 * counters and spawned objects that follow from the buttons pressed. A test lays out its scene
 * with Play, feeds input through Hold, Press, Release and Stick, lets simulated time pass with the
 * Run calls, and then reads the player back. Play has to come first, since Um() and Vs() cast
 * whichever player the scene has now. Several tests call Play again midway to get a fresh scene.
 * The last test also plays quellis and ironel, to check the names in the trace.
 */
#include "game/characters/rival/umbrek/ChaosAttacks.h"
#include "game/characters/rival/umbrek/Umbrek.h"
#include "game/characters/rival/veska/Bomb.h"
#include "game/characters/rival/veska/Veska.h"
#include "game/enemies/Enemy.h"
#include "game/objects/props/BrokenObj.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Trace.h"
#include "game/player/Harm.h"
#include "tests/game/characters/ControllerTest.h"

// Umbrek and Veska on the shared template, with their own moves.

namespace game {
namespace {

class RivalsTest : public ControllerTest {
public:
    // Looked up at the call rather than stored, because a later Play may bring in another
    // character; the type must match the one last played.
    Umbrek& Um() const { return PlayerAs<Umbrek>(); }
    Veska& Vs() const { return PlayerAs<Veska>(); }

    /// Holds A until the jump has risen, so that a press in the air is a fresh one.
    void HopAndRelease() {
        Hold(A);
        RunSeconds(0.2f);
        Release(A);
        // Lets the game see A released before the caller presses its next button.
        RunSeconds(0.05f);
    }
};
INSTANTIATE_TEST_SUITE_P(, RivalsTest, EveryFrameRate);

TEST_P(RivalsTest, BothRunBrakeJumpFallGetHurtAndDieThroughTheTemplate) {
    for (const char* character : {"umbrek", "veska"}) {
        SCOPED_TRACE(character);
        // The strip is the whole floor here, as HasFloor is off, so running past its end is a real
        // fall.
        Play(FloorStrip(60), {.Character = character, .HasFloor = false});
        EXPECT_EQ(Player().PlayerName, character);
        // A fatal ASSERT inside a helper returns from the helper alone; this wrapper makes it end
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(RunAndBrake(Player().TopSpeed - 0.5f));
        JumpAndLand();

        Teleport({0, 0, 28});
        Stick(0, 1);
        ASSERT_TRUE(RunUntilState("Air", 2));
        RunSeconds(0.2f);
        EXPECT_LT(Velocity().y, -3) << "falls off the end";
        // The stick is centred before the move back, or the player would run on while landing at
        // the origin.
        Stick(0, 0);
        Teleport({0, 0, 0});
        ASSERT_TRUE(RunUntilState("Ground", 1));

        LosesRingsAndGetsUp(25);
        // The hit just before this one leaves the player immune for a while, so a second one must
        // change no state.
        Player().OnHurtEnter(HurtKind::Enemy);
        EXPECT_EQ(State(), "Ground") << "still immune";
        // Comes last because it kills the player; the next round of the loop starts from a new
        // Play.
        DiesOfAHitWithoutRings();
    }
}

TEST_P(RivalsTest, EachKnowsItsOwnStateNamesAndIgnoresTheRest) {
    Play("[]", {.Character = "umbrek"});
    EXPECT_TRUE(Player().Is(PlayerBase::Prefab::umbrek));
    // SetMachineState takes names that begin with State, while SetState below takes the plain name
    // that State() reports.
    Player().SetMachineState("StateSpinDashUncurl");
    EXPECT_EQ(State(), "SpinDash");
    // The spin dash test reads -1 while the dash is being charged, so 1 shows that this name
    // enters the move past its charge.
    EXPECT_EQ(Um().AttackLevel(), 1);
    Player().SetState("ChainJump");
    EXPECT_EQ(State(), "SpinDash");

    Play("[]", {.Character = "veska"});
    EXPECT_TRUE(Player().Is(PlayerBase::Prefab::veska));
    Player().SetMachineState("StateSpinDashUncurl");
    Player().SetMachineState("StateLand");
    // Read after both calls, so it is the pair together that must leave veska on the ground.
    EXPECT_EQ(State(), "Ground");
    Player().SetState("Climb");
    EXPECT_EQ(State(), "Climb");
    // ChaosBlast is a state of umbrek, as the boost test shows, so veska must stay in Climb.
    Player().SetState("ChaosBlast");
    EXPECT_EQ(State(), "Climb");
}

// ---- Umbrek

TEST_P(RivalsTest, ASpinDashFromRestIsNotCutShortBeforeItsFirstRoll) {
    Play("[]", {.Character = "umbrek"});
    Hold(X);
    // One frame is enough for the held button to start the charge.
    RunFrames(1);
    ASSERT_EQ(State(), "SpinDash");
    EXPECT_EQ(Um().AttackLevel(), -1) << "charging";
    RunSeconds(1);
    Release(X);
    // The dash starts from rest, so a roll that ended whenever the speed was low would be over
    // before it began. After 0.3 seconds the state must still be SpinDash, with a forward speed
    // above 30.
    RunSeconds(0.3f);
    EXPECT_EQ(State(), "SpinDash");
    EXPECT_TRUE(Um().IsRollingSpinDash());
    EXPECT_GT(Velocity().z, 30);
    // A second press during the roll ends it at once.
    Press(X);
    EXPECT_EQ(State(), "Ground");
}

TEST_P(RivalsTest, ALightDashFollowsStraightAndCurvedLines) {
    for (const bool isCurved : {false, true}) {
        SCOPED_TRACE(isCurved ? "curved" : "straight");
        // The rings stand at z 3, 5, 7 and 9, all on the straight first piece, which is 10 long.
        // The bend after it turns 90 degrees over 12.6, a radius of about 8, so a sideways
        // distance above 4 is reached only by following the curve well beyond the last ring.
        const std::string curved = R"([
            {"name": "Stage", "children": [{"name": "Splines", "children": [{"name": "line", "components": [
                {"type": "BezierCurve", "Track": {"start": [0, 2, 0], "pieces": [{"length": 10}, {"length": 12.6, "turn": 90}]}}]}]}]},
            {"template": "@LightDashRing", "position": [0, 2, 3], "row": {"count": 4, "step": [0, 0, 2]},
             "components": [{"type": "Ring", "SplineName": "line"}]}])";
        Play(isCurved ? curved : RingLine(2, false), {.Character = "umbrek"});
        Press(Y);
        ASSERT_EQ(State(), "LightDash");
        TimeState("LightDash");
        // At least 4, as the two scenes differ: the curved one has a row of 4 rings, while
        // RingLine gives 8 in the next test.
        EXPECT_GE(Attempt().rings, 4);
        if (isCurved) {
            EXPECT_GT(Abs(Feet().x), 4) << "along the bend";
        } else {
            // Forward, the dash runs on to the curve's end rather than stopping past the last ring.
            EXPECT_GT(Feet().z, 38);
        }
    }
}

TEST_P(RivalsTest, ALightDashThatStartsOnItsLineArrivesAtOnce) {
    Play(RingLine(0.25f, false), {.Character = "umbrek"});
    // Puts the player where the dash joins the line, so that the way to the line has next to no
    // length. A direction got by dividing by that length would not be finite.
    Teleport({0, 0, 2.5f});
    Press(Y);
    ASSERT_EQ(State(), "LightDash");
    // Two frames take the dash through its arrival on the line, where a bad division would show up
    // in the position.
    RunFrames(2);
    const Vector3 place = Player().Position();
    EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z));
    TimeState("LightDash");
    EXPECT_EQ(Attempt().rings, 8);
}

TEST_P(RivalsTest, HomingChainsAcrossARowOfGunnersThroughTheCombo) {
    // The row puts the gunners at z 9, 15 and 21, turned to face the player and fixed in place, so
    // that a hop can reach the next one from where the last one fell.
    Play(R"([{"template": "DefaultPrefabs/Enemies/eGunner", "name": "Gunner", "position": [0, 0, 9], "rotation": [0, 180, 0],
              "components": [{"type": "eGunner", "IsFixed": true}], "row": {"count": 3, "step": [0, 0, 6]}}])",
         {.Character = "umbrek"});
    RunFrames(2);
    const int gunners = FindComponents<Enemy>().Count();
    ASSERT_EQ(gunners, 3);
    JumpUp();
    for (int hop = 0; hop < 3; ++hop) {
        SCOPED_TRACE(hop);
        // A press without a target would not home in, so a missing target ends the test here
        // instead of as a puzzling state later on.
        ASSERT_TRUE(Player().HomingTarget);
        Press(A);
        // Arriving at the gunner turns the homing move into the first blow of the combo.
        ASSERT_TRUE(RunUntilState("ChaosAttack", 1)) << State().Text();
        EXPECT_EQ(Um().AttackLevel(), 1);
        // The combo finishes what the homing hit began.
        for (int blow = 0; blow < 3 && State() == "ChaosAttack"; ++blow) {
            Press(A);
            RunSeconds(0.22f);
        }
        ASSERT_TRUE(RunUntilState("AfterHoming", 1)) << State().Text();
        // A moment in the air for the search to settle on the next gunner before the loop asks for
        // HomingTarget again.
        RunSeconds(0.05f);
    }
    // Gives the last gunner time to leave the scene before the enemies are looked for.
    RunFrames(2);
    EXPECT_TRUE(FindComponents<Enemy>().empty());
}

TEST_P(RivalsTest, AComboHasFiveBlowsAndBLeavesIt) {
    Play("[]", {.Character = "umbrek"});
    const auto target = Dummy::Place({0, 2, 9});
    JumpUp();
    Press(A);
    ASSERT_TRUE(RunUntilState("ChaosAttack", 1));
    // Six presses against five blows: the sixth must not raise AttackCount.
    for (int blow = 1; blow <= 6; ++blow) {
        Press(A);
        RunSeconds(0.25f);
    }
    EXPECT_EQ(Um().AttackCount, 5);
    EXPECT_TRUE(RunUntilState("AfterHoming", 1));

    ASSERT_TRUE(RunUntilState("Ground", 2));
    // The first combo has carried the player away from the start, so the dummy is set up again 9
    // ahead of where he landed.
    target->Object().SetPosition(Player().Position() + Vector3{0, 1.75f, 9});
    JumpUp();
    Press(A);
    ASSERT_TRUE(RunUntilState("ChaosAttack", 1));
    // No wait follows the press, as B must leave the combo at once and not after the current blow.
    Press(B);
    EXPECT_EQ(State(), "AfterHoming");
}

TEST_P(RivalsTest, AThrownSpearStunsHeldItHurtsAndALanceCosts) {
    // Kind 0 is a tap, kind 1 a held throw, and kind 2 a held throw while boosted at level 2,
    // which makes it a lance.
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        Play("[]", {.Character = "umbrek"});
        const auto target = Dummy::Place({0, 1.5f, 9});
        if (kind == 2) {
            // The boost is set through its fields, which spares playing up to level 2. The gauge
            // must be above zero, because an empty one ends the boost.
            Um().EnableChaosBoost = true;
            Um().ChaosBoostLevel = 2;
            Gauge() = 50;
        }
        HopAndRelease();
        Hold(X);
        RunFrames(1);
        ASSERT_EQ(State(), "ChaosSpear");
        // A hold of 0.15 seconds counts as a plain throw, and one of 1.05 seconds as a full
        // charge.
        RunSeconds(kind == 0 ? 0.15f : 1.05f);
        Release(X);
        // The spear is not there at the release itself but soon after. Waiting for it to appear
        // first matters, since the next check would otherwise pass before anything was thrown.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindComponent<ChaosSpear>()); }, 0.2f));
        EXPECT_TRUE(RunUntil([&] { return !FindComponent<ChaosSpear>(); }, 2.5f));
        // The number of the kind is also the number of hits expected: a stun is not recorded as
        // one, the held spear gives one, and the lance adds its burst for two.
        EXPECT_EQ(target->Hits.Count(), kind) << "a plain spear only stuns; a full lance also bursts";
        if (kind == 2) {
            // From 50, the lance takes 10 and the boost burns about 4.5 during the hop, the hold
            // and the flight, which leaves 35.5.
            EXPECT_NEAR(Gauge(), 50 - 10 - 3 * 1.5f, 1.5f) << "a lance held a second costs 10, and the boost burns";
        }
    }
}

TEST_P(RivalsTest, TheBoostNeedsAFullGaugeRisesByPickupsAndEndsInABlast) {
    Play("[]", {.Character = "umbrek"});
    Gauge() = 50;
    RunSeconds(1);
    EXPECT_EQ(Gauge(), 50) << "standing still neither burns nor refills it";
    // Half a point short of full must not be rounded up to full.
    Gauge() = 99.5f;
    Press(Trigger);
    EXPECT_EQ(State(), "Ground") << "only a full gauge starts it";

    Gauge() = 100;
    Press(Trigger);
    ASSERT_EQ(State(), "ChaosBoost");
    // The boost comes on during the ChaosBoost state and not with the press, hence the short run
    // before the flag and the level are read.
    RunSeconds(0.4f);
    EXPECT_TRUE(Um().EnableChaosBoost);
    EXPECT_EQ(Um().ChaosBoostLevel, 1);
    ASSERT_TRUE(RunUntilState("Ground", 2));
    // Taken after the return to Ground, so that the second measured is one of plain burning
    // without the opening move.
    const float before = Gauge();
    RunSeconds(1);
    EXPECT_NEAR(before - Gauge(), 2, 0.2f) << "level 1 burns 2 a second";

    // Three pickups ripen a level; the trigger takes it, and the boost goes on at that level.
    for (const int level : {2, 3}) {
        for (int pickup = 0; pickup < 3; ++pickup) Player().HUD->AddChaosDriveEnergy(false);
        Press(Trigger);
        EXPECT_EQ(Um().ChaosBoostLevel, level);
        // Going up a level during a boost plays no move of its own, unlike the start from a full
        // gauge.
        EXPECT_EQ(State(), "Ground");
        // The level is read again half a second later, to show that it is kept and not just set
        // for a frame.
        RunSeconds(0.5f);
        EXPECT_EQ(Um().ChaosBoostLevel, level);
    }
    EXPECT_GE(Player().HUD->ChaosMaturityDisplay, 0);

    // A gauge of 60 could not start a boost, but at level 3 the trigger means the blast, which
    // needs no full gauge.
    Gauge() = 60;
    Press(Trigger);
    ASSERT_EQ(State(), "ChaosBlast");
    const float atStart = Gauge();
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(FindComponent<ChaosBlast>()); }, 2.6f));
    // The wait may last up to 2.6 seconds. Even at the 2 a second of level 1 a running burn could
    // take about 5 more, well outside the tolerance of 1.
    EXPECT_NEAR(atStart - Gauge(), 20, 1) << "the blast costs 20, and nothing burns meanwhile";
    ASSERT_TRUE(RunUntilState("Ground", 2.5f));
    EXPECT_EQ(Um().ChaosBoostLevel, 3);

    // A set piece's death leaves the boost alone; an empty gauge ends it.
    Player().OnDeathEnter(100);
    Player().SetState("TornadoDeath");
    RunFrames(2);
    EXPECT_TRUE(Um().EnableChaosBoost);
    // The level has to fall back to 0 along with the flag, so that a later boost starts from the
    // bottom.
    Gauge() = 0;
    RunFrames(2);
    EXPECT_FALSE(Um().EnableChaosBoost);
    EXPECT_EQ(Um().ChaosBoostLevel, 0);
}

TEST_P(RivalsTest, UmbreksLowMovesLeadOnAsHisButtonsSay) {
    // From standing, a kick ends in a get-up, from which B starts a tornado that returns when no press queues more.
    Play("[]", {.Character = "umbrek"});
    // The next test presses B straight after Play and gets a tornado. The wait and the slight
    // nudge of the stick here are what make the same button a kick.
    RunSeconds(0.2f);
    Stick(0, 0.1f);
    RunFrames(3);
    Stick(0, 0);
    Press(B);
    ASSERT_EQ(State(), "Kick");
    EXPECT_NEAR(TimeState("Kick"), 0.6f, Slack);
    ASSERT_EQ(State(), "GetUpA");
    // Pressed during the get-up, so the tornado follows without a return to Ground in between.
    Press(B);
    ASSERT_EQ(State(), "Tornado");
    // The press that starts it is seen again by the tornado in the same frame, and queues its second stage.
    EXPECT_EQ(Um().TornadoCount, 1);
    // Two stages of 0.35 seconds, the second one queued by the opening press; with a single stage
    // the state would end after 0.35.
    EXPECT_NEAR(TimeState("Tornado"), 0.35f + 0.35f, Slack);
    ASSERT_EQ(State(), "TornadoReturn");
    EXPECT_NEAR(TimeState("TornadoReturn"), 0.65f, Slack);
    EXPECT_EQ(State(), "Ground");

    // Running, a kick leads to a trick jump, and from it a second press to a jump dash.
    RunUpTo(15);
    Press(B);
    ASSERT_EQ(State(), "Kick");
    // A has to come while the kick is still going, as that is what makes the jump a TrickJump.
    Press(A);
    ASSERT_EQ(State(), "TrickJump");
    RunSeconds(0.3f);
    Press(A);
    EXPECT_EQ(State(), "JumpDash");
    EXPECT_TRUE(RunUntilState("Ground", 3));

    // Braking at a drop, he teeters, and A jumps only after a second and a half.
    Play(R"([{"layer": "PlayerCollision", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "Size": [20, 1, 20]}]}])",
         {.Character = "umbrek", .HasFloor = false});
    RunUpTo(9);
    // The box is 20 deep and centred on the origin, so its edge lies at z 10 and leaves 0.55 to
    // stop in. The run-up before this gives him the speed to brake from.
    Teleport({0, 0, 9.45f});
    Stick(0, -1);
    ASSERT_TRUE(RunUntilState("EdgeDanger", 1));
    // Centred so that the press of A is tested by itself, with no stick that could lead him off
    // the edge.
    Stick(0, 0);
    Press(A);
    EXPECT_EQ(State(), "EdgeDanger");
    RunSeconds(1.5f);
    Press(A);
    EXPECT_EQ(State(), "Jump");
}

TEST_P(RivalsTest, TheTornadoGrowsWithEachPressAndBreaksCrates) {
    // The crate stands 2.4 ahead, inside the radius of 3 that the full tornado reaches.
    Play(R"([{"template": "@PhysicsObj", "position": [0, 0, 2.4]}])", {.Character = "umbrek"});
    Press(B);
    ASSERT_EQ(State(), "Tornado");
    Press(B);
    // Longer than the first stage of 0.35 seconds, so that the next press falls into the second
    // stage and queues the third.
    RunSeconds(0.4f);
    Press(B);
    RunFrames(2);
    EXPECT_EQ(Um().TornadoRadius, 3);
    EXPECT_TRUE(RunUntilState("Ground", 3));
    // A BrokenObj in the scene is the sign that the crate has burst.
    EXPECT_TRUE(The<BrokenObj>());
}

TEST_P(RivalsTest, UmbrekRunsRoundTheProvingGroundsLoop) {
    Play(R"([{"template": "Stages/Test/Loop", "position": [0, 0, 40]}])", {.Character = "umbrek"});
    RunUpTo(22.5f);
    float peak = 0;
    // The height is sampled along the way because the loop ends low again. Besides passing z 115,
    // leaving both Ground and Path stops the run, so a fall off the track fails soon and not at
    // the time limit.
    EXPECT_TRUE(RunUntil([&] {
        peak = Max(peak, Feet().y);
        return Feet().z > 115 || !State().IsAnyOf("Ground", "Path");
    }));
    EXPECT_GT(Feet().z, 115) << std::string(State().Text());
    EXPECT_GT(peak, 15) << "over the top of the loop";
}

// ---- Veska

TEST_P(RivalsTest, AGlideHoldsItsSpeedAndSinksSlowly) {
    Play("[]", {.Character = "veska"});
    // The helper leaves the player gliding with A held; the release further down is what ends the
    // glide.
    ASSERT_NO_FATAL_FAILURE(GlideFromHighUp());
    RunSeconds(0.1f);
    EXPECT_NEAR(Player().CurSpeed, 10, 1) << "raised to the least speed";
    EXPECT_LE(Player().Velocity().y, 0) << "the rise is cut";
    Stick(0, 1);
    RunSeconds(1.5f);
    // The stick brings the speed from about 10 up to 17 within 1.5 seconds, while the sinking
    // stays near 2 a second.
    EXPECT_NEAR(Player().CurSpeed, 17, 0.5f);
    EXPECT_NEAR(Player().Velocity().y, -2, 0.5f);
    Release(A);
    RunSeconds(0.05f);
    EXPECT_EQ(State(), "Air");
}

TEST_P(RivalsTest, ClimbsAWallAndOverItsTop) {
    Play(ClimbableWall(4), {.Character = "veska"});
    Stick(0, 1);
    // The jump starts close to the wall, so that the player meets its face while still in the air.
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 4.5f; }));
    Hold(A);
    RunSeconds(0.3f);
    Release(A);
    ASSERT_TRUE(RunUntilState("Climb", 2));
    RunSeconds(0.2f);
    // With the stick still forward, the climb goes up at 7 a second, and a wall of 4 is soon
    // behind.
    EXPECT_NEAR(Velocity().y, 7, 0.5f);
    ASSERT_TRUE(RunUntilState("ClimbUp", 2));
    ASSERT_TRUE(RunUntilState("Ground", 2));
    // Standing at the height of the wall and beyond z 6 means on its top, not back down at its
    // foot.
    EXPECT_NEAR(Feet().y, 4, 0.1f);
    EXPECT_GT(Feet().z, 6);
}

TEST_P(RivalsTest, EachBombIsThrownAndGoesOffWhereItShould) {
    // A plain bomb from the ground, into an enemy's hit volume and a crate.
    Play(R"([{"template": "@PhysicsObj", "position": [0.6, 0, 5]}])", {.Character = "veska"});
    // The dummy and the crate stand side by side at z 5, a unit apart, so that one blast has to
    // reach both.
    const auto enemy = Dummy::Place({-0.4f, 0.5f, 5}, "EnemyTrigger");
    Press(X);
    ASSERT_EQ(State(), "Bomb");
    EXPECT_TRUE(Vs().ThrowItem.IsHeld());
    // The two parts add up to 0.7 seconds for the whole throw.
    EXPECT_NEAR(TimeState("Bomb"), 0.425f + 0.275f, Slack);
    EXPECT_TRUE(RunUntil([&] { return FindComponents<Bomb>().empty(); }, 3.2f));
    EXPECT_EQ(enemy->Hits.Count(), 1);
    EXPECT_TRUE(The<BrokenObj>());

    // Five from a hover, and a cracker from the jump that stuns and harms nothing.
    Play("[]", {.Character = "veska"});
    const auto bystander = Dummy::Place({0, 0.5f, 2}, "EnemyTrigger");
    HopAndRelease();
    Hold(B);
    RunSeconds(0.35f);
    ASSERT_EQ(State(), "BombScatter");
    Release(B);
    // Keeps the largest number of bombs seen at one time, as the count at the end says nothing
    // about how many were out together.
    int most = 0;
    EXPECT_TRUE(RunUntil([&] {
        most = Max(most, FindComponents<Bomb>().Count());
        return State() == "Air";
    }, 2));
    EXPECT_EQ(Vs().BombCount, 5);
    // One fewer than were thrown, since a bomb may go off before the last one leaves the hand.
    EXPECT_GE(most, 4);

    ASSERT_TRUE(RunUntilState("Ground"));
    // The scatter may have hit the bystander, and those hits must not be taken for the work of the
    // cracker.
    bystander->Hits.clear();
    HopAndRelease();
    Press(Y);
    EXPECT_TRUE(RunUntil([&] { return FindComponents<Bomb>().empty(); }, 3.2f));
    EXPECT_TRUE(bystander->Hits.empty()) << "a cracker only stuns";
}

TEST_P(RivalsTest, AHeldBSnipesOverTheShoulderAndATapStillWaitsForTheAim) {
    Play("[]", {.Character = "veska"});
    RunSeconds(0.3f);
    Hold(B);
    RunSeconds(0.35f);
    ASSERT_EQ(State(), "BombSnipe");
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
    EXPECT_TRUE(Vs().ThrowItem.IsHeld());
    // B has been down for 0.35 seconds, less than the aim needs, so the throw must wait although
    // the button is up.
    Release(B);
    RunSeconds(0.05f);
    EXPECT_TRUE(Vs().ThrowItem.IsHeld()) << "half a second of aim first";
    // The bomb leaves the hand at the change to state 1, and it is looked up right away while it
    // exists.
    ASSERT_TRUE(RunUntil([&] { return Vs().BombSnipeState == 1; }, 0.6f));
    const auto bomb = FindComponent<Bomb>();
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->IsEnabled());
    ASSERT_TRUE(RunUntilState("Ground", 0.5f));
    EXPECT_NE(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
    // A short flight first, so that the speed read is that of the thrown bomb.
    RunSeconds(0.1f);
    EXPECT_GT(Length(bomb->GetComponent<RigidBody>()->Velocity()), 15) << "half a full throw";
}

TEST_P(RivalsTest, BothGrindTheProvingGroundsRailToItsEnd) {
    for (const char* character : {"umbrek", "veska"}) {
        SCOPED_TRACE(character);
        ASSERT_NO_FATAL_FAILURE(GrindsTheRailToItsEnd(character));
    }
}

TEST_P(RivalsTest, AHeartBombIsSetOnTheWallAndGoesOffInThreeSeconds) {
    // Twice as high as the wall of the climbing test, which leaves room to hang on it without
    // reaching the top.
    Play(ClimbableWall(8), {.Character = "veska"});
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 4.5f; }));
    Press(A);
    ASSERT_TRUE(RunUntilState("Climb", 2));
    // Without the stick the player stays at one height while the bomb is set.
    Stick(0, 0);
    Press(X);
    EXPECT_TRUE(Vs().SetBomb);
    RunSeconds(0.7f);
    const auto bombs = FindComponents<Bomb>();
    ASSERT_EQ(bombs.Count(), 1);
    EXPECT_EQ(bombs[0]->BombType, Bomb::Type::Heart);
    EXPECT_TRUE(bombs[0]->IsEnabled());
    EXPECT_EQ(State(), "Climb");
    // The place is noted and compared a second later: the bomb must stick to the wall and not fall
    // or follow the player. Its fuse of three seconds keeps it alive for that second.
    const Vector3 stuck = bombs[0]->Position();
    RunSeconds(1);
    EXPECT_THAT(bombs[0]->Position(), IsNear(stuck, 0.01f));
    EXPECT_TRUE(RunUntil([&] { return FindComponents<Bomb>().empty(); }, 2.5f));
}

TEST_P(RivalsTest, ABombLeftInTheHandGoesWithTheMoveAndOneInFlightOutlivesItsThrower) {
    // The gunner stands about 1.2 from the crate, which is 0.9 to the side and 0.8 further on, so
    // the blast at the crate should reach him as well.
    Play(R"([{"template": "@PhysicsObj", "position": [0, 0, 4]},
              {"template": "DefaultPrefabs/Enemies/eGunner", "position": [0.9, 0, 4.8], "rotation": [0, 180, 0],
               "components": [{"type": "eGunner", "IsFixed": true}]}])",
         {.Character = "veska"});
    const auto gunner = FindComponent<Enemy>();
    ASSERT_TRUE(gunner);
    const int health = gunner->CurHealth;
    Press(X);
    // Early in a throw of 0.7 seconds, so the bomb is still in the hand when the hit comes.
    RunSeconds(0.2f);
    ASSERT_TRUE(Vs().ThrowItem.IsHeld());
    // With rings the hit only hurts; without them it would kill, and the second half could not be
    // played.
    Attempt().rings = 5;
    Player().OnHurtEnter(HurtKind::Enemy);
    RunFrames(1);
    EXPECT_FALSE(Vs().ThrowItem.IsHeld());
    EXPECT_TRUE(FindComponents<Bomb>().empty());

    ASSERT_TRUE(RunUntilState("Ground", 2));
    RunSeconds(5);
    Press(X);
    ASSERT_TRUE(RunUntil([&] { return !Vs().ThrowItem.IsHeld(); }, 1));
    const auto bomb = FindComponent<Bomb>();
    ASSERT_TRUE(bomb);
    // As when the thrower has been swapped for another character.
    const auto thrower = CreateObject("Thrower");
    // The bomb is given a thrower that is destroyed at once, so its reference is dead when it goes
    // off. It must still break the crate and harm the enemy.
    bomb->Player = thrower;
    DestroyImmediately(thrower);
    EXPECT_TRUE(RunUntil([&] { return FindComponents<Bomb>().empty(); }, 3.2f));
    EXPECT_TRUE(The<BrokenObj>());
    // An enemy killed by the blast is gone, and its reference then tests false, so that case has
    // to come before its health is read.
    EXPECT_TRUE(!gunner || gunner->CurHealth < health) << "the blast reached the enemy too";
}

TEST_P(RivalsTest, TheTraceReadsEachCharactersStateSpeedAndOwnFields) {
    // The first item of a case has to be the PlayerState of its character, as the loop looks for
    // that one together with its value.
    const struct {
        const char* Character;
        std::vector<std::string> Items;
    } cases[] = {
        {"umbrek", {"Umbrek.PlayerState", "Umbrek.CurSpeed", "Umbrek.ChaosBoostLevel", "Umbrek.SpinDashState",
                    "Umbrek.TornadoCount", "Umbrek.AttackCount", "Umbrek.JumpDashSpeed", "UmbrekEffects.AuraInt"}},
        {"veska", {"Veska.PlayerState", "Veska.CurSpeed", "Veska.GlideSpeed", "Veska.LeftStickY", "Veska.BombCount",
                   "Veska.BombSnipeState", "Veska.SetBomb", "Veska.FrontNormal"}},
        {"quellis", {"Quellis.PlayerState", "Quellis.CurSpeed", "Quellis.ThrowForce", "Quellis.PickedObjects",
                     "Quellis.ManipulateObjects", "Quellis.UsingPsychokinesis", "Quellis.TriggerCount",
                     "Quellis.PSmashState", "Quellis.UpheaveState", "Quellis.UpheaveTime", "Quellis.HotspotState",
                     "Quellis.ShockState", "Quellis.FirePsychicShot", "QuellisEffects.PsiGlows"}},
        {"ironel", {"Ironel.PlayerState", "Ironel.CurSpeed", "Ironel.LockOnTargets", "Ironel.LaserTargets",
                    "Ironel.LaserShotCount", "Ironel.LauncherSide", "Ironel.CanIronelShot", "Ironel.ShotDamage",
                    "Ironel.PlayHoverSound", "IronelEffects.StartJetFire"}},
    };
    for (const auto& [character, items] : cases) {
        Play("[]", {.Character = character});
        const std::string line = Trace(items).Line();
        // For umbrek this looks for "Umbrek.PlayerState":"Ground", the state in which an empty
        // scene leaves the player.
        EXPECT_NE(line.find(Format(R"("{}":"Ground")", items[0])), std::string::npos) << line;
        // The other items are looked for by name alone, as their values may vary. The quotes keep
        // a longer name that starts or ends alike from matching.
        for (const std::string& item : items) EXPECT_NE(line.find('"' + item + '"'), std::string::npos) << item;
    }
}

} // namespace
} // namespace game
