/*
 * Plays Quellis through his psychic moves and checks both sides of each: his state, gauge and list
 * of held objects, and the flags on the things he catches. Most scenes start with PlayWith, which
 * fills the gauge, then Sweep catches what lies ahead and X throws it. A trigger press means
 * different things by context: it switches psychokinesis on, drops what is held, gathers all
 * around on a double tap, answers a mark or lifts the crate underfoot. The ride tests build on the
 * same fixture and keep the trigger held, since its release ends the ride.
 */
#include "engine/physics/RigidBody.h"
#include "game/characters/rival/quellis/Quellis.h"
#include "game/characters/rival/shots/HomingShots.h"
#include "game/enemies/EnemyBase.h"
#include "game/enemies/robots/Pod.h"
#include "game/enemies/shots/Missile.h"
#include "game/enemies/shots/TimedBomb.h"
#include "game/objects/props/Parasol.h"
#include "game/objects/props/PhysicsObj.h"
#include "game/objects/psychic/Common_PsiMarkSphere.h"
#include "game/objects/psychic/Gate.h"
#include "engine/render/Renderer.h"
#include "game/characters/rival/quellis/QuellisEffects.h"
#include "game/player/Harm.h"
#include "game/player/cosmetics/UpgradeModels.h"
#include "tests/game/characters/ControllerTest.h"
#include "tests/support/Hands.h"

// Quellis, the psychic rival: catching, holding, throwing and smashing; riding a crate; his gauge.

namespace game {
namespace {

// Shared ground for the tests of Quellis, each of which runs once for every value in
// EveryFrameRate. Durations are therefore given in seconds, and RunFrames serves only where a step
// or two must pass whatever the rate.
class QuellisTest : public ControllerTest {
public:
    Quellis& Ql() const { return PlayerAs<Quellis>(); }

    void PlayWith(std::string_view objects) {
        Play(objects, {.Character = "quellis"});
        // The gauge belongs to the player in play, so it can be filled only after Play. The two
        // frames let the scene take effect before a test acts on it.
        Gauge() = 100;
        RunFrames(2);
    }

    List<Ref<PhysicsObj>> Crates() const { return FindComponents<PhysicsObj>(); }
    // Counts only the entries that still refer to something. A thrown or destroyed object can
    // leave an empty entry behind until the list is cleared, so 0 held and an empty PickedObjects
    // are separate checks.
    int Held() const {
        return static_cast<int>(std::ranges::count_if(Ql().PickedObjects, [](const auto& held) { return static_cast<bool>(held); }));
    }

    /// Holds the trigger for a moment: its press switches psychokinesis on, and it sweeps while held.
    void Sweep(float seconds = 0.2f) {
        // What is caught stays held after the release. With objects already in hand the same press
        // would drop them, so a test sweeps again only with empty hands.
        Hold(Trigger);
        RunSeconds(seconds);
        Release(Trigger);
        RunFrames(2);
    }
};
INSTANTIATE_TEST_SUITE_P(, QuellisTest, EveryFrameRate);

// Three crates in a row across his path at x = -1.6, 0 and 1.6, all 4 units ahead and within reach
// of one sweep.
constexpr const char* ThreeCrates = R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [-1.6, 0, 4],
    "row": {"count": 3, "step": [1.6, 0, 0]}}])";

TEST_P(QuellisTest, RunsJumpsAndIsHurtThroughTheTemplateAndKnowsItsOwnStates) {
    PlayWith("[]");
    EXPECT_EQ(Player().PlayerName, "quellis");
    RunUpTo(15);
    EXPECT_TRUE(Ql().UsePsiElements) << "the aura shows near top speed";
    Stick(0, 0);
    ASSERT_TRUE(RunUntil([&] { return Player().CurSpeed < 1; }, 3));
    EXPECT_FALSE(Ql().UsePsiElements);

    JumpAndLand();

    // With rings he is only hurt; the same call with 0 rings kills him, as the test of death below
    // uses.
    Attempt().rings = 5;
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(State(), "Hurt");
    ASSERT_TRUE(RunUntilState("Ground", 2));
    // The state is set by its full name, while State() gives the name without its "State" prefix.
    Player().SetMachineState("StateHotspot");
    EXPECT_EQ(State(), "Hotspot");
}

