/*
 * Plays short scenes with a lotus, a seesaw, a ridden ball, an eagle and a vine curtain, and
 * checks how these act on the player. A test fills Setting first, since the scene starts from it,
 * then places its pieces, drives the player by stick, button or teleport, and steps the game with
 * RunUntil or RunSeconds. RunUntil returns false when its time limit passes, which the asserts
 * turn into a failure. IsTakenOver and State show whether a piece has hold of the player, and the
 * accessors Ball and Bird look up the placed piece anew on each call.
 */
#include "engine/physics/Cloth.h"
#include "game/player/PlayerManager.h"
#include "game/setpieces/jungle/Eagle.h"
#include "game/setpieces/jungle/Lotus.h"
#include "game/setpieces/jungle/Seesaw.h"
#include "game/setpieces/waterbase/Balancer.h"
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

using JungleTest = GimmickTest;

// Starts the player three units above the flower, so that he falls into it with no input, and then
// lets him bounce. The fourth catch is there to show that the count stops at 3 and does not go on
// to 4.
TEST_F(JungleTest, ALotusChargesThreeLevelsOfLaunchForWhoeverFallsBackIntoIt) {
    Setting = {.Character = "princess", .Start = {0, 3, 10}};
    Place("Lotus", {0, 0, 10});
    const auto lotus = The<Lotus>();
    std::vector<int> levels;
    std::vector<float> speeds;
    for (int catchNumber = 0; catchNumber < 4; ++catchNumber) {
        // Both conditions are needed: the flower may be in state 0 with nobody in it, and the
        // level is to be read while it holds the player.
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver() && lotus->State == 0; }, 8)) << catchNumber;
        levels.push_back(lotus->IntensityState);
        // The speed is sampled on the first step where the flower has moved to state 1 and the
        // player is rising. State 1 alone could be seen before the launch has reached his
        // velocity.
        ASSERT_TRUE(RunUntil([&] { return lotus->State == 1 && Velocity().y > 1; }, 3));
        speeds.push_back(Velocity().y);
        // Waiting for the fall parts one catch from the next. Without it the next pass could start
        // while this launch is still under way.
        ASSERT_TRUE(RunUntil([&] { return lotus->Falling; }, 4));
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 3}));
    // Just the first and last launches are measured: about 21.4 at level 1 and about 37.6 at level
    // 3.
    EXPECT_NEAR(speeds[0], 22 - 0.6f, 0.01f);
    EXPECT_NEAR(speeds[3], 38 - 0.4f, 0.01f);
}

TEST_F(JungleTest, AFreshFlowerCatchesARiderFallingFromAnother) {
    Setting = {.Character = "princess", .Start = {0, 3, 10}};
    Play(R"([{"template": "@Lotus", "name": "a", "position": [0, 0, 10]},
             {"template": "@Lotus", "name": "b", "position": [30, 0, 10]}])",
         Setting);
    const auto first = FindObject("a")->GetComponent<Lotus>(), second = FindObject("b")->GetComponent<Lotus>();
    ASSERT_TRUE(RunUntil([&] { return first->Falling; }, 6));
    // The second flower stood 30 units to the side and has caught nobody yet. It is put 2.5 units
    // below the falling rider, so a rider at height 9 finds it at 6.5.
    second->SetPosition(Player().Position() - Vector3{0, 2.5f, 0});
    // The holder of the current state tells which flower has the rider. IsTakenOver would be true
    // for either of them.
    ASSERT_TRUE(RunUntil([&] { return Player().StateMachine->Current().Holder == second; }, 1));
    EXPECT_EQ(second->IntensityState, 1); // its own count
}

