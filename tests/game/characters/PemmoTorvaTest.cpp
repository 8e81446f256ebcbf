/*
 * Drives the two companions with input and stage objects, and checks the states, speeds, gauge and
 * projectiles that result. A test loads a small stage with Play, puts the player in place, presses
 * or holds a button, and runs until a state or condition comes up within a time limit. Pemmo's
 * throws are followed from the hand, through DRBState, to the bomb and the rings that it scatters.
 * Torva's attacks are measured by their duration, velocity and attack level. Times already spent
 * before a measurement are added back, so the sums hold at each frame rate.
 */
#include "game/characters/companion/pemmo/Pemmo.h"
#include "game/characters/companion/shots/RingBombs.h"
#include "game/characters/companion/torva/Torva.h"
#include "game/characters/followers/AmigoSwitch.h"
#include "game/enemies/Enemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Trace.h"
#include "game/player/Harm.h"
#include "tests/game/characters/ControllerTest.h"

// The two companions on the shared template: Pemmo flies, swipes and throws ring bombs; Torva accel-jumps, claws and
// lunges.

namespace game {
namespace {

/// A fixed gunner, facing the player, at `position`.
std::string Gunner(Vector3 position) {
    // Doubled braces come out of Format as the single braces of the JSON; only the three plain
    // pairs take the coordinates. The half turn makes the gunner look toward negative z, so it
    // faces a player at the origin when it is placed ahead of him.
    return Format(R"({{"template": "DefaultPrefabs/Enemies/eGunner", "position": [{}, {}, {}], "rotation": [0, 180, 0],
                       "components": [{{"type": "eGunner", "IsFixed": true}}]}})",
                  position.x, position.y, position.z);
}

class PemmoTorvaTest : public ControllerTest {
public:
    // The player is looked up on each call, so these stay right after a second Play in the same
    // test. Use the one that matches the character passed to Play.
    Pemmo& Pm() const { return PlayerAs<Pemmo>(); }
    Torva& Tv() const { return PlayerAs<Torva>(); }

    static int Bombs() { return FindComponents<DummyRingBomb>().Count(); }
    static int Rings() { return FindComponents<DummyRing>().Count(); }

    /// Jumps, lets go of A, and presses it again in the air.
    void JumpAndPressAgain() {
        JumpUp();
        Press(A);
    }
};
INSTANTIATE_TEST_SUITE_P(, PemmoTorvaTest, EveryFrameRate);

// ---- Both

TEST_P(PemmoTorvaTest, BothRunBrakeJumpFallGetHurtAndDieThroughTheTemplate) {
    for (const char* character : {"pemmo", "torva"}) {
        SCOPED_TRACE(character);
        Play(FloorStrip(200), {.Character = character, .HasFloor = false});
        EXPECT_EQ(Player().PlayerName, character);
        EXPECT_EQ(EnumName(Player().PlayerPrefab), character);
        ASSERT_NO_FATAL_FAILURE(RunAndBrake(Player().TopSpeed - 0.5f));
        JumpAndLand(0, [&] { EXPECT_EQ(Player().AttackLevel(), 0); });

        // At 98 he is just short of the strip's end, so running on takes him over the edge and
        // into Air. He is put back above the middle straight away, as there is no other floor to
        // land on.
        Teleport({0, 0, 98});
        Stick(0, 1);
        ASSERT_TRUE(RunUntilState("Air", 2));
        Stick(0, 0);
        Teleport({0, 0, 0});
        ASSERT_TRUE(RunUntilState("Ground", 1));

        // The order counts: he survives the hit that costs him his rings, while the death ends
        // this character's run. The next pass starts afresh with its own Play.
        LosesRingsAndGetsUp(25);
        DiesOfAHitWithoutRings();
    }
}