TEST_P(QuellisTest, HisUpgradesGlowAndBlinkWithHimAndHisHandsGlowOnTheHandBones) {
    PlayWith("[]");
    const Ref<UpgradeModels> upgrades = Ql().Upgrades;
    ASSERT_TRUE(upgrades);
    ASSERT_EQ(upgrades->Renderers.size(), 3u) << "two cuffs and the halo's beads";
    const auto right = FindObject("PsiRightHand"), left = FindObject("PsiLeftHand");
    ASSERT_TRUE(right && left);
    EXPECT_EQ(right->Parent()->GetName(), "HandR");
    EXPECT_EQ(left->Parent()->GetName(), "HandL");

    Hold(Trigger);
    RunSeconds(0.5f);
    ASSERT_TRUE(Ql().UsePsiElements);
    EXPECT_TRUE(Ql().QuellisEffects->PsiRightHandFX.IsEmitting()) << "standing, the right hand gathers";
    for (const auto& upgrade : upgrades->Renderers) EXPECT_GT(upgrade->Properties().GetFloat("_GlowInt"), 0.2f);
    Release(Trigger);
    // The glow fades rather than switching off, so it gets a second to fall from above 0.2 to
    // below 0.02.
    RunSeconds(1);
    EXPECT_FALSE(Ql().QuellisEffects->PsiRightHandFX.IsEmitting());
    for (const auto& upgrade : upgrades->Renderers) EXPECT_LT(upgrade->Properties().GetFloat("_GlowInt"), 0.02f);

    Attempt().rings = 5;
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_TRUE(RunUntil([&] { return !upgrades->Renderers[0]->IsEnabled(); }, 1)) << "they blink with him";
}

TEST_P(QuellisTest, CatchesSeveralAtOnceHoldsThemAndThrowsOneOrAll) {
    PlayWith(ThreeCrates);
    // 12 pays for two catches but not for a third, which shows that the gauge is asked once for
    // the whole sweep and not for each crate.
    Gauge() = 12;
    Sweep(0.1f);
    EXPECT_TRUE(Ql().ManipulateObjects);
    EXPECT_EQ(Held(), 3) << "caught while the gauge was above 0 at the sweep's start";
    EXPECT_EQ(Ql().PickedObjectPoints.size(), 3u);
    EXPECT_LE(Gauge(), 0.01f) << "all three, though the gauge covered two";
    RunSeconds(1);
    for (const auto& crate : Crates()) EXPECT_GT(crate->Position().y, 1) << "held aloft";

    // A tap throws only the first; a full charge throws the rest.
    Press(X);
    ASSERT_EQ(State(), "PsychoSmash");
    RunSeconds(0.1f);
    EXPECT_EQ(Held(), 2);
    ASSERT_TRUE(RunUntilState("Ground", 1));
    // 0.7 s on the button is a full charge throughout these tests; a Press is released at once and
    // counts as a tap.
    Hold(X);
    RunSeconds(0.7f);
    Release(X);
    RunFrames(3);
    EXPECT_EQ(Held(), 0);
    EXPECT_TRUE(Ql().PickedObjects.empty()) << "and their entries cleared";
    EXPECT_TRUE(Ql().PickedObjectPoints.empty());
    for (const auto& crate : Crates()) EXPECT_TRUE(crate->PsychoThrown);
}

// The proving ground's stack: three crates and two on top. Whatever the sweep lifts, the throws let go of; none is left
// hanging in the air.
TEST_P(QuellisTest, NoLiftedCrateIsLeftHangingAfterTheThrows) {
    // The ways to empty his hands: a tap for each crate, one full charge after a sweep, or one
    // full charge after a double tap.
    enum class Way { OneByOne, Charged, GatheredAll };
    for (const Way way : {Way::OneByOne, Way::Charged, Way::GatheredAll}) {
        SCOPED_TRACE(static_cast<int>(way));
        Relaunch();
        PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [-1.6, 0, 4], "row": {"count": 3, "step": [1.6, 0, 0]}},
                     {"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [-0.8, 1.3, 4], "row": {"count": 2, "step": [1.6, 0, 0]}}])");
        if (way == Way::GatheredAll) {
            Press(Trigger);
            Press(Trigger);
        } else {
            Sweep();
        }
        // How many of the five the sweep reaches is left open. What matters is that those it
        // lifted come down again.
        ASSERT_GT(Held(), 0);
        RunSeconds(1);
        // Six taps for at most five crates, so the last one finds his hands empty and must do no
        // harm. The charged ways throw everything at once and need a single round.
        for (int throwAt = 0; throwAt < (way == Way::OneByOne ? 6 : 1); ++throwAt) {
            // After a double tap he stands in GrabAll, not Ground, and stays there until he throws
            // or drops, so waiting for Ground would only run out the time.
            if (way != Way::GatheredAll) {
                ASSERT_TRUE(RunUntilState("Ground", 2));
            }
            if (way == Way::OneByOne) {
                Press(X);
            } else {
                Hold(X);
                RunSeconds(0.7f);
                Release(X);
            }
            RunSeconds(0.4f);
        }
        // Time for the thrown crates to come down. The upper row starts at 1.3, so a crate may end
        // on top of another and still pass the limit of 2.5.
        RunSeconds(4);
        for (const auto& crate : Crates()) {
            EXPECT_FALSE(crate->IsPsychokinesis);
            EXPECT_LT(crate->Position().y, 2.5f) << "hangs at " << Describe(crate->Position());
        }
    }
}

