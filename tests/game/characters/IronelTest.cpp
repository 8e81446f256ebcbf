/*
 * Plays the robot at each frame rate and follows his moves from button to state to effect. Holding
 * B fills LaserTargets, and letting go enters LockOnShot, which fires at those marks and clears
 * them; A in the air spends the gauge on a hover, and X shoots on the ground or from the air.
 * Dummies record the hits, so the tests can tell who was struck and how often. Each test calls
 * Play with his name before it uses Il() or places targets.
 */
#include "game/characters/rival/ironel/Ironel.h"
#include "game/characters/rival/ironel/IronelEffects.h"
#include "game/characters/rival/shots/HomingShots.h"
#include "game/enemies/Enemy.h"
#include "game/player/Harm.h"
#include "game/ui/hud/LockOnMarks.h"
#include "tests/game/characters/ControllerTest.h"

// Ironel, the robot: marking and the volley, the ground shot, the launcher, the hover and its gauge.

namespace game {
namespace {

class IronelTest : public ControllerTest {
public:
    // Reads the player of the present scene as an Ironel, so it needs a Play with that character
    // first.
    Ironel& Il() const { return PlayerAs<Ironel>(); }

    /// Targets on an arc 15 ahead, 70 degrees wide, so that none stands in front of another.
    List<Ref<Dummy>> PlaceTargets(int count) {
        List<Ref<Dummy>> targets;
        for (int index = 0; index < count; ++index) {
            // Spreads the targets evenly from -35 to +35 degrees. Ten of them are 70 / 9, or about
            // 7.8, degrees apart, which at a distance of 15 is a gap of about 2. `count` must be
            // at least 2, since the division is by `count` - 1.
            const float angle = (static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f) * 70 * DegreesToRadians;
            targets.push_back(Dummy::Place({std::sin(angle) * 15, 1, std::cos(angle) * 15}));
        }
        return targets;
    }

