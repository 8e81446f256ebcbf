/*
 * Plays Brakkus and Nyra in small stages and checks what the two share, and then the moves that
 * each has alone: combos, glide, quake and drill for the one, hammer, second jump and stealth for
 * the other. Buttons and stick give the input, time runs until a state name or a field changes,
 * and the character's own fields are read through Bk or Ny. These take the current player as that
 * character, so the stage must have been played with the matching one. The last suite uses another
 * fixture, for the reel and the eagle.
 */
#include "game/characters/companion/brakkus/Brakkus.h"
#include "game/characters/companion/nyra/Nyra.h"
#include "game/enemies/Enemy.h"
#include "game/setpieces/jungle/Eagle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/player/Harm.h"
#include "tests/game/characters/ControllerTest.h"
#include "tests/game/objects/GimmickTest.h"

// Brakkus and Nyra on the shared template, with their own moves.

namespace game {
namespace {

class CompanionCharactersTest : public ControllerTest {
public:
    Brakkus& Bk() const { return PlayerAs<Brakkus>(); }
    Nyra& Ny() const { return PlayerAs<Nyra>(); }

    Ref<Dummy> Target; ///< in reach of the punches, when there is one

    /// Starts a combo and chains the second punch with a press that is remembered, so that it comes at 0.2 s.
    void PunchTwice() {
        Press(X);
        ASSERT_EQ(State(), "Punch");
        ASSERT_EQ(Bk().PunchCount, 1);
        const float start = Now();
        // 0.12 s is long enough for the first blow to land and still ahead of the window at 0.2 s,
        // so the next press comes too early and has to be remembered.
        RunSeconds(0.12f);
        if (Target) {
            EXPECT_EQ(Target->Hits.Count(), 1) << "the first punch hits once";
        }
        Press(X);
        ASSERT_TRUE(RunUntil([&] { return Bk().PunchCount == 2; }, 0.3f));
        EXPECT_NEAR(Now() - start, 0.2f, Slack) << "a remembered press waits for the window";
    }
};
INSTANTIATE_TEST_SUITE_P(, CompanionCharactersTest, EveryFrameRate);

TEST_P(CompanionCharactersTest, BothRunBrakeJumpAndGetHurtThroughTheTemplateWithTheGaugeClosed) {
    struct Case {
        const char* Character;
        const char* OwnLabel;   ///< a stage object's label that only this one reports
        const char* OtherLabel; ///< one that it lacks
    };
    // Each case takes the other's own label as the one to be refused, so a label that both
    // accepted would fail here.
    for (const Case& c : {Case{"brakkus", "RainbowRing", "Hold"}, Case{"nyra", "Hold", "RainbowRing"}}) {
        SCOPED_TRACE(c.Character);
        Play("[]", {.Character = c.Character});
        EXPECT_EQ(Player().PlayerName, c.Character);
        EXPECT_FALSE(Player().HUD->UseGauge);
        ASSERT_NO_FATAL_FAILURE(RunAndBrake(Player().TopSpeed - 0.5f));
        JumpAndLand();

        Player().SetState(c.OtherLabel);
        EXPECT_EQ(State(), "Ground");
        Player().SetState(c.OwnLabel);
        EXPECT_EQ(State(), c.OwnLabel);
        Player().SetMachineState("StateGround");

        LosesRingsAndGetsUp(25);
        DiesOfAHitWithoutRings();
    }
}

// ---- Brakkus

TEST_P(CompanionCharactersTest, BrakkusChainsTwoPunchesIntoEachFinisher) {
    struct Case {
        const char* Button;
        const char* State;
        int Finisher;
        float Length; ///< seconds
    };
    // X and B both stay in the state Punch and are told apart by FinisherType, 0 or 1, while Y
    // leaves for Uppercut.
    for (const Case& c : {Case{X, "Punch", 0, 1}, Case{B, "Punch", 1, 0.65f}, Case{Y, "Uppercut", 0, 0.55f}}) {
        SCOPED_TRACE(c.Button);
        Play("[]", {.Character = "brakkus"});
        Target = Dummy::Place({0, 0.5f, 1.2f});
        PunchTwice();
        RunSeconds(0.25f);
        EXPECT_EQ(Target->Hits.Count(), 2) << "and so does the second";
        Press(c.Button);
        ASSERT_TRUE(RunUntil([&] { return Bk().PunchCount == 3 || State() == "Uppercut"; }, 0.3f));
        ASSERT_EQ(State(), c.State);
        EXPECT_EQ(Bk().FinisherType, c.Finisher);
        EXPECT_EQ(Bk().AttackLevel(), 1);
        // Wrapped in Name to compare the text: two plain char pointers would be compared by
        // address.
        if (Name(c.State) == "Uppercut") {
            RunSeconds(0.1f);
            EXPECT_NEAR(Velocity().y, 7.5f, 0.1f) << "the uppercut rises";
        }
        // The uppercut has already spent 0.1 s of its 0.55 s in the check above, so about 0.45 s
        // is left to time; the added 0.1f covers that.
        EXPECT_NEAR(TimeState(c.State), c.Length, Slack + 0.1f);
        EXPECT_EQ(Bk().PunchCount, 0);
        EXPECT_TRUE(State().IsAnyOf("Ground", "Air")) << State().Text();
    }
}

TEST_P(CompanionCharactersTest, BrakkusStartsAFreshComboAfterAnInterruptionAndOnlyAPressChainsAFinisher) {
    Play("[]", {.Character = "brakkus"});
    Press(X);
    RunSeconds(0.1f);
    // With rings in hand, the blow that gets through ends in Hurt; with none it would kill, and
    // the combo could not be tried again.
    Attempt().rings = 5;
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(State(), "Punch") << "a punch is an attack, which an enemy's touch does not break";
    Player().OnHurtEnter(HurtKind::Object);
    ASSERT_EQ(State(), "Hurt");
    ASSERT_TRUE(RunUntilState("Ground", 2));

    // Broken off three times: every new combo begins with the first punch, and never runs past the third.
    for (int combo = 0; combo < 3; ++combo) {
        Press(X);
        EXPECT_EQ(Bk().PunchCount, 1) << "combo " << combo;
        // Breaks the combo from outside after one punch. A count left over from it would make the
        // next press read 2 instead of 1.
        Player().SetMachineState("StateAir");
        ASSERT_TRUE(RunUntilState("Ground", 2));
    }

    // The second punch's window opens with nothing pressed: it ends, and no uppercut follows.
    PunchTwice();
    bool uppercut = false;
    // An uppercut also ends the wait, since it is not Punch either, so the flag keeps which way
    // the combo was left.
    ASSERT_TRUE(RunUntil([&] {
        uppercut = uppercut || State() == "Uppercut";
        return State() != "Punch";
    }, 1));
    EXPECT_FALSE(uppercut);
    EXPECT_EQ(State(), "Ground");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_P(CompanionCharactersTest, BrakkusGlidesSinkingEverFasterThenCurlsUpAndClimbs) {
    Play("[]", {.Character = "brakkus"});
    ASSERT_NO_FATAL_FAILURE(GlideFromHighUp());
    RunSeconds(0.5f);
    EXPECT_GT(Bk().GlideYGrav, 0.1f) << "the sink grows from nothing";
    EXPECT_LT(Bk().GlideYGrav, 1);
    Stick(0, 1);
    RunSeconds(2.5f);
    EXPECT_GT(Player().CurSpeed, 17.5f) << "held at top speed, the cap creeps up";
    EXPECT_LT(Player().CurSpeed, 25.5f);
    // A keeps the glide going. Letting it go curls him into BallFall, whose attack level is 0, one
    // below the 1 of his finishers.
    Release(A);
    RunSeconds(0.05f);
    EXPECT_EQ(State(), "BallFall");
    EXPECT_EQ(Bk().AttackLevel(), 0);
    Stick(0, 0);
    ASSERT_TRUE(RunUntilState("Ground", 5));

    Play(ClimbableWall(4), {.Character = "brakkus"});
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 4.5f; }));
    Hold(A);
    RunSeconds(0.3f);
    Release(A);
    ASSERT_TRUE(RunUntilState("Climb", 2));
    RunSeconds(0.2f);
    EXPECT_NEAR(Velocity().y, 7 * 0.75f, 0.3f) << "he climbs at three quarters of the climbing speed";
    ASSERT_TRUE(RunUntilState("ClimbUp", 2));
    ASSERT_TRUE(RunUntilState("Ground", 2));
    EXPECT_NEAR(Feet().y, 4, 0.1f);
}