TEST_P(QuellisTest, ATriggerPressWithObjectsHeldDropsThemAll) {
    PlayWith(ThreeCrates);
    Sweep();
    ASSERT_EQ(Held(), 3);
    RunSeconds(0.6f);
    Press(Trigger);
    EXPECT_FALSE(Ql().ManipulateObjects);
    EXPECT_TRUE(Ql().PickedObjects.empty());
    for (const auto& crate : Crates()) EXPECT_FALSE(crate->IsPsychokinesis);
}

TEST_P(QuellisTest, CatchesAnEnemyShotAndThrowsItBack) {
    PlayWith("[]");
    const auto rocket = Spawn(R"({"template": "Enemies/Shots/Rocket", "position": [0, 1.2, 8], "rotation": [0, 180, 0],
                                 "components": [{"type": "Missile", "speed": 0.05, "homing": false}]})")->GetComponent<Missile>();
    // A launcher would normally tell the shot whom it is meant for; spawned by hand, it has to be
    // told here. It is turned by 180 degrees and so flies towards him along -z.
    rocket->Player = Player().Object();
    Sweep();
    ASSERT_EQ(Held(), 1);
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(rocket->IsPsychokinesis);
    Press(X);
    RunSeconds(0.2f);
    // The reference turns empty if the rocket has burst, so it is checked again before each use.
    ASSERT_TRUE(rocket);
    EXPECT_TRUE(rocket->PsychoThrown);
    // It came in along -z, so a velocity above 10 along +z means that the throw turned it round.
    EXPECT_GT(rocket->GetComponent<RigidBody>()->Velocity().z, 10) << "away from him";
}

TEST_P(QuellisTest, EverythingHeldIsLetGoWhenHeDiesOrLeaves) {
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "death" : "gone");
        PlayWith(ThreeCrates);
        Sweep();
        ASSERT_EQ(Held(), 3);
        // Once he is destroyed there is no list of his left to ask, so on that pass only the
        // crates can tell that they were let go.
        if (dies) {
            Attempt().rings = 0;
            Player().OnHurtEnter(HurtKind::Enemy);
            RunFrames(2);
            EXPECT_TRUE(Ql().PickedObjects.empty());
        } else {
            Destroy(Player().Object());
            RunFrames(2);
            TakeErrors(); // the camera, left without its player
        }
        for (const auto& crate : Crates()) EXPECT_FALSE(crate->IsPsychokinesis);
    }
}

TEST_P(QuellisTest, EverythingHeldIsLetGoAtTheGoal) {
    PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [0, 0, 4]},
                 {"template": "Stages/Test/Goal", "position": [0, 0, 14]}])");
    Sweep();
    ASSERT_EQ(Held(), 1);
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("Result", 4));
    Stick(0, 0);
    RunFrames(2);
    EXPECT_TRUE(Ql().PickedObjects.empty());
    EXPECT_FALSE(Crates()[0]->IsPsychokinesis);
}

TEST_P(QuellisTest, ASmashWithEmptyHandsPushesLooseCratesAndStrikesWhatHasNoBody) {
    PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [0, 0, 1]}])");
    // It has no rigid body, so a push cannot show on it; only a hit recorded in Hits can. The tap
    // must leave it alone and the full charge must strike it.
    const auto bodiless = Dummy::Place({0.5f, 1, 1.5f}, "BreakableObj");
    const Vector3 start = Crates()[0]->Position();
    Press(X);
    ASSERT_EQ(State(), "PsychoSmash");
    RunSeconds(0.3f);
    EXPECT_GT(Crates()[0]->Position().z - start.z, 0.3f) << "a weak smash pushes";
    EXPECT_TRUE(bodiless->Hits.empty());
    ASSERT_TRUE(RunUntilState("Ground", 1));

    Hold(X);
    RunSeconds(0.7f);
    Release(X);
    RunFrames(3);
    ASSERT_FALSE(bodiless->Hits.empty()) << "a full one strikes, body or none";
    EXPECT_EQ(bodiless->Hits[0].damage, HitInfo::FatalDamage);
}