TEST_P(PemmoTorvaTest, EachKnowsItsOwnStateNamesAndIgnoresTheRest) {
    Play("[]", {.Character = "pemmo"});
    // Starting from a state other than Ground shows that a foreign name is ignored outright: it
    // neither changes the state nor resets it to the usual one.
    Player().SetState("RainbowRing");
    EXPECT_EQ(State(), "RainbowRing");
    Player().SetState("SpinningClaw");
    EXPECT_EQ(State(), "RainbowRing") << "Torva's";

    Play("[]", {.Character = "torva"});
    Player().SetState("CrowAttack");
    EXPECT_EQ(State(), "CrowAttack");
    Player().SetState("Fly");
    EXPECT_EQ(State(), "CrowAttack") << "Pemmo's";
    Player().SetState("RainbowRing");
    EXPECT_EQ(State(), "CrowAttack") << "a label that he lacks";
}

TEST_P(PemmoTorvaTest, BothAreLaunchedAndHandedBackByTheStageObjectsTheirStatesName) {
    IsLaunchedAndHandedBackByEach("pemmo",
                                  {"Spring", "Widespring", "JumpPanel", "Common_DashRing", "Common_RainbowRing"});
    // A rainbow ring's label is one that Torva lacks.
    IsLaunchedAndHandedBackByEach("torva", {"Spring", "Widespring", "JumpPanel", "Common_DashRing"});
    for (const char* character : {"pemmo", "torva"}) {
        SCOPED_TRACE(Format("{} on the rail", character));
        ASSERT_NO_FATAL_FAILURE(GrindsTheRailToItsEnd(character));
    }
}

TEST_P(PemmoTorvaTest, TheTraceReadsTheirStatesAndOwnFields) {
    const struct {
        const char* Character;
        std::vector<std::string> Items;
    } cases[] = {
        {"pemmo", {"Pemmo.PlayerState", "Pemmo.CurSpeed", "Pemmo.FlyReleasedKey", "Pemmo.CanRegenFly", "Pemmo.DRBState"}},
        {"torva", {"Torva.PlayerState", "Torva.CurSpeed", "Torva.ReachedApex", "Torva.SpinRelease", "Torva.AttackSpeed"}},
    };
    for (const auto& [character, items] : cases) {
        Play("[]", {.Character = character});
        const std::string line = Trace(items).Line();
        // The state has to stay first in each list, since only items[0] is checked together with
        // its value, as in "Pemmo.PlayerState":"Ground". The other fields just have to appear as
        // quoted keys.
        EXPECT_NE(line.find(Format(R"("{}":"Ground")", items[0])), std::string::npos) << line;
        for (const std::string& item : items) EXPECT_NE(line.find('"' + item + '"'), std::string::npos) << item;
    }
}

// ---- Pemmo