TEST_P(CompanionCharactersTest, BrakkusGlidesAgainAtOnceAfterTouchingTheGround) {
    Play("[]", {.Character = "brakkus"});
    ASSERT_NO_FATAL_FAILURE(GlideFromHighUp());
    const float glided = Now();
    Release(A);
    Teleport(Vector3::Zero);
    ASSERT_TRUE(RunUntilState("Ground", 0.1f));
    Press(A);
    ASSERT_EQ(State(), "Jump");
    RunFrames(1); // a step sees that A is up
    Press(A);
    EXPECT_EQ(State(), "Glide");
    // This guards the test itself: had 0.3 s gone by, the spacing would have run out in any case,
    // and the second glide would prove nothing about touching the ground.
    EXPECT_LT(Now() - glided, 0.3f) << "within the spacing of glides in one airtime";
}

TEST_P(CompanionCharactersTest, BrakkusQuakesStunningWhatLiesWithinSeven) {
    Play("[]", {.Character = "brakkus"});
    // The jump goes straight up, so he lands at the origin with one dummy 6 away and the other 8,
    // either side of the reach of 7. A stun shows in Flashes, a blow would show in Hits.
    const auto near = Dummy::Place({6, 0.3f, 0}), far = Dummy::Place({0, 0.3f, -8});
    JumpUp();
    Press(X);
    ASSERT_EQ(State(), "Quake");
    RunFrames(1);
    EXPECT_NEAR(Velocity().y, -25, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Bk().QuakeState == 1; }, 1));
    EXPECT_EQ(near->Flashes, 1);
    EXPECT_EQ(far->Flashes, 0);
    EXPECT_TRUE(near->Hits.empty()) << "a stun, not a blow";
    EXPECT_NEAR(TimeState("Quake"), 0.6f, Slack);
    EXPECT_EQ(State(), "Ground");
}