TEST_P(QuellisTest, LevitatingDrainsTheGaugeAndItRefillsOnTheGround) {
    PlayWith("[]");
    JumpUp();
    Hold(A);
    RunFrames(1);
    ASSERT_EQ(State(), "Levitate");
    RunSeconds(1);
    // A second aloft takes half the gauge, a drain of 50 a second, which would empty a full gauge
    // in 2 s.
    EXPECT_NEAR(Gauge(), 50, 4);
    Release(A);
    ASSERT_TRUE(RunUntilState("Ground", 3));
    const float landed = Gauge();
    // The refill starts somewhere between 0.4 s and 0.9 s after landing: nothing at the first
    // check, more than 10 at the second.
    RunSeconds(0.4f);
    EXPECT_NEAR(Gauge(), landed, 0.01f) << "the refill waits";
    RunSeconds(0.5f);
    EXPECT_GT(Gauge(), landed + 10);
}

TEST_P(QuellisTest, ASecondPressSoonAfterTheJumpDashesAndCosts20) {
    PlayWith("[]");
    Hold(A);
    // The second press comes about 0.1 s after the first. After JumpUp, as in the test above, the
    // same button levitates instead.
    RunSeconds(0.1f);
    Release(A);
    RunFrames(1);
    Press(A);
    ASSERT_EQ(State(), "Dash");
    EXPECT_NEAR(Gauge(), 80, 4) << "less what the dash drains as it lasts";
    EXPECT_EQ(Player().AttackLevel(), 1);
    ASSERT_TRUE(RunUntilState("Air", 1));
    EXPECT_GT(Feet().z, 4);
}

TEST_P(QuellisTest, APsychicShotFliesToATarget) {
    PlayWith("[]");
    const auto target = Dummy::Place({0, 1, 12});
    Press(B);
    ASSERT_EQ(State(), "PsychicShot");
    RunSeconds(0.3f);
    // The shot costs 20 when it is fired, whether or not it goes on to hit.
    EXPECT_NEAR(Gauge(), 80, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !target->Hits.empty(); }, 2)) << "a target not stunned is only flashed";
}

TEST_P(QuellisTest, CatchesAnEnemyOnlyWhileItIsStunnedAndThrowsIt) {
    PlayWith(R"([{"template": "DefaultPrefabs/Enemies/eGunner", "position": [0, 0, 4], "rotation": [0, 180, 0],
                  "components": [{"type": "eGunner", "IsFixed": true}]}])");
    const auto gunner = FindComponent<EnemyBase>();
    ASSERT_TRUE(gunner);
    Sweep();
    EXPECT_EQ(Held(), 0) << "awake";
    gunner->Object().Send("OnFlash");
    ASSERT_TRUE(gunner->Stuned);
    // Two presses in quick succession are the gesture that gathers all, so the presses of the two
    // sweeps are kept well apart.
    RunSeconds(0.6f);
    Sweep();
    ASSERT_EQ(Held(), 1);
    Press(X);
    RunSeconds(0.1f);
    EXPECT_EQ(Held(), 0);
    // The throw may already have destroyed the gunner, so its flag is read only while it lives.
    if (gunner) {
        EXPECT_TRUE(gunner->PsychoThrown);
    }
}

TEST_P(QuellisTest, APsychoShockFromAHeightThrowsCratesAwayWhereHeLands) {
    PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [3, 0, 0]}])");
    // The shock is an air move: X held while he falls starts it, where on the ground the same hold
    // charges a smash.
    Teleport({0, 6, 0});
    RunSeconds(0.1f);
    Hold(X);
    RunSeconds(0.35f);
    ASSERT_EQ(State(), "PsychoShock");
    EXPECT_NEAR(Velocity().y, -20, 0.5f);
    Release(X);
    ASSERT_TRUE(RunUntil([&] { return Ql().ShockRelease; }, 2));
    RunSeconds(0.3f);
    // The crate stood at x = 3 and he comes down at x = 0, so moving past 4 means it was pushed
    // outwards.
    EXPECT_GT(Crates()[0]->Position().x, 4) << "away from him";
    EXPECT_TRUE(RunUntilState("Ground", 1.5f));
}