TEST_P(PemmoTorvaTest, PemmoFliesWhileTheGaugeLastsAndThenOnlySinks) {
    Play("[]", {.Character = "pemmo"});
    EXPECT_EQ(Player().HUD->GaugeModule, Name("gauge_module_pemmo"));
    Gauge() = 0;
    // The gauge refills in the air as well, so the healing is switched off too; otherwise it would
    // no longer be empty when A is pressed again.
    Player().HUD->GaugeHeal = 0;
    JumpAndPressAgain();
    EXPECT_EQ(State(), "Jump") << "no flight on an empty gauge";
    ASSERT_TRUE(RunUntilState("Ground", 3));
    Player().HUD->GaugeHeal = 115;
    RunSeconds(1);
    // A second at 115 would pass 100, so this also shows that the gauge stops at its maximum.
    EXPECT_NEAR(Gauge(), 100, 0.5f) << "115 a second on the ground";

    // Climbing, a full gauge lasts 100 / (100 / (3 * 1.5 * 0.75)) = 3.375 s.
    JumpUp();
    Hold(A);
    RunFrames(1);
    ASSERT_EQ(State(), "Fly");
    RunSeconds(1);
    EXPECT_NEAR(Velocity().y, 5, 0.2f) << "climbs at 17 a second squared up to 5";
    EXPECT_FALSE(Pm().FlyReleasedKey);
    // The flight has already lasted a second, so the start is set back by that much. The single
    // frame before it is covered by the doubled tolerance.
    const float start = Now() - 1;
    ASSERT_TRUE(RunUntil([&] { return Pm().FlyingTired; }, 3));
    EXPECT_NEAR(Now() - start, 3.375f, 2 * Slack);
    EXPECT_EQ(State(), "Fly") << "a tired flight goes on, sinking";
    RunSeconds(0.5f);
    EXPECT_TRUE(Pm().FlyReleasedKey) << "though A is still held";
    // Once tired he loses 17 a second from his climb of 5, which makes -3.5 after half a second.
    EXPECT_NEAR(Velocity().y, 5 - 0.5f * 17, 0.5f);
    ASSERT_TRUE(RunUntilState("Ground", 4));
    Release(A);

    // Sinking, it lasts 5.625 s, and the sink is capped at 25.
    Gauge() = 100;
    RunFrames(2);
    // At no more than 25 a second, 2.5 s of sinking costs at most 62.5 of these 120 units, so he
    // is still in flight when the speed and gauge are read.
    Teleport({0, 120, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    Press(A);
    ASSERT_EQ(State(), "Fly");
    RunSeconds(2.5f);
    EXPECT_NEAR(Velocity().y, -25, 0.1f);
    // The gauge loses 100 / 5.625, or about 17.8, a second, which leaves some 55.6 after 2.5 s.
    EXPECT_NEAR(Gauge(), 100 - 2.5f * 100 / 5.625f, 2);
}

TEST_P(PemmoTorvaTest, PemmoTakesWingFromASpringsFlightOnceItLetsGoOfHim) {
    Play(R"([{"template": "@Spring", "name": "It", "position": [0, 0, 9]}])", {.Character = "pemmo"});
    Gauge() = 100;
    Teleport({0, 0, 9});
    ASSERT_TRUE(RunUntil([&] { return State() == "Spring"; }, 1));
    // With its collider off, the spring cannot catch him again, so what follows belongs to this
    // one launch.
    The<Collider>("It")->SetEnabled(false);
    Press(A);
    EXPECT_EQ(State(), "Spring") << "not while the spring holds the controls";
    // The state's name stays "Spring" after the controls come back, so both have to be tested: the
    // same press of A is ignored before this moment and starts the flight after it.
    ASSERT_TRUE(RunUntil([&] { return State() == "Spring" && !Player().LockControls; }, 2));
    Press(A);
    EXPECT_EQ(State(), "Fly");
}

TEST_P(PemmoTorvaTest, PemmoThrowsAQuickBombAtTheNearestEnemyAndItBurstsIntoTenRings) {
    Play("[" + Gunner({4, 0, 12}) + "]", {.Character = "pemmo"});
    const auto gunner = FindComponent<Enemy>();
    ASSERT_TRUE(gunner);
    const int health = gunner->CurHealth;
    RunSeconds(0.3f);
    Press(X);
    ASSERT_EQ(State(), "DummyRingBomb");
    EXPECT_FALSE(Pm().DRSnipe);
    EXPECT_TRUE(Pm().ThrowItem.IsHeld());
    ASSERT_TRUE(RunUntil([&] { return Pm().DRBState == 1; }, 0.3f));
    const auto bomb = FindComponent<DummyRingBomb>();
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->IsEnabled());
    EXPECT_TRUE(bomb->ClosestTarget) << "a quick bomb homes";
    EXPECT_EQ(bomb->Player.Get(), &Player().Object());
    EXPECT_NEAR(TimeState("DummyRingBomb"), 0.55f, Slack);

    // It curves onto the gunner, off to the side, bursts there and scatters ten rings 36 degrees apart.
    int rings = 0;
    // The rings are counted before the bomb is looked for, so the frame in which it bursts is
    // included. Keeping the largest count matters because a ring may vanish soon afterwards, when
    // it strikes something.
    ASSERT_TRUE(RunUntil([&] {
        rings = Max(rings, Rings());
        return Bombs() == 0;
    }, 2));
    EXPECT_EQ(rings, 10);
    Teleport({0, 0, -60});
    // Ten seconds for the rings and 1.2 for the glint make 11.2, so 11.5 s is just enough for the
    // last of them to go.
    RunSeconds(11.5f);
    // The handle turns false once the gunner is destroyed, so a kill counts as well as lost
    // health.
    EXPECT_TRUE(!gunner || gunner->CurHealth < health) << "the burst or its rings struck it";
    EXPECT_EQ(Rings(), 0) << "each ring vanishes within ten seconds, and its glint after 1.2 more";
}

TEST_P(PemmoTorvaTest, ABurstScattersTenRingsRoundARandomStartAndEachStrikesOnceAfterItsGrace) {
    Play("[" + Gunner({0, 0, 40}) + "]", {.Character = "pemmo"});
    const auto bomb = Spawn(R"({"template": "Characters/Pemmo/RingBomb", "position": [0, 1, 20]})");
    bomb->GetComponent<DummyRingBomb>()->Player = Player().Object();
    // This is a copy of the generator, taken before the burst. The burst draws from the original,
    // and the copy then yields the same numbers again, so it must not be taken any later.
    RandomGenerator draws = Random();
    // The first number drawn is the starting angle. It has to be taken from the copy as well, or
    // each speed and lift below would be compared with the wrong draw.
    bomb->GetComponent<DummyRingBomb>()->DropDummyRing();
    // Each ring draws its outward speed, then its lift, on every build alike.
    draws.Range(0.0f, 360.0f);
    for (const auto& ring : FindComponents<DummyRing>()) {
        const float speed = draws.Range(0.0f, DummyRingBomb::RingSpeedMax);
        const float lift = draws.Range(DummyRingBomb::RingLiftMin, DummyRingBomb::RingLiftMax);
        EXPECT_NEAR(Length(ring->_Rigidbody->Velocity().WithY(0)), speed, 1e-4f);
        EXPECT_NEAR(ring->_Rigidbody->Velocity().y, lift, 1e-4f);
    }
    // The rings leave from a single point, so they need a frame of movement before their positions
    // show a heading.
    RunFrames(1);
    const auto rings = FindComponents<DummyRing>();
    ASSERT_EQ(rings.Count(), 10);
    List<float> headings;
    for (const auto& ring : rings) {
        const Vector3 out = (ring->Position() - Vector3{0, 1, 20}).WithY(0);
        // The angle is measured from the z axis and may be negative; adding 360 and taking the
        // remainder brings it into 0 to 360. A heading of -36 becomes 324, for example, so that
        // sorting puts neighbours side by side.
        headings.push_back(std::fmod(std::atan2(out.x, out.z) / DegreesToRadians + 360, 360.0f));
    }
    std::ranges::sort(headings);
    for (std::size_t i = 1; i < headings.size(); ++i) EXPECT_NEAR(headings[i] - headings[i - 1], 36, 1);

    // A ring put on the gunner at once waits out its half second, then hits it once and vanishes.
    const auto gunner = FindComponent<Enemy>();
    const int health = gunner->CurHealth;
    DummyRing& ring = *rings[0];
    // Made kinematic, the ring stays where the test puts it instead of flying on.
    ring._Rigidbody->SetKinematic(true);
    ring.Object().SetPosition(gunner->Position() + Vector3::Up * 0.6f);
    RunSeconds(0.3f);
    EXPECT_EQ(gunner->CurHealth, health);
    EXPECT_FALSE(ring.Destroyed);
    // The ring is taken off the gunner at about 0.3 s and put back at about 0.6 s. Its half second
    // of grace therefore runs out while it touches nothing, and the hit has to come from the
    // second contact.
    ring.Object().SetPosition({0, 40, 0});
    RunSeconds(0.3f);
    ring.Object().SetPosition(gunner->Position() + Vector3::Up * 0.6f);
    RunSeconds(0.1f);
    EXPECT_TRUE(ring.Destroyed);
    EXPECT_TRUE(!gunner || gunner->CurHealth == health - 1);
}

TEST_P(PemmoTorvaTest, ARingBombPassesCompanionsAndDebrisAndBurstsOnTheFirstSolidThingItMeets) {
    // A companion stands in the way, then a fragment of a broken crate, then a wall that keeps what strikes it.
    Play(R"([{"name": "Amigo_umbrek", "position": [0, 0, 3],
               "components": [{"type": "PlayerStart", "Player_No": 1, "Player_Name": "umbrek", "Amigo": true}]},
              {"name": "Fragment", "layer": "BrokenObj", "position": [0, 0.8, 6],
               "components": [{"type": "BoxCollider", "Size": [2, 2, 0.5]}]},
              {"name": "Wall", "layer": "PlayerCollision", "position": [0, 1, 10],
               "components": [{"type": "BoxCollider", "Size": [6, 2, 0.5]}, {"type": "Dummy"}]}])",
         {.Character = "pemmo"});
    RunSeconds(0.3f);
    Press(X);
    ASSERT_TRUE(RunUntil([&] { return Pm().DRBState == 1; }, 0.3f));
    const auto bomb = FindComponent<DummyRingBomb>();
    ASSERT_TRUE(bomb);
    Vector3 velocity;
    // The bomb's velocity can no longer be read once it has burst, so it is noted in each frame.
    // The last value kept is the one just before the impact, from which the expected force is
    // worked out.
    ASSERT_TRUE(RunUntil([&] {
        if (bomb) velocity = bomb->GetComponent<RigidBody>()->Velocity();
        return !bomb;
    }, 1));
    const auto wall = The<Dummy>("Wall");
    ASSERT_EQ(wall->Hits.size(), 1u) << "nothing before the wall set it off";
    EXPECT_EQ(wall->Hits[0].damage, 1);
    EXPECT_EQ(wall->Hits[0].player, Player().Object());
    EXPECT_THAT(wall->Hits[0].force, IsNear(velocity * 0.25f, 0.5f)) << "a quarter of its speed";
    EXPECT_EQ(Rings(), 10);
    EXPECT_EQ(FindComponents<AmigoSwitch>().Count(), 1);

    // Thrown up into the open, it touches nothing and is gone after five seconds, without a burst.
    for (const auto& ring : FindComponents<DummyRing>()) DestroyImmediately(ring->Object());
    const auto lone = Spawn(R"({"template": "Characters/Pemmo/RingBomb", "position": [0, 3, -5]})");
    // This does by hand what a throw does: the body is freed, given its velocity, and the
    // component is switched on. The two waits add up to 4.9 and 5.1 s, on either side of the
    // five-second limit.
    lone->GetComponent<RigidBody>()->SetKinematic(false);
    lone->GetComponent<RigidBody>()->SetVelocity({0, 10, 0});
    lone->GetComponent<DummyRingBomb>()->SetEnabled(true);
    RunSeconds(4.9f);
    EXPECT_TRUE(lone);
    RunSeconds(0.2f);
    EXPECT_FALSE(lone);
    EXPECT_EQ(Rings(), 0);
}