TEST_F(JungleTest, TheLeadIsHandedBackOnLandingOnlyOnceOutOfTheLaunch) {
    Setting = {.Start = {0, 3, 10}};
    // NoConTime is 1.2, so the check after a run of one second still falls inside it.
    Place("Lotus", {0, 0, 10}, R"("NoConTime": 1.2, "Spd1": 4, "Charge1": 1)");
    const auto lotus = The<Lotus>();
    ASSERT_TRUE(RunUntil([&] { return lotus->State == 1; }, 5));
    lotus->SetPosition({40, 0, 40}); // out from under the rider
    RunSeconds(1);
    EXPECT_TRUE(IsTakenOver()); // rising at 3 units a second, out of hand
    EXPECT_NEAR(Velocity().y, 3, 0.01f);
    // Control is looked at again once he stands on the ground, well away from the flower that was
    // moved aside.
    ASSERT_TRUE(RunUntilState("Ground", 4));
    EXPECT_FALSE(IsTakenOver());
}

TEST_F(JungleTest, EveryCharacterCanSteerOutOfALotus) {
    // Collects the names of those who fail to get out, so that one run reports them together
    // instead of stopping at the first.
    std::vector<std::string> held;
    for (const char* character : {"varko_new", "varko_fast", "snow_board", "princess", "umbrek", "quellis", "ironel",
                                  "veska", "metal_varko"}) {
        Setting = {.Character = character, .Start = {0, 12, 10}};
        Place("Lotus", {0, 0, 10});
        // The high-speed form stands where he was put until he first moves: a jump, and he is dropped in.
        const auto isCaught = [&] { return IsTakenOver(); };
        // Whoever is not caught by falling within four seconds gets a second try: a jump, three
        // frames to leave the ground, then a teleport to just above the flower.
        if (!RunUntil(isCaught, 4)) {
            Press("Button A");
            RunFrames(3);
            Teleport({0, 1.5f, 10});
        }
        ASSERT_TRUE(RunUntil(isCaught, 3)) << character;
        Player().SetState("Glide"); // as she is when she glides into it; the others have no such move
        Stick(0, 1);
        const bool isOut = RunUntil([&] { return !IsTakenOver(); }, 8);
        // Being released is not enough, he must also have moved aside. Height is dropped before
        // measuring, so a rider at {0, 9, 11} is only 1 unit out and counts as held, however high
        // he is.
        if (!isOut || Distance(Player().Position().WithY(0), Vector3{0, 0, 10}) < 2) held.emplace_back(character);
        Stick(0, 0);
    }
    EXPECT_THAT(held, testing::IsEmpty());
}

// Follows one pan through its whole cycle: it sinks under the player to its limit, comes off, and
// is replaced by a level one. The player starts left of the middle, over the first pan.
TEST_F(JungleTest, ASeesawSinksUnderThePlayerShedsThePanAndHangsANewOne) {
    Setting = {.Start = {-5, 13, 20}};
    Place("Seesaw", {0, 20, 20});
    const auto seesaw = The<Seesaw>();
    ASSERT_TRUE(RunUntil([&] { return seesaw->LowerPlatform1; }, 3));
    // Keeps hold of this very pan, because Platform1 is emptied when the pan falls and later
    // refers to the new one.
    const Ref<ScalePlatform> pan = seesaw->Platform1;
    // The exact comparison is meant: the height has to stop on the limit itself, and the other pan
    // has to stand as far up as this one is down.
    ASSERT_TRUE(RunUntil([&] { return seesaw->HeightPlatform1 == -seesaw->MaxLen; }, 5));
    EXPECT_EQ(seesaw->HeightPlatform2, seesaw->MaxLen);
    // With the seesaw at height 20 this comes to 9.25, so the rider has gone down with the pan.
    EXPECT_NEAR(Player().Position().y, 20 - 8 - 3 + 0.25f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !seesaw->Platform1; }, 3));
    EXPECT_FALSE(seesaw->LowerPlatform1); // the fallen pan speaks for its side no more
    EXPECT_FALSE(pan->Seesaw);
    EXPECT_TRUE(seesaw->Rebalance);
    // Rebalance stays set from the loss of the old pan until the new one hangs, and the new one
    // starts at height 0 with no load.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(seesaw->Platform1); }, 5));
    EXPECT_FALSE(seesaw->Rebalance);
    EXPECT_EQ(seesaw->HeightPlatform1, 0);
    EXPECT_FALSE(seesaw->LowerPlatform1);
    RunSeconds(15);
    // The reference reads as false once the fallen pan has been removed, which has to happen
    // within these 15 seconds.
    EXPECT_FALSE(pan);
}