TEST_P(QuellisTest, ADoubleTapGathersWhatLiesAllAroundAndAFullChargeThrowsItAll) {
    // Behind him and to his sides, out of reach of the sweep ahead.
    PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [-5, 0, -3]},
                 {"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [5, 0, -2]},
                 {"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [0, 0, -6.5]}])");
    // The first tap sweeps ahead and finds nothing, which proves the crates out of its reach. They
    // lie about 5.8, 5.4 and 6.5 units from him, and the second tap still gathers them.
    Press(Trigger);
    EXPECT_EQ(Held(), 0);
    Press(Trigger);
    ASSERT_EQ(State(), "GrabAll");
    EXPECT_EQ(Held(), 3);
    RunSeconds(0.3f);

    Hold(X);
    RunSeconds(0.7f);
    EXPECT_TRUE(Ql().ChargeGrabAll);
    EXPECT_FLOAT_EQ(Ql().ThrowForce, 50) << "fully charged";
    Release(X);
    RunFrames(3);
    EXPECT_EQ(Held(), 0) << "all at once";
    for (const auto& crate : Crates()) EXPECT_TRUE(crate->PsychoThrown);
    // The throw does not end the state: he stays in GrabAll with empty hands while it plays out.
    EXPECT_EQ(State(), "GrabAll");
    EXPECT_NEAR(TimeState("GrabAll"), 0.6f, Slack) << "then back to the ground";
    EXPECT_EQ(State(), "Ground");
}

TEST_P(QuellisTest, ADoubleTapWithNothingAroundGathersNothingAndATapInGrabAllDropsAll) {
    PlayWith("[]");
    Press(Trigger);
    Press(Trigger);
    // With nothing to gather, the second tap must not leave him in GrabAll, where he would have
    // nothing to throw.
    EXPECT_EQ(State(), "Ground");

    PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [-4, 0, -2]}])");
    Press(Trigger);
    Press(Trigger);
    ASSERT_EQ(State(), "GrabAll");
    ASSERT_EQ(Held(), 1);
    RunSeconds(0.2f);
    Press(Trigger);
    EXPECT_EQ(State(), "Ground");
    EXPECT_TRUE(Ql().PickedObjects.empty());
    EXPECT_FALSE(Crates()[0]->IsPsychokinesis);
}

TEST_P(QuellisTest, AnotherPressAfterAThrowSwitchesHandsAndThrowsTheNext) {
    PlayWith(ThreeCrates);
    Sweep();
    ASSERT_EQ(Held(), 3);
    RunSeconds(0.5f);
    Press(X);
    ASSERT_EQ(State(), "PsychoSmash");
    RunFrames(2);
    // PSmashState is 0 while a hand charges and 1 once it has thrown. A press during 1 starts the
    // other hand at 0 again, without a return to Ground between.
    ASSERT_EQ(Ql().PSmashState, 1);
    ASSERT_EQ(Held(), 2);

    // Pressed again while the throw plays out: the other hand charges, and its release throws.
    Hold(X);
    RunSeconds(0.05f);
    EXPECT_TRUE(Ql().PSmashSwitch);
    EXPECT_EQ(Ql().PSmashSwitchIndex, 1);
    EXPECT_EQ(Ql().PSmashState, 0) << "charging again";
    Release(X);
    RunSeconds(0.05f);
    EXPECT_EQ(Held(), 1);
    Press(X);
    RunSeconds(0.05f);
    EXPECT_EQ(Held(), 0);
    // The index goes 0, 1, 0 over the three throws, so each new press changes hands.
    EXPECT_EQ(Ql().PSmashSwitchIndex, 0) << "and back";
    for (const auto& crate : Crates()) EXPECT_TRUE(crate->PsychoThrown);
    EXPECT_TRUE(RunUntilState("Ground", 1.5f));
}