    // Counts the lasers in flight now, not those fired; LaserShotCount tells the latter.
    int Lasers() const { return static_cast<int>(FindComponents<HomingLaser>().size()); }
};
INSTANTIATE_TEST_SUITE_P(, IronelTest, EveryFrameRate);

TEST_P(IronelTest, RunsJumpsFallsAndIsHurtThroughTheTemplate) {
    Play(FloorStrip(60), {.Character = "ironel", .HasFloor = false});
    EXPECT_EQ(Player().PlayerName, "ironel");
    EXPECT_TRUE(Player().Is(PlayerBase::Prefab::ironel));
    // An ASSERT that fails inside a helper leaves the helper alone, so this wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(RunAndBrake(19.5f));
    JumpAndLand(0.3f);
    LosesRingsAndGetsUp(5);
    Player().SetState("RainbowRing");
    EXPECT_EQ(State(), "Ground") << "a label that he lacks";
}

TEST_P(IronelTest, HoldingBMarksAtMostEightAndTheVolleyFliesToEach) {
    Play("[]", {.Character = "ironel"});
    // Two more than can be marked, so that the limit of eight shows.
    const auto targets = PlaceTargets(10);
    Hold(B);
    RunSeconds(0.2f);
    ASSERT_TRUE(Il().LockOnTargets);
    ASSERT_EQ(Il().LaserTargets.size(), 8u);
    EXPECT_TRUE(Il().IronelEffects->LaserFX.IsEmitting()) << "the targeting beam shows";
    const auto marks = FindComponent<LockOnMarks>();
    ASSERT_TRUE(marks);
    EXPECT_EQ(std::ranges::count_if(marks->Marks, [](const auto& mark) { return mark->IsActiveSelf(); }), 8)
        << "the HUD squares each";

    Release(B);
    ASSERT_TRUE(RunUntilState("LockOnShot", 0.1f));
    const float volley = TimeState("LockOnShot");
    EXPECT_NEAR(volley, 0.675f, Slack);
    EXPECT_EQ(Il().LaserShotCount, 8);
    EXPECT_TRUE(Il().LaserTargets.empty()) << "a volley clears the marks";
    RunSeconds(1);
    int struck = 0;
    // Counts targets and not hits: two lasers on one dummy add 1, so a total of eight means that
    // no two went to the same one.
    for (const auto& target : targets) struck += target->Hits.empty() ? 0 : 1;
    EXPECT_EQ(struck, 8) << "each laser reaches its own target";
    EXPECT_EQ(Lasers(), 0);
}

TEST_P(IronelTest, AVolleyEndsWhenItLandsOrLosesItsGround) {
    // Let go just before he lands from a fall: the volley holds him up a little, and then the ground ends it.
    Play(FloorStrip(60), {.Character = "ironel", .Start = {0, 6, 0}, .HasFloor = false});
    PlaceTargets(4);
    Hold(B);
    // The position is the body's and lies StandingHeight above the feet, so he is still falling
    // here, with little height left.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().y < 1.5f; }, 2));
    ASSERT_EQ(State(), "Air");
    Release(B);
    ASSERT_TRUE(RunUntilState("LockOnShot", 0.1f));
    EXPECT_LT(TimeState("LockOnShot"), 0.5f);
    EXPECT_EQ(State(), "Ground");

    // Fire on the ground, and take the ground away.
    Hold(B);
    RunSeconds(0.2f);
    Release(B);
    ASSERT_TRUE(RunUntilState("LockOnShot", 0.1f));
    // The strip is all the ground there is, as HasFloor is false. The volley has to notice in
    // mid-state that nothing holds him, and end in a fall.
    Destroy(FindComponent<BoxCollider>()->Object());
    EXPECT_LT(TimeState("LockOnShot"), 0.2f);
    EXPECT_EQ(State(), "Air");
}

TEST_P(IronelTest, LettingGoWithNothingMarkedFiresNothing) {
    Play("[]", {.Character = "ironel"});
    Hold(B);
    RunSeconds(0.2f);
    // Aiming starts with the button, whether or not there is anything to mark. Letting go must
    // then end it without passing through LockOnShot.
    ASSERT_TRUE(Il().LockOnTargets);
    EXPECT_TRUE(Il().LaserTargets.empty());
    Release(B);
    RunSeconds(0.2f);
    EXPECT_EQ(State(), "Ground");
    EXPECT_FALSE(Il().LockOnTargets);
    EXPECT_FALSE(Il().IronelEffects->LaserFX.IsEmitting());
}

TEST_P(IronelTest, AJumpInTheFrameOfTheReleaseLeavesNoMarksAndFiresNothing) {
    Play("[]", {.Character = "ironel"});
    PlaceTargets(4);
    Hold(B);
    RunSeconds(0.2f);
    ASSERT_FALSE(Il().LaserTargets.empty());
    // Both changes reach the same frame. The jump wins, and the marks have to go with it, or the
    // volley could still start later in the air; the half second below watches for that.
    Hold(A);
    Release(B);
    RunFrames(1);
    EXPECT_EQ(State(), "Jump");
    EXPECT_TRUE(Il().LaserTargets.empty());
    Release(A);
    RunSeconds(0.5f);
    EXPECT_FALSE(Il().LockOnTargets);
    EXPECT_EQ(Lasers(), 0);
    EXPECT_EQ(Il().LaserShotCount, 0);
}

TEST_P(IronelTest, TheJumpPressIsNotAHoverPressAndAHoverDrainsTheGaugeInSixSeconds) {
    Play("[]", {.Character = "ironel"});
    Hold(A);
    RunFrames(1);
    EXPECT_EQ(State(), "Jump") << "the press that leaves the ground";
    RunSeconds(0.2f);
    EXPECT_EQ(State(), "Jump");
    Release(A);
    // Gives the release frames of its own, since a hover needs a new press and not the one still
    // held from the jump.
    RunFrames(2);
    Hold(A);
    RunFrames(1);
    EXPECT_EQ(State(), "Hover") << "a later press";
    Release(A);
    ASSERT_TRUE(RunUntilState("Ground", 3));

    // Refilled, because the short hover above has already used some.
    Gauge() = 100;
    Teleport({0, 14, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    Hold(A);
    RunFrames(1);
    ASSERT_EQ(State(), "Hover");
    EXPECT_TRUE(Il().IronelEffects->JetFireFX.IsEmitting());
    RunSeconds(3);
    EXPECT_EQ(State(), "Hover");
    // A full gauge lasts six seconds, so three of them use half.
    EXPECT_NEAR(Gauge(), 50, 3);
    EXPECT_NEAR(Feet().y, 14 - 3 * 1.5f, 1) << "a slow sink";
    // Sinking at 1.5 a second, he comes down 9 in six seconds and is still at about 5. So it is
    // the gauge that ends the hover, and not the floor.
    ASSERT_TRUE(RunUntilState("Air", 3.5f)) << "the gauge ran out";
    EXPECT_LT(Gauge(), 0.1f);
    ASSERT_TRUE(RunUntilState("Ground", 3));
    RunFrames(1);
    EXPECT_FALSE(Il().IronelEffects->StartJetFire);

    // With the gauge empty, a hover ends as it begins. On the ground it refills after a second.
    Release(A);
    Teleport({0, 6, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    Hold(A);
    RunFrames(1);
    EXPECT_EQ(State(), "Hover");
    RunSeconds(0.05f);
    EXPECT_EQ(State(), "Air") << "at its first step";
    Release(A);
    ASSERT_TRUE(RunUntilState("Ground", 3));
    const float empty = Gauge();
    RunSeconds(0.8f);
    EXPECT_NEAR(Gauge(), empty, 0.01f);
    RunSeconds(1.2f);
    // The refill starts one second after landing, at 15 a second. Of the 2 seconds on the ground
    // the first adds nothing, as the check at 0.8 shows, and the second adds 15.
    EXPECT_NEAR(Gauge(), empty + 15, 3);
}

TEST_P(IronelTest, TheLauncherFiresFromEitherArmInTurnAndItsMissilesHurt) {
    Play("[]", {.Character = "ironel"});
    const auto target = Dummy::Place({0, 4, 12});
    JumpUp();
    List<float> sides;
    for (int shot = 0; shot < 3; ++shot) {
        Press(X);
        ASSERT_EQ(State(), "IronelLauncher") << shot;
        // Read during each shot, as the arm changes from one to the next. The three shots follow
        // one another in a single jump.
        sides.push_back(Il().LauncherArm());
        EXPECT_NEAR(TimeState("IronelLauncher"), 0.6f, Slack) << "he hangs in the air";
    }
    EXPECT_EQ(sides, (List<float>{-1, 1, -1}));
    ASSERT_TRUE(RunUntil([&] { return !target->Hits.empty(); }, 2));
    EXPECT_EQ(target->Hits[0].damage, 1);
    EXPECT_EQ(target->Hits[0].player, Player().Object()) << "in the owner's name";
}

TEST_P(IronelTest, TheGroundShotHitsOnceAndReloads) {
    Play("[]", {.Character = "ironel"});
    const auto target = Dummy::Place({0, 1, 1.75f});
    Press(X);
    ASSERT_EQ(State(), "IronelShot");
    EXPECT_NEAR(TimeState("IronelShot"), 0.4f, Slack);
    // The dummy is within reach for the whole 0.4 seconds, and still one shot must count once.
    EXPECT_EQ(target->Hits.size(), 1u);
    Press(X);
    // The reload outlasts the shot itself: a press right after it is ignored, and one 0.2 seconds
    // later works.
    EXPECT_EQ(State(), "Ground") << "within the reload";
    RunSeconds(0.2f);
    Press(X);
    EXPECT_EQ(State(), "IronelShot");
    Press(A);
    EXPECT_EQ(State(), "Jump") << "A leaves a shot";
}

} // namespace
} // namespace game