// Shares the ball lookup and the way onto it. GetOn lets the ball settle for half a second before
// it drops the player from above, and it must run before a test steers or jumps.
class BalancerTest : public GimmickTest {
public:
    Uxe_Balancer& Ball() const { return *The<Uxe_Balancer>(); }

    void GetOn() {
        Place("Uxe_Balancer", {0, 0, 10});
        RunSeconds(0.5f);
        Teleport({0, 3, 10});
        // A failed assert leaves just this method, not the test that called it. A caller that must
        // stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 3));
    }
};

TEST_F(BalancerTest, TheBallStandsStillUntilRiddenThenRollsWhereTheStickPoints) {
    Place("Uxe_Balancer", {0, 0, 10});
    // At 5 units a second a free ball would be near z 15 after this second. Staying within 0.05 of
    // z 10 shows that it is held still without a rider.
    FindObject("It")->GetComponent<RigidBody>()->SetVelocity({0, 0, 5});
    RunSeconds(1);
    EXPECT_NEAR(Ball().Position().z, 10, 0.05f);

    Teleport({0, 3, 10});
    ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 3));
    EXPECT_EQ(State(), "Balancer");
    EXPECT_GT(Ball().MaxSpeed, 0);
    Stick(0, 1);
    RunSeconds(1.5f);
    EXPECT_GT(Ball().Speed, 8);
    EXPECT_GT(Ball().Position().z, 14);
    EXPECT_THAT(Player().Position(), IsNear(Ball().PlayerPoint->Position() + Vector3{0, 0.25f, 0}, 0.3f)); // placed a step behind
    Stick(0, 0);
    Press("Button A");
    EXPECT_EQ(State(), "Jump");
    // A rider is made a child of something while he rides, so a jump has to clear the parent as
    // well as change the state.
    EXPECT_FALSE(Player().Object().Parent());
    RunSeconds(8);
    // The speed has to reach exactly 0 and not merely become small.
    EXPECT_EQ(Ball().Speed, 0); // it slows to rest without a rider
}

TEST_F(BalancerTest, TheRivalsRideItTooAndJumpOff) {
    for (const char* character : {"quellis", "ironel"}) {
        // Adds the character's name to any failure in this pass of the loop.
        SCOPED_TRACE(character);
        Setting = {.Character = character};
        GetOn();
        EXPECT_EQ(State(), "Balancer");
        Press("Button A");
        EXPECT_EQ(State(), "Jump");
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
    }
}

// The ball rolls on under a rider who jumps off at speed; he comes down beside it, not on it again.
TEST_F(BalancerTest, ARiderWhoJumpsOffARollingBallGetsOff) {
    GetOn();
    Stick(0, 1);
    RunSeconds(1.5f);
    ASSERT_GT(Ball().Speed, 8);
    Press("Button A");
    ASSERT_EQ(State(), "Jump");
    ASSERT_TRUE(RunUntil([&] { return State() == "Ground"; }, 4));
    EXPECT_FALSE(IsTakenOver());
    EXPECT_GT(Ball().Position().z, Player().Position().z); // it rolled on ahead
}

// The ball takes two hits: the first costs one point and turns it round, the second bursts it. It
// then comes back at its starting place with both points restored.
TEST_F(BalancerTest, TwoHazardHitsBurstTheBallAndItComesBack) {
    GetOn();
    Ball().Rigidbody->AddForce({}, ForceMode::Impulse);
    // The spikes stand 4 units ahead of the ball, which starts at z 10 and is steered along +z
    // into them.
    const auto hazard = Spawn(R"({"name": "Spikes", "position": [0, 1.2, 14],
        "components": [{"type": "BoxCollider", "Size": [6, 3, 0.5]}, {"type": "HurtPlayer"}]})");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Ball().HP == 1; }, 3));
    // A dot product of -1 means fully turned round, and -0.9 allows about 26 degrees to either
    // side.
    EXPECT_LT(Dot(Ball().Forward(), Vector3::Forward), -0.9f); // bounced back
    Stick(0, 0);
    RunSeconds(0.8f); // past the cooldown
    // The ball now faces -z, so the spikes are moved to 2.5 units on that side and the stick is
    // pulled the same way for the second hit.
    hazard->SetPosition(Ball().Position() + Vector3{0, 1.2f, -2.5f});
    Stick(0, -1);
    ASSERT_TRUE(RunUntil([&] { return Ball().Exploded; }, 3));
    EXPECT_FALSE(IsTakenOver());
    EXPECT_EQ(State(), "Air");
    Stick(0, 0);
    // Takes the spikes out of play, so that they cannot cost the returned ball a point before HP
    // is read.
    hazard->SetActive(false);
    RunSeconds(1.2f);
    EXPECT_FALSE(Ball().Exploded);
    EXPECT_EQ(Ball().HP, 2);
    EXPECT_THAT(Ball().Position(), IsNear({0, 0, 10}, 0.05f));
}