TEST_P(QuellisTest, ALevitationHangsInTheAirAndEndsWithTheButtonOrTheGauge) {
    PlayWith("[]");
    Teleport({0, 8, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    RunSeconds(0.3f);
    Hold(A);
    RunFrames(1);
    ASSERT_EQ(State(), "Levitate");
    RunSeconds(0.5f);
    EXPECT_NEAR(Velocity().y, 0, 0.5f) << "the fall eases to a standstill";
    const float height = Feet().y;
    RunSeconds(1);
    EXPECT_NEAR(Feet().y, height, 0.3f) << "and he hangs there";
    // A is still held, so only the gauge can end this. At 50 a second 100 lasts 2 s, and 1.5 s
    // have passed, so it ends about half a second into the wait.
    ASSERT_TRUE(RunUntilState("Air", 1)) << "the gauge ran out";
    EXPECT_LT(Gauge(), 0.1f);
    Release(A);
    ASSERT_TRUE(RunUntilState("Ground", 3));

    // The button is the same and only the gauge differs, so a refusal here can come from nothing
    // else.
    Gauge() = 0;
    JumpUp();
    Hold(A);
    RunFrames(1);
    EXPECT_NE(State(), "Levitate") << "not on an empty gauge";
}

TEST_P(QuellisTest, AHotspotInAShownMarkRaisesItsEventOnceAndCostsNothing) {
    PlayWith(R"([{"template": "@Common_PsiMarkSphere", "position": [0, 0, 0.5],
                  "components": [{"type": "Common_PsiMarkSphere", "Event": "esp"}]}])");
    const auto mark = FindComponent<Common_PsiMarkSphere>();
    RunFrames(2);
    ASSERT_TRUE(mark->Appear);
    ASSERT_EQ(Ql().HotspotObj, mark) << "he stands in its volume";
    Gauge() = 40;
    Hold(Trigger);
    RunFrames(1);
    ASSERT_EQ(State(), "Hotspot");
    EXPECT_FALSE(Ql().ManipulateObjects) << "the press went to the mark";
    // The event needs the trigger held for a while: not yet at 0.3 s, raised by 0.6 s.
    RunSeconds(0.3f);
    EXPECT_FALSE(mark->Triggered);
    RunSeconds(0.3f);
    EXPECT_TRUE(mark->Triggered);
    EXPECT_TRUE(Ql().StartHotspot);
    // At least 40 and not exactly 40, as the gauge may refill while he stands there.
    EXPECT_GE(Gauge(), 40);
    Release(Trigger);
    RunSeconds(0.05f);
    // The release moves the state on to its closing part, 1, which lasts half a second before he
    // is back on the ground.
    EXPECT_EQ(Ql().HotspotState, 1);
    EXPECT_NEAR(TimeState("Hotspot"), 0.5f, Slack);
    EXPECT_EQ(State(), "Ground");

    // Out of the mark's volume, the trigger only switches psychokinesis on.
    Teleport({0, 0, -6});
    RunFrames(2);
    EXPECT_FALSE(Ql().HotspotObj);
    Press(Trigger);
    EXPECT_EQ(State(), "Ground");
    EXPECT_TRUE(Ql().ManipulateObjects);
}

/// What one kind of catchable thing says of itself.
struct Catchable {
    // Names the kind in the trace of a failure.
    const char* Kind;
    const char* Json; ///< placed ahead of him, in reach of the sweep
    // Asked of the object itself and not of Quellis, to show that the thing answered the message.
    // IsHeld must be true when caught and false when dropped.
    std::function<bool(SceneObject&)> IsHeld, IsThrown;
    // Enemies can be caught only while stunned, so such a thing is sent a flash before the sweep.
    bool IsStunnedFirst = false;
};

// Turns a member flag into a question that can be put to any object with a T. The component is
// dereferenced unchecked, so the object must be alive and must have one; the callers test the
// reference first.
template <class T> std::function<bool(SceneObject&)> Reads(bool T::*flag) {
    return [flag](SceneObject& object) { return (*object.GetComponent<T>()).*flag; };
}