TEST_P(CompanionCharactersTest, BrakkusDrillsAheadOrHomesWithTheBonusOfAFullCharge) {
    // No target: a charge let go early still waits a quarter second, then bores ahead and comes down.
    Play("[]", {.Character = "brakkus"});
    Hold(B);
    RunFrames(1);
    ASSERT_EQ(State(), "Screwdriver");
    EXPECT_EQ(Bk().AttackLevel(), 1) << "protected while charging";
    // B is up after a single frame, yet ScrewState is still 0 at 0.15 s: the least charge of a
    // quarter second has to pass before the drill goes off.
    Release(B);
    RunSeconds(0.15f);
    EXPECT_EQ(Bk().ScrewState, 0);
    ASSERT_TRUE(RunUntil([&] { return Bk().ScrewState == 1; }, 0.2f));
    RunSeconds(0.1f);
    EXPECT_GT(Velocity().y, 0) << "the drill rises first";
    EXPECT_NEAR(Velocity().z, 20, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return State() != "Screwdriver"; }, 1.1f));
    EXPECT_TRUE(State().IsAnyOf("Ground", "BallFall")) << State().Text();
    EXPECT_GT(Feet().z, 6);

    // With a target, the drill homes; a charge of more than 1.25 s adds 10 to the blow.
    for (const float charge : {0.5f, 1.5f}) {
        SCOPED_TRACE(charge);
        Play("[]", {.Character = "brakkus"});
        const auto target = Dummy::Place({0, 2.5f, 6});
        Hold(B);
        RunSeconds(charge);
        EXPECT_EQ(Player().HomingTarget.Get(), &target->Object());
        Release(B);
        ASSERT_TRUE(RunUntilState("Homing", 0.3f));
        ASSERT_TRUE(RunUntil([&] { return !target->Hits.empty(); }, 1));
        EXPECT_EQ(target->Hits[0].damage, charge > 1.25f ? 11 : 1);
        EXPECT_EQ(State(), "AfterHoming");
        RunSeconds(0.1f);
        EXPECT_NEAR(Velocity().y, 6.3765f, 0.1f) << "the rebound";
        EXPECT_TRUE(RunUntilState("Ground", 3));
    }
}