TEST_F(BalancerTest, EveryCharacterWhoMountsItCanJumpOff) {
    for (const char* character : {"varko_new", "varko_fast", "princess", "umbrek", "quellis", "ironel", "veska"}) {
        Setting = {.Character = character};
        // GetOn can fail inside for one character. This stops the test there and names him, where
        // a plain call would go on with nobody on the ball.
        ASSERT_NO_FATAL_FAILURE(GetOn()) << character;
        RunSeconds(0.3f);
        Press("Button A");
        RunFrames(2);
        EXPECT_FALSE(IsTakenOver()) << character;
        EXPECT_FALSE(Player().Object().Parent()) << character;
        // Errors logged while mounting, riding or jumping fail the test too, even if the player
        // ends up free.
        EXPECT_TRUE(TakeErrors().empty()) << character;
        EXPECT_GT(Velocity().y, 0) << character;
    }
}

TEST_F(BalancerTest, AHurtRiderIsLetGo) {
    GetOn();
    // Puts the player straight into his hurt state, so no hazard has to be placed.
    Player().OnHurtEnter(0);
    RunFrames(2);
    EXPECT_FALSE(Ball().PM);
    EXPECT_FALSE(Player().Object().Parent());
    // The ball is near z 10. If it still held the player, it would pull him back to itself and the
    // distance would fall below 5.
    Teleport({0, 0, 0});
    RunSeconds(0.5f);
    EXPECT_GT(Distance(Player().Position(), Ball().Position()), 5); // the ball no longer holds the player
}

// Shares the building of an eagle with its path. Jump needs an eagle that is already in place,
// because it reads the attach point once and drops the player from just above it.
class EagleTest : public GimmickTest {
public:
    Eagle& Bird() const { return *The<Eagle>(); }

    void PlaceEagle(std::string_view points, Vector3 at) {
        // Doubled braces come out as single ones in the JSON, and the single pairs take the points
        // and the three coordinates. The points are pasted in as they are, so they must be a valid
        // JSON array.
        Play(Format(R"([{{"name": "Path", "components": [{{"type": "BezierCurve", "Track": {{"points": {}}}}}]}},
                        {{"template": "@Eagle", "position": [{}, {}, {}], "components": [{{"type": "Eagle", "TargetSpline": "Path"}}]}}])",
                    points, at.x, at.y, at.z),
             Setting);
    }

    /// Drops the player into the talons.
    void Jump() {
        Teleport(Bird().AttachTransform->Position() + Vector3{0, 0.5f, 0});
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 2));
    }
};

TEST_F(EagleTest, AnEagleWaitsAtThePathCarriesItsRiderAlongAndLetsGoAtTheEnd) {
    PlaceEagle("[[0, 6, 10], [0, 8, 40], [0, 10, 70]]", {0, 6, -10});
    // The eagle is placed 20 units short of the first point of the path and has to get there
    // before it waits.
    ASSERT_TRUE(RunUntil([&] { return Bird().EagleState == Eagle::State::Wait; }, 5));
    // An eagle on this open path is in mode 1. The closed loop further down gives mode 0.
    EXPECT_EQ(Bird().EagleMode, 1);
    Jump();
    EXPECT_EQ(State(), "Hold");
    EXPECT_TRUE(Bird().IsCarrying);
    EXPECT_EQ(Bird().AttachTransform->Tag(), "Untagged");
    Press("Button A"); // lets go, as the eagle is not placed with the lock
    ASSERT_TRUE(!IsTakenOver());
    EXPECT_EQ(State(), "Jump");
    // The player is free at once, while the eagle gets 0.2 seconds to clear its own flag.
    RunSeconds(0.2f);
    EXPECT_FALSE(Bird().IsCarrying);
}