TEST_P(PemmoTorvaTest, AHeldXAimsOverTheShoulderAndThrowsAlongTheViewOnRelease) {
    Play("[]", {.Character = "pemmo"});
    RunSeconds(0.3f);
    Hold(X);
    RunSeconds(0.3f);
    ASSERT_EQ(State(), "DummyRingBomb");
    EXPECT_TRUE(Pm().DRSnipe);
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
    Release(X);
    // X has now been down for 0.3 s and up for 0.05, which is still short of the 0.4 s that the
    // bomb must spend in the hand. Letting go early therefore delays the throw and does not cancel
    // it.
    RunSeconds(0.05f);
    EXPECT_TRUE(Pm().ThrowItem.IsHeld()) << "no sooner than 0.4 s after it appeared";
    ASSERT_TRUE(RunUntil([&] { return Pm().DRBState == 1; }, 0.5f));
    const auto bomb = FindComponent<DummyRingBomb>();
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->ClosestTarget) << "an aimed bomb does not home";
    RunFrames(1);
    ASSERT_TRUE(bomb);
    // A push of 600 on a mass of 20 gives a speed of 30; the check leaves a wide margin below
    // that.
    EXPECT_GT(Length(bomb->GetComponent<RigidBody>()->Velocity()), 20) << "600 on a bomb of 20";

    // X held again after 0.45 s readies another without leaving the state.
    RunSeconds(0.2f);
    Hold(X);
    // DRBState goes back to 0 while a new bomb is readied and to 1 when it is thrown, all within
    // the same state. Only when X stays up does the state run out into Ground.
    ASSERT_TRUE(RunUntil([&] { return Pm().DRBState == 0; }, 0.4f));
    EXPECT_EQ(State(), "DummyRingBomb");
    Release(X);
    ASSERT_TRUE(RunUntil([&] { return Pm().DRBState == 1; }, 0.6f));
    ASSERT_TRUE(RunUntilState("Ground", 0.7f));
    EXPECT_NE(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
}