// ---- Nyra

TEST_P(CompanionCharactersTest, NyraSwingsHerHammerAndHeldLeapsOnItIntoASpin) {
    Play("[]", {.Character = "nyra"});
    const auto target = Dummy::Place({0, 0.3f, 1.1f});
    const auto hammer = Player().Object().FindDescendant("PlainHammer")->GetComponent<Renderer>();
    EXPECT_FALSE(hammer->IsEnabled());
    Press(X);
    ASSERT_EQ(State(), "HammerAttack");
    EXPECT_FALSE(Ny().MovingAttack);
    RunFrames(1);
    EXPECT_TRUE(hammer->IsEnabled()) << "the hammer comes out";
    EXPECT_NEAR(TimeState("HammerAttack"), 1.1f, Slack);
    EXPECT_EQ(State(), "Ground");
    EXPECT_EQ(target->Hits.Count(), 2) << "the swing once, and the smash once";
    RunFrames(1);
    EXPECT_FALSE(hammer->IsEnabled()) << "and goes away";

    Play("[]", {.Character = "nyra"});
    // At a run, with X still held, the same attack goes another way: MovingAttack is set and the
    // swing passes into HammerJump. The leap multiplies a speed of 13.5 by 1.25, which gives
    // 16.875, and rises at 8.
    RunUpTo(13);
    Hold(X);
    RunFrames(1);
    ASSERT_EQ(State(), "HammerAttack");
    EXPECT_TRUE(Ny().MovingAttack);
    ASSERT_TRUE(RunUntilState("HammerJump", 0.5f));
    EXPECT_EQ(Ny().AttackLevel(), 1);
    RunSeconds(0.1f);
    EXPECT_NEAR(Player().CurSpeed, 13.5f * 1.25f, 0.3f);
    EXPECT_NEAR(Velocity().y, 8, 0.1f);
    // X is let go so that the later press is a new one. By then the leap is about 0.6 s old, and
    // its attack level has dropped from 1 to -1.
    Release(X);
    RunSeconds(0.5f);
    EXPECT_EQ(Ny().AttackLevel(), -1) << "past its hit phase";
    Press(X);
    EXPECT_EQ(State(), "AirHammerSpin");
    EXPECT_TRUE(RunUntilState("Ground", 3));
}

TEST_P(CompanionCharactersTest, NyraJumpsAgainOnceInTheAir) {
    Play("[]", {.Character = "nyra"});
    // A is held for 0.2 s and let go, so that the first jump is under way and A can be pressed
    // anew. CanDoubleJump is spent by the second press and is back a frame after she stands on the
    // ground.
    Hold(A);
    RunSeconds(0.2f);
    Release(A);
    RunSeconds(0.1f);
    ASSERT_EQ(State(), "Jump");
    const float before = Feet().y;
    Press(A);
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(Ny().CanDoubleJump);
    RunSeconds(0.1f);
    EXPECT_GT(Velocity().y, 3) << "a fresh take-off";
    EXPECT_GT(Feet().y, before);
    RunSeconds(0.2f);
    // Another take-off would lift the speed above this value; falling on makes it smaller a frame
    // later.
    const float falling = Velocity().y;
    Press(A);
    RunFrames(1);
    EXPECT_LT(Velocity().y, falling) << "only once";
    ASSERT_TRUE(RunUntilState("Ground", 3));
    RunFrames(1);
    EXPECT_TRUE(Ny().CanDoubleJump);
}