// Random play found a rider who had come loose from an eagle that then went, still running its hold: the rider is
// given back to the air, and no step of the gone eagle runs.
TEST_F(EagleTest, ARiderWhoseEagleIsGoneFallsFree) {
    PlaceEagle("[[0, 6, 10], [0, 8, 40], [0, 10, 70]]", {0, 6, -10});
    ASSERT_TRUE(RunUntil([&] { return Bird().EagleState == Eagle::State::Wait; }, 5));
    Jump();
    ASSERT_EQ(State(), "Hold");
    // He is taken off the eagle first, as he would otherwise still hang below the object that is
    // being destroyed.
    Player().Object().SetParent(nullptr);
    Destroy(Bird().Object());
    RunFrames(2);
    EXPECT_EQ(State(), "Air");
    EXPECT_FALSE(Player().LockControls);
    EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
    EXPECT_TRUE(TakeErrors().empty());
}

// Torva has no hold of his own: the eagle takes him, finds that he does not hang, and lets him fall at once.
TEST_F(EagleTest, ARiderWhoCannotHangIsLetFallAtOnce) {
    Setting = {.Character = "torva"};
    PlaceEagle("[[0, 6, 10], [0, 8, 40], [0, 10, 70]]", {0, 6, -10});
    ASSERT_TRUE(RunUntil([&] { return Bird().EagleState == Eagle::State::Wait; }, 5));
    // Jump is not used here, because it asserts that the takeover is seen, and this rider is let
    // go at once.
    Teleport(Bird().AttachTransform->Position() + Vector3{0, 0.5f, 0});
    RunSeconds(1);
    EXPECT_FALSE(IsTakenOver());
    EXPECT_FALSE(Bird().IsCarrying);
    EXPECT_FALSE(Player().Object().Parent());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(EagleTest, QuellisHangsFromItAndTheRobotIsTooHeavy) {
    for (const char* character : {"quellis", "ironel"}) {
        SCOPED_TRACE(character);
        Setting = {.Character = character};
        PlaceEagle("[[0, 6, 10], [0, 8, 40], [0, 10, 70]]", {0, 6, -10});
        ASSERT_TRUE(RunUntil([&] { return Bird().EagleState == Eagle::State::Wait; }, 5));
        Teleport(Bird().AttachTransform->Position() + Vector3{0, 0.5f, 0});
        const bool isCarried = RunUntil([&] { return IsTakenOver(); }, 1);
        // Compared as a string_view, since two plain character pointers would compare their
        // addresses. The equality checks both ways: one character must be carried and the other
        // must not.
        EXPECT_EQ(isCarried, std::string_view(character) == "quellis");
        if (!isCarried) continue;
        EXPECT_EQ(State(), "Hold");
        Press("Button A");
        EXPECT_EQ(State(), "Jump");
        EXPECT_FALSE(Player().Object().Parent());
    }
}

// With LockPlayer set, neither button frees the rider. He leaves near the end of the path, which
// lies at z 70, and falls from there.
TEST_F(EagleTest, ALockedRiderIsCarriedToTheEndAndDroppedIntoTheAir) {
    Play(R"([{"name": "Path", "components": [{"type": "BezierCurve", "Track": {"points": [[0, 6, 10], [0, 8, 40], [0, 10, 70]]}}]},
             {"template": "@Eagle", "position": [0, 6, -10], "components": [{"type": "Eagle", "TargetSpline": "Path", "LockPlayer": true}]}])");
    ASSERT_TRUE(RunUntil([&] { return Bird().EagleState == Eagle::State::Wait; }, 5));
    Jump();
    Press("Button A");
    Press("Button X");
    EXPECT_TRUE(IsTakenOver());
    ASSERT_TRUE(RunUntil([&] { return !IsTakenOver(); }, 10));
    EXPECT_EQ(State(), "Air");
    EXPECT_GT(Player().Position().z, 60);
    EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
    // Taken as a Ref because the bird is about to be removed. Bird() would then dereference a
    // lookup that finds nothing.
    const Ref<Eagle> bird = The<Eagle>();
    RunSeconds(2.5f);
    EXPECT_FALSE(bird); // gone once its flight is done
}