TEST_P(PemmoTorvaTest, ABombStillInTheHandGoesWithAThrowThatIsCutShort) {
    Play("[]", {.Character = "pemmo"});
    RunSeconds(0.3f);
    Hold(X);
    RunSeconds(0.4f);
    ASSERT_EQ(State(), "DummyRingBomb");
    ASSERT_TRUE(Pm().ThrowItem.IsHeld());
    // With rings in hand the hit leads to Hurt and not to death, which is the interruption wanted
    // here.
    Attempt().rings = 5;
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(State(), "Hurt");
    RunFrames(1);
    EXPECT_EQ(Bombs(), 0) << "no inert bomb is left where the hand was";
    EXPECT_NE(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
}

TEST_P(PemmoTorvaTest, PemmoThrowsFromTheAirAtMostEveryThirdOfASecond) {
    Play("[]", {.Character = "pemmo"});
    Gauge() = 100;
    Teleport({0, 20, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    Press(A);
    ASSERT_EQ(State(), "Fly");
    Press(X);
    EXPECT_EQ(Bombs(), 1) << "the first at once";
    // This press comes too soon after the first and is dropped, not saved up: there is still one
    // bomb until X is pressed again after the wait.
    Press(X);
    EXPECT_EQ(Bombs(), 1);
    RunSeconds(0.3f);
    Press(X);
    EXPECT_EQ(Bombs(), 2);
    RunSeconds(0.1f);
    const auto bombs = FindComponents<DummyRingBomb>();
    EXPECT_NEAR(Length(bombs[0]->GetComponent<RigidBody>()->Velocity()), 300.0f / 20, 1) << "half a ground throw";
    EXPECT_EQ(State(), "Fly");

    // Tired, he throws at half that.
    Gauge() = 0;
    // The empty gauge makes him tired within a few frames, while the state stays Fly, so he can
    // still throw. The expected speed drops from 300 / 20 = 15 to 150 / 20 = 7.5.
    ASSERT_TRUE(RunUntil([&] { return Pm().FlyingTired; }, 0.2f));
    RunSeconds(0.3f);
    Press(X);
    RunSeconds(0.1f);
    const auto tired = FindComponents<DummyRingBomb>();
    ASSERT_EQ(tired.Count(), 3);
    EXPECT_NEAR(Length(tired[2]->GetComponent<RigidBody>()->Velocity()), 150.0f / 20, 1);
}

TEST_P(PemmoTorvaTest, TheWhirrStartsAtFullVolumeInFlightAndAtARunAndFades) {
    Play("[]", {.Character = "pemmo"});
    const AudioSource& whirr = *Pm().flySource;
    RunSeconds(0.5f);
    EXPECT_LT(whirr.Volume, 0.01f) << "silent while he stands";
    RunUpTo(14.6f);
    RunFrames(1);
    EXPECT_GT(whirr.Volume, 0.9f) << "from 14.5 up";
    RunSeconds(1);
    // After a second at rate one, about 0.37 of the volume is left, although he is still running:
    // the speed starts the sound but does not hold it up.
    EXPECT_NEAR(whirr.Volume, std::exp(-1.0f), 0.05f) << "fading at a rate of one a second";
    Stick(0, 0);
    RunSeconds(1);
    EXPECT_LT(whirr.Volume, 0.05f) << "and five times as fast once he slows";
}

TEST_P(PemmoTorvaTest, PemmoSwipesOnTheGroundAndBouncesOffWhatASwipeInTheAirHits) {
    Play("[]", {.Character = "pemmo"});
    const auto target = Dummy::Place({0, 0.5f, 1});
    RunSeconds(0.2f);
    Press(B);
    ASSERT_EQ(State(), "TailSwipe");
    EXPECT_EQ(Pm().AttackLevel(), 1);
    EXPECT_NEAR(TimeState("TailSwipe"), 0.35f, Slack);
    EXPECT_EQ(State(), "Ground");
    EXPECT_FALSE(target->Hits.empty());

    // The target is moved out of reach while he gets into the air, and its earlier hits are
    // cleared. The hit awaited below can then only come from the swipe in the air.
    target->Object().SetPosition({0, 40, 0});
    Teleport({0, 6, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    target->Hits.clear();
    target->Object().SetPosition(Player().Position() + Vector3{0, -0.5f, 0.5f});
    Press(B);
    ASSERT_TRUE(RunUntil([&] { return !target->Hits.empty(); }, 0.2f));
    EXPECT_EQ(State(), "AerialTailSwipe");
    RunFrames(1);
    EXPECT_NEAR(Velocity().y, 12, 0.5f) << "straight up";
    EXPECT_FALSE(Pm().CanRegenFly);
    ASSERT_TRUE(RunUntilState("Air", 0.5f));
}

TEST_P(PemmoTorvaTest, AnAirSwipeStopsTheGaugeRefillingUntilPemmoLands) {
    Play("[]", {.Character = "pemmo"});
    RunFrames(2);
    Teleport({0, 12, 0});
    ASSERT_TRUE(RunUntilState("Air", 0.2f));
    Gauge() = 50;
    RunSeconds(0.2f);
    // 0.2 s at 115 adds 23, so about 73 is expected.
    EXPECT_NEAR(Gauge(), 50 + 0.2f * 115, 3) << "in the air too, before any swipe";
    Press(B);
    ASSERT_EQ(State(), "AerialTailSwipe");
    // Setting the gauge back to 50 after the swipe has begun leaves room for it to rise, so an
    // unchanged 50 shows that the refill has stopped and not that the gauge is full.
    Gauge() = 50;
    ASSERT_TRUE(RunUntilState("Air", 0.5f));
    RunSeconds(0.2f);
    EXPECT_NEAR(Gauge(), 50, 0.01f);
    ASSERT_TRUE(RunUntilState("Ground", 3));
    RunSeconds(0.2f);
    EXPECT_GT(Gauge(), 60);
}

// ---- Torva

TEST_P(PemmoTorvaTest, TorvasAccelJumpAttacksOnlyWhenHeldToItsTop) {
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held" : "tapped");
        Play("[]", {.Character = "torva"});
        JumpUp();
        Hold(A);
        RunFrames(1);
        ASSERT_EQ(State(), "AccelJump");
        if (!isHeld) Release(A);
        // By 0.7 s the top of the jump has passed. Only with A held until then is ReachedApex set
        // and the attack level raised from -1 to 1.
        RunSeconds(0.7f);
        EXPECT_EQ(Tv().ReachedApex, isHeld);
        EXPECT_EQ(Tv().AttackLevel(), isHeld ? 1 : -1);
        ASSERT_TRUE(RunUntilState("Ground", 4));
    }
}

TEST_P(PemmoTorvaTest, TorvasFireClawHopsAndDashesFromTheGroundAndHomesWithATarget) {
    Play("[]", {.Character = "torva"});
    RunSeconds(0.2f);
    Press(X);
    ASSERT_EQ(State(), "FireClaw");
    EXPECT_EQ(Tv().AttackLevel(), -1) << "the dash is unprotected";
    RunSeconds(0.15f);
    EXPECT_NEAR(Velocity().y, 8, 0.1f);
    EXPECT_NEAR(Velocity().WithY(0).z, 20, 0.5f);
    ASSERT_TRUE(RunUntilState("Ground", 2));

    // From the air there is no hop: it only falls while it dashes.
    JumpUp();
    Press(X);
    ASSERT_EQ(State(), "FireClaw");
    EXPECT_TRUE(Tv().AirFireClaw);
    const float rise = Velocity().y;
    RunSeconds(0.1f);
    // Without a hop only gravity changes the vertical speed: 25 a second for 0.1 s takes off 2.5.
    EXPECT_NEAR(Velocity().y, rise - 25 * 0.1f, 0.6f);
    EXPECT_NEAR(Velocity().WithY(0).z, 20, 0.5f);
    ASSERT_TRUE(RunUntilState("Ground", 2));

    // With a gunner ahead, the claw homes, and the hit leads to the hop, which held X keeps up for 0.45 s.
    Play("[" + Gunner({0, 0, 8}) + "]", {.Character = "torva"});
    RunSeconds(0.2f);
    ASSERT_TRUE(Player().HomingTarget);
    Hold(X);
    RunFrames(1);
    ASSERT_EQ(State(), "Homing");
    ASSERT_TRUE(RunUntilState("AfterHoming", 1));
    EXPECT_TRUE(Tv().HAPressed);
    // A climb of 6 serves as the mark for the hop: the speed first has to pass it, and its fall
    // below 6 shows when the held X stops working, timed from AHEnterTime.
    ASSERT_TRUE(RunUntil([&] { return Velocity().y > 6; }, 0.1f));
    const float hop = Tv().AHEnterTime;
    ASSERT_TRUE(RunUntil([&] { return Velocity().y < 6; }, 1));
    EXPECT_NEAR(Now() - hop, 0.45f, Slack);
    Release(X);
    RunFrames(2);
    Press(X);
    // Either is right, depending on whether there is still a target to home on.
    EXPECT_TRUE(State().IsAnyOf("FireClaw", "Homing")) << State().Text();
}

TEST_P(PemmoTorvaTest, TorvasSpinningClawLastsThreeSecondsTappedUpToFifteenHeldAndEndsOnASecondPress) {
    Play("[]", {.Character = "torva"});
    RunSeconds(0.2f);
    Press(Y);
    ASSERT_EQ(State(), "SpinningClaw");
    EXPECT_EQ(Tv().AttackLevel(), 1);
    EXPECT_NEAR(TimeState("SpinningClaw"), 3, Slack);

    Hold(Y);
    RunFrames(1);
    ASSERT_EQ(State(), "SpinningClaw");
    RunSeconds(6);
    EXPECT_EQ(State(), "SpinningClaw") << "held";
    // Together with the 6 s already held, this makes the full 15.
    EXPECT_NEAR(TimeState("SpinningClaw"), 9, Slack);
    Release(Y);
    RunSeconds(0.2f);

    // A press of a single frame ends it, also at 120 frames a second, where every other frame has no step.
    for (const int offset : {0, 1}) {
        Press(Y);
        ASSERT_EQ(State(), "SpinningClaw");
        RunSeconds(0.5f);
        RunFrames(offset);
        // The extra frame of the second pass moves this press to the other kind of frame, so a
        // press in a frame without a step has to be remembered until the next one.
        Press(Y);
        RunFrames(2);
        EXPECT_EQ(State(), "Ground") << offset;
        RunSeconds(0.2f);
    }
}

TEST_P(PemmoTorvaTest, TorvasCrowAttackLungesFromStandstillAndKeepsARunsSpeed) {
    Play("[]", {.Character = "torva"});
    RunSeconds(0.2f);
    Press(B);
    ASSERT_EQ(State(), "CrowAttack");
    EXPECT_TRUE(Tv().IdleAttack);
    RunFrames(1);
    // At 120 frames a second, one frame takes off 55 / 120, which leaves about 24.5.
    EXPECT_GT(Player().CurSpeed, 20) << "from 25";
    // From 25 down by 55 a second, it stands still after 0.45 s, and ends at 0.575 s.
    EXPECT_NEAR(TimeState("CrowAttack") + 1.0f / GetParam(), 0.575f, Slack);
    EXPECT_EQ(Player().CurSpeed, 0);

    RunUpTo(15);
    Press(B);
    ASSERT_EQ(State(), "CrowAttack");
    EXPECT_FALSE(Tv().IdleAttack);
    RunSeconds(0.2f);
    EXPECT_NEAR(Player().CurSpeed, Tv().AttackSpeed, 0.01f);
    EXPECT_GE(Tv().AttackSpeed, 15);
    // The 0.2 s run above are added back, so the whole attack lasts 0.525 s, a little less than
    // the one from a standstill.
    EXPECT_NEAR(TimeState("CrowAttack") + 0.2f, 0.525f, Slack);
}

} // namespace
} // namespace game