TEST_P(CompanionCharactersTest, NyraHidesFromEnemiesForTwelveSecondsAndYEndsItSooner) {
    Play(R"([{"template": "DefaultPrefabs/Enemies/eGunner", "position": [0, 0, 8], "rotation": [0, 180, 0],
              "components": [{"type": "eGunner", "IsFixed": true}]}])",
         {.Character = "nyra"});
    Enemy& gunner = *FindComponent<Enemy>();
    gunner.SetEnabled(false); // it only looks, and does not shoot
    // Asks the gunner directly, since it is switched off. She stands 8 in front of it, well inside
    // the 30 whose square is passed.
    const auto looks = [&] { return static_cast<bool>(gunner.FindClosestTarget(gunner.Forward(), 30 * 30)); };
    ASSERT_TRUE(looks());

    Press(Y);
    ASSERT_EQ(State(), "Stealth");
    EXPECT_TRUE(Ny().StealthIsActive);
    EXPECT_NEAR(TimeState("Stealth"), 1.4f, Slack);
    EXPECT_EQ(State(), "Ground");
    EXPECT_TRUE(Ny().EnableStealth);
    EXPECT_FALSE(Player().IsVisible);
    EXPECT_FALSE(looks());
    EXPECT_TRUE(Player().Object().FindDescendant("UnseenBody")->IsActive());

    // She moves and jumps as ever, and after twelve seconds shows herself with a pose that A can jump out of.
    Hold(A);
    RunFrames(1);
    EXPECT_EQ(State(), "Jump");
    Release(A);
    ASSERT_TRUE(RunUntilState("Ground", 3));
    // Stealth is the state of both poses, the one that hides her and the one that shows her again.
    // StealthIsActive tells them apart, and is false in this second one.
    ASSERT_TRUE(RunUntilState("Stealth", 12));
    EXPECT_FALSE(Ny().StealthIsActive);
    EXPECT_TRUE(Player().IsVisible);
    EXPECT_TRUE(looks());
    RunSeconds(0.5f);
    Press(A);
    EXPECT_EQ(State(), "Jump");
    ASSERT_TRUE(RunUntilState("Ground", 3));

    // After a time-out Y works at once; a second Y ends the spell, and the next needs Y let go on the ground.
    Press(Y);
    ASSERT_EQ(State(), "Stealth");
    ASSERT_TRUE(RunUntilState("Ground", 2));
    ASSERT_TRUE(Ny().EnableStealth);
    // The held press that ends the spell must not begin the next one: two more frames with Y down
    // leave her on the ground, and Y works again after the release.
    Hold(Y);
    RunFrames(1);
    EXPECT_FALSE(Ny().EnableStealth);
    EXPECT_TRUE(Player().IsVisible);
    RunFrames(2);
    EXPECT_EQ(State(), "Ground") << "the held press starts nothing";
    Release(Y);
    RunFrames(1);
    Press(Y);
    EXPECT_EQ(State(), "Stealth");
}