TEST_P(QuellisTest, EveryKindOfCatchableThingIsCaughtByTheSweepHeldDroppedAndThrown) {
    // Each thing has to stay in reach, and in one piece, until the sweep has it. So the rocket
    // crawls without homing, and the bomb floats without gravity on a long fuse. The pod is asked
    // only whether it is no longer held, which counts as thrown.
    const Catchable kinds[] = {
        {"crate", R"({"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "position": [0, 0, 4]})",
         Reads(&PhysicsObj::IsPsychokinesis), Reads(&PhysicsObj::PsychoThrown)},
        {"parasol", R"({"template": "DefaultPrefabs/Objects/Common/Parasol", "position": [0, 0, 4]})",
         Reads(&Parasol::IsPsychokinesis), Reads(&Parasol::PsychoThrown)},
        {"rocket", R"({"template": "Enemies/Shots/Rocket", "position": [0, 1.2, 7], "rotation": [0, 180, 0],
                       "components": [{"type": "Missile", "speed": 0.02, "homing": false}]})",
         Reads(&Missile::IsPsychokinesis), Reads(&Missile::PsychoThrown)},
        {"bomb", R"({"template": "Enemies/Shots/Bomb", "position": [0, 1.2, 4], "components": [
                       {"type": "RigidBody", "UseGravity": false}, {"type": "TimedBomb", "ExplodeTime": 20}]})",
         Reads(&TimedBomb::IsPsychokinesis), Reads(&TimedBomb::PsychoThrown)},
        {"pod", R"({"template": "Enemies/Robots/Pod", "position": [0, 1.2, 4]})", Reads(&Pod::IsPsychokinesis),
         [](SceneObject& pod) { return !pod.GetComponent<Pod>()->IsPsychokinesis; }},
        {"stunned gunner", R"({"template": "DefaultPrefabs/Enemies/eGunner", "position": [0, 0, 4], "rotation": [0, 180, 0],
                              "components": [{"type": "eGunner", "IsFixed": true}]})",
         Reads(&EnemyBase::IsPsychokinesis), Reads(&EnemyBase::PsychoThrown), true},
    };
    for (const Catchable& kind : kinds) {
        // Every kind is played twice from a fresh scene, since a thrown or dropped thing may not
        // survive to be caught again.
        for (const bool throws : {false, true}) {
            SCOPED_TRACE(Format("{}, {}", kind.Kind, throws ? "thrown" : "dropped"));
            PlayWith("[]");
            const Ref<SceneObject> thing = Spawn(kind.Json);
            // Only shots are Ordnance; for the other kinds the component is absent and nothing is
            // set.
            if (const auto shot = thing->GetComponent<Ordnance>()) shot->Player = Player().Object(); // as its launcher does
            RunFrames(2);
            if (kind.IsStunnedFirst) thing->Send("OnFlash");
            Sweep();
            ASSERT_EQ(Held(), 1);
            ASSERT_TRUE(thing);
            EXPECT_TRUE(kind.IsHeld(*thing)) << "it answers being caught";
            RunSeconds(0.3f);
            if (throws) {
                Press(X);
                RunFrames(2);
                EXPECT_EQ(Held(), 0);
                if (thing) {
                    EXPECT_TRUE(kind.IsThrown(*thing)) << "it answers being thrown";
                }
            } else {
                Press(Trigger);
                EXPECT_TRUE(Ql().PickedObjects.empty());
                // Being let go may be the end of the thing, so it is asked only if it is still
                // there.
                if (thing) {
                    EXPECT_FALSE(kind.IsHeld(*thing)) << "it answers being let go";
                }
            }
        }
    }
}

TEST_P(QuellisTest, TheSweepOpensAPsychicGateAndStopsABullet) {
    PlayWith(R"([{"template": "DefaultPrefabs/Objects/Common/Gate", "name": "Gate", "position": [0, 0, 5]}])");
    // Flying away from him, so that it stays in reach for the frame of the sweep.
    Hold(Trigger);
    const auto bullet = Spawn(R"({"template": "Enemies/Shots/Bullet", "position": [0, 1.2, 2.5]})");
    // One frame and not a full Sweep: the gate and the bullet answer at once, and the bullet would
    // soon be out of reach.
    RunFrames(1);
    Release(Trigger);
    RunFrames(1);
    EXPECT_TRUE(FindObject("Gate")->GetComponent<Gate>()->Opened);
    EXPECT_FALSE(bullet) << "caught in flight, it bursts";
    EXPECT_EQ(Held(), 0) << "neither is held";
}

// ---- Riding a crate

constexpr const char* CrateToRide = R"([{"template": "DefaultPrefabs/Objects/Common/PhysicsObj", "name": "Ride", "position": [0, 0, 3]}])";

// Adds the ride to the fixture. It is a suite of its own, so it needs its own instantiation below,
// and the tests of QuellisTest are not run again under it.
class QuellisRideTest : public QuellisTest {
public:
    // Looks the crate up anew at each call and takes the first one, so it must not be called once
    // the crate is destroyed.
    PhysicsObj& Crate() const { return *Crates()[0]; }

    /// Stands him on the crate and lifts it with the trigger held.
    void Ride() {
        // A test may ride twice, with the trigger still down from the first time. Without this
        // release the Hold below would not be a new press, and it is the press that starts the
        // lift.
        Release(Trigger);
        PlayWith(CrateToRide);
        // He is set down at the height of the crate's top and given a moment to stand, because
        // only a crate he stands on is lifted; otherwise the press would begin an ordinary sweep.
        Teleport({0, 1.3f, 3});
        RunSeconds(0.2f);
        Hold(Trigger);
        RunFrames(1);
        ASSERT_EQ(State(), "Upheave");
        RunSeconds(1);
        ASSERT_TRUE(Crate().IsUpheave);
        // He rides as a child of the crate, so whatever ends the ride must also take him off it.
        // The tests below check that parent each time he gets off by release, fall, death or the
        // crate's destruction.
        ASSERT_EQ(Player().Object().Parent(), &Crate().Object());
    }
};
INSTANTIATE_TEST_SUITE_P(, QuellisRideTest, EveryFrameRate);