TEST_F(EagleTest, ALoopIsCircledForEverAndAHurtRiderIsLetGo) {
    // The first and last points are the same, which closes the path, and the eagle starts on that
    // point.
    PlaceEagle("[[0, 6, 10], [20, 6, 30], [0, 6, 50], [-20, 6, 30], [0, 6, 10]]", {0, 6, 10});
    RunSeconds(0.2f);
    EXPECT_EQ(Bird().EagleMode, 0);
    EXPECT_EQ(Bird().EagleState, Eagle::State::Fly);
    RunSeconds(0.5f);
    Jump();
    RunSeconds(1);
    EXPECT_TRUE(Bird().IsCarrying);
    Player().OnHurtEnter(0);
    RunFrames(2);
    EXPECT_FALSE(Bird().IsCarrying);
    EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
    EXPECT_FALSE(Player().Object().Parent());
    // The collider is still off about 0.3 seconds after the release and on again by about 0.6.
    // Changing that delay in the eagle means changing both waits.
    RunSeconds(0.3f);
    EXPECT_FALSE(Bird().EagleSCollider->IsEnabled()); // not caught again at once
    RunSeconds(0.3f);
    EXPECT_TRUE(Bird().EagleSCollider->IsEnabled());
    RunSeconds(10);
    EXPECT_EQ(Bird().EagleState, Eagle::State::Fly);
}

TEST_F(JungleTest, AVineCurtainHangsSwaysAndPartsForTheLead) {
    Setting = {.Start = {0, 0, 0}};
    Play(R"([{"template": "@VineCurtain", "position": [0, 3.2, 6]}])");
    const auto cloth = The<Cloth>();
    // The count is asserted first because the next line reads element 0.
    ASSERT_EQ(cloth->CapsuleColliders.Count(), 1);
    EXPECT_EQ(cloth->CapsuleColliders[0], Player().CapsuleCollider);
    RunSeconds(2);
    const Vector3 hem = cloth->Point(7, cloth->Rows - 1);
    // The hem lies Rows - 1 spacings below the top. With 11 rows 0.2 apart, for example, it would
    // have to be below 3.2 - 1.8 = 1.4, which is nine tenths of the full length.
    EXPECT_LT(hem.y, 3.2f - (cloth->Rows - 1) * cloth->Spacing * 0.9f); // it hangs
    EXPECT_GT(hem.z, 6.05f);                                             // the wind blows it along +z
    float sway = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // Keeps the largest distance from the first position, so a hem that has swung back by the
        // last frame still counts as moving.
        sway = Max(sway, Distance(cloth->Point(7, cloth->Rows - 1), hem));
    }
    EXPECT_GT(sway, 0.01f);

    Teleport({0, 0, 6.2f});
    RunSeconds(0.3f);
    // The three top rows are left out of the check.
    for (int row = 3; row < cloth->Rows; ++row) {
        for (int column = 0; column < cloth->Columns; ++column) {
            const Vector3 point = cloth->Point(column, row);
            // The nearest point on an upright line from the player's position to 0.5 above it.
            // With the player at height 0, a cloth point at 0.3 is measured level and one at 2 is
            // measured from 0.5. Each point has to be farther away than the capsule's radius, so
            // none is inside it.
            const Vector3 axis{Player().Position().x, Clamp(point.y, Player().Position().y, Player().Position().y + 0.5f), Player().Position().z};
            EXPECT_GT(Distance(point, axis), Player().CapsuleCollider->Radius()) << column << ", " << row;
        }
    }
}

} // namespace
} // namespace game