TEST_P(CompanionCharactersTest, NyrasSpellRunsOutWithoutAPoseWhereHerOwnStatesDoNotRun) {
    Play(R"([{"template": "@GoalRing", "name": "ring", "position": [30, 0, 40]},
             {"template": "@GoalRingTrigger", "position": [0, 0, 40], "row": {"count": 2}, "components": [{"type": "GoalRingTrigger", "Goal": "ring"}]},
             {"template": "@PlayerGoal", "position": [5, 0, 80], "components": [{"type": "PlayerGoal", "Cam_Pos": [5, 1, 76], "Cam_Tgt": [5, 1, 80]}]}])",
         {.Character = "nyra"});
    Press(Y);
    ASSERT_TRUE(RunUntilState("Ground", 2));
    ASSERT_TRUE(Ny().EnableStealth);
    Stick(0, 1);
    // She reaches the goal still hidden, and the spell then runs out in Result, which is not one
    // of her own states. It has to clear all the same, with her visibility and model put back, but
    // without the pose.
    ASSERT_TRUE(RunUntilState("Result", 8));
    ASSERT_TRUE(RunUntil([&] { return !Ny().EnableStealth; }, 12));
    RunSeconds(0.5f);
    EXPECT_EQ(State(), "Result") << "the goal keeps her";
    EXPECT_TRUE(Player().IsVisible);
    EXPECT_FALSE(Player().Object().FindDescendant("UnseenBody")->IsActive());
}

// ---- Stage objects

TEST_P(CompanionCharactersTest, EachIsLaunchedAndHandedBackByTheObjectsThatItsStatesName) {
    IsLaunchedAndHandedBackByEach(
        "brakkus", {"Spring", "Widespring", "JumpPanel", "Common_DashRing", "Common_RainbowRing", "DashPanel"},
        [&](Name kind) {
            if (kind == "Common_RainbowRing") {
                EXPECT_EQ(State(), "RainbowRing") << "he carries its label";
            }
        });
    IsLaunchedAndHandedBackByEach("nyra", {"Spring", "Widespring", "JumpPanel", "Common_DashRing", "DashPanel"});
    for (const char* character : {"brakkus", "nyra"}) {
        SCOPED_TRACE(Format("{} on the rail", character));
        ASSERT_NO_FATAL_FAILURE(GrindsTheRailToItsEnd(character));
    }
}

class CompanionGimmickTest : public GimmickRateTest {};
INSTANTIATE_TEST_SUITE_P(, CompanionGimmickTest, EveryFrameRate);

TEST_P(CompanionGimmickTest, BothRideTheReelAndOnlyNyraIsCarriedByTheEagle) {
    for (const char* character : {"brakkus", "nyra"}) {
        SCOPED_TRACE(character);
        Setting.Character = character;
        Place("UpDownReel", {0, 14, 0});
        // Held until the reel takes hold and then let go, so that the press after the ride is a
        // new one and jumps off.
        Hold("Button A");
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 2));
        Release("Button A");
        EXPECT_EQ(State(), "UpReel");
        RunSeconds(3);
        Press("Button A");
        EXPECT_EQ(State(), "Jump");
        EXPECT_FALSE(Player().Object().Parent());

        Play(R"([{"name": "Path", "components": [{"type": "BezierCurve", "Track": {"points": [[0, 6, 10], [0, 8, 40], [0, 10, 70]]}}]},
                 {"template": "@Eagle", "position": [0, 6, -10], "components": [{"type": "Eagle", "TargetSpline": "Path"}]}])",
             Setting);
        const Eagle& bird = *The<Eagle>();
        ASSERT_TRUE(RunUntil([&] { return bird.EagleState == Eagle::State::Wait; }, 5));
        // The player is put onto the bird only once it waits. For Brakkus the wait that follows
        // has to time out after its full second, so there a false result is the pass.
        Teleport(bird.AttachTransform->Position() + Vector3{0, 0.5f, 0});
        const bool isCarried = Name(character) == "nyra";
        EXPECT_EQ(RunUntil([&] { return IsTakenOver(); }, 1), isCarried) << "the eagle refuses the armadillo";
        if (!isCarried) continue;
        EXPECT_EQ(State(), "Hold");
        Press("Button A");
        EXPECT_FALSE(IsTakenOver());
        EXPECT_EQ(State(), "Jump");
    }
}

} // namespace
} // namespace game