TEST_P(QuellisRideTest, LiftsTheCrateHeStandsOnAndLetsGoOfItWithTheTrigger) {
    Ride();
    EXPECT_GT(Crate().Position().y, 1) << "it climbs";
    // 100 over 3.5 s is about 28.6 a second. Of the second spent riding some 0.55 s count, the
    // rest passing before the lift, which leaves about 84.
    EXPECT_NEAR(Gauge(), 100 - 100 / 3.5f * 0.55f, 3) << "a full gauge carries the ride for 3.5 s once it lifts";
    EXPECT_EQ(Player().AttackLevel(), 1);
    Release(Trigger);
    RunSeconds(0.05f);
    EXPECT_FALSE(Crate().IsUpheave);
    EXPECT_FALSE(Player().Object().Parent());
    EXPECT_TRUE(RunUntilState("Ground", 2));
}

TEST_P(QuellisRideTest, LeavingTheRideByAFallOrByDeathLetsGoOfTheCrate) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "death" : "fall");
        Ride();
        if (dies) Player().OnDeathEnter(0);
        else Teleport({20, 6, 3});
        RunSeconds(0.1f);
        EXPECT_NE(State(), "Upheave");
        EXPECT_FALSE(Crate().IsUpheave) << "it falls again";
        EXPECT_FALSE(Player().Object().Parent());
    }
}

TEST_P(QuellisRideTest, ACrateDestroyedUnderHimSetsHimDown) {
    Ride();
    Destroy(Crate().Object());
    RunFrames(3);
    // He was the crate's child when it was destroyed, so he has to be detached in time or he would
    // go with it.
    ASSERT_TRUE(FindComponent<Quellis>()) << "the rider lives on";
    EXPECT_FALSE(Player().Object().Parent());
    EXPECT_TRUE(RunUntilState("Ground", 3));
}

TEST_P(QuellisRideTest, TheSmashHurlsTheCrateBeforeLettingGoAndSpringsOff) {
    Ride();
    const float height = Feet().y;
    Press(X);
    ASSERT_EQ(State(), "UpheaveSmash");
    // Both flags are read straight after the press: the crate must already count as thrown when it
    // stops being ridden, or it would merely fall.
    EXPECT_TRUE(Crate().PsychoThrown);
    EXPECT_FALSE(Crate().IsUpheave);
    RunSeconds(0.2f);
    EXPECT_GT(Feet().y, height) << "he springs up";
    RunFrames(2);
    // The ridden crate has an entry among the picked objects as well, and it is cleared a little
    // later than the flags change.
    EXPECT_TRUE(Ql().PickedObjects.empty()) << "the thrown crate's entry is cleared";
    EXPECT_TRUE(RunUntilState("Ground", 3));
}

TEST_P(QuellisRideTest, FallingFromTheSmashHeFiresAShotOrLevitates) {
    for (const char* button : {B, A}) {
        SCOPED_TRACE(button);
        Ride();
        Press(X);
        ASSERT_EQ(State(), "UpheaveSmash");
        Press(button);
        EXPECT_EQ(State(), "UpheaveSmash") << "not while he rises";
        // The moves open only once he begins to fall, so the same button that was ignored a moment
        // ago works from here on.
        ASSERT_TRUE(RunUntil([&] { return Ql().UpheadSmashCanUseMoves; }, 2));
        // The ride has already used part of the gauge, so the shot's cost of 20 is measured from
        // here and not from 100.
        const float gauge = Gauge();
        if (button == B) {
            Press(B);
            ASSERT_EQ(State(), "PsychicShot");
            RunSeconds(0.3f);
            EXPECT_EQ(FindComponents<SmashBall>().size(), 1u);
            EXPECT_NEAR(Gauge(), gauge - 20, 1);
        } else {
            Hold(A);
            RunFrames(1);
            EXPECT_EQ(State(), "Levitate");
            Release(A);
        }
        EXPECT_TRUE(RunUntilState("Ground", 4));
    }
}

} // namespace
} // namespace game
