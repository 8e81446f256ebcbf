/*
 * Puts the player into a gimmick, waits partway through the ride, then breaks it off with a hit or
 * a death. The rows of Rides feed both tests; Board() brings the player to the moment of the blow,
 * and ExpectLetGo() checks afterwards that no trace of the takeover is left on the body, the mesh
 * or the camera.
 */
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

struct Ride {
    const char* Template;
    Vector3 Place; ///< of the object
    Vector3 Entry; ///< where the player's feet are put
    float Wait;    ///< seconds from the takeover to the blow
    // JSON members, without the outer braces, that Board() hands to Place().
    const char* Fields = "";
    const char* Character = "varko_new";
};

const Ride Rides[] = {
    {"Spring", {0, 0, 9}, {0, 0, 9}, 0.15f},
    {"Widespring", {0, 0, 9}, {0, 0, 9}, 0.15f},
    {"JumpPanel", {0, 0, 9}, {0, 0, 9}, 0.3f},
    {"JumpBoard", {0, 0, 9}, {0, 0, 9}, 0.3f},
    {"DashPanel", {0, 0, 9}, {0, 0, 9}, 0.2f},
    {"SplineEMC", {0, 0, 9}, {0, 0, 9}, 0.2f},
    {"Common_DashRing", {0, 5, 9}, {0, 5, 9}, 0.2f},
    {"Common_RainbowRing", {0, 5, 9}, {0, 5, 9}, 0.2f},
    {"WindCollisionBox", {0, 1.6f, 9}, {0, 1.5f, 9}, 0.3f},
    {"UpDownReel", {0, 14, 9}, {0, 1.5f, 9}, 0.02f},
    {"UpDownReel", {0, 14, 9}, {0, 1.5f, 9}, 1},
    {"Bungee", {0, 0, 9}, {0, 0, 9}, 1},
    {"Bungee", {0, 0, 9}, {0, 0, 9}, 4.2f},
    {"Pole", {-2.5f, 3, 9}, {0, 2.5f, 9}, 1},
    {"Rope", {0, 3, 5}, {0, 3, 9}, 0.1f},
    {"Rope", {0, 3, 5}, {0, 3, 9}, 0.4f},
    {"Tarzan", {0, 3, 9}, {0, 3, 9}, 0.4f, "", "princess"},
    {"ChainJump", {0, 3, 9}, {0, 3, 9}, 0.4f, R"("TargetMode": "SetVector", "LandPosition": [0, 9, 50])"},
    {"ChainJump",
     {0, 3, 9},
     {0, 3, 9},
     0.4f,
     R"("TargetMode": "SetVector", "LandPosition": [0, 9, 50], "JumpSplinter": true)"},
};

class InterruptedGimmickTest : public GimmickTest, public testing::WithParamInterface<Ride> {
public:
    // Its ASSERTs only return from this function, so a test must wrap the call in
    // ASSERT_NO_FATAL_FAILURE, or it would go on to strike a player who was never held.
    void Board() {
        const Ride& ride = GetParam();
        Setting.Character = ride.Character;
        Place(ride.Template, ride.Place, ride.Fields);
        Teleport(ride.Entry);
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 2));
        RunSeconds(ride.Wait);
        // Checked again because a Wait longer than the ride would let the blow land on a player
        // who is already free.
        ASSERT_TRUE(IsTakenOver());
    }

    void ExpectLetGo() {
        EXPECT_FALSE(IsTakenOver());
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
        EXPECT_THAT(Player().Mesh->LocalPosition(), IsNear({0, PlayerBase::StandingHeight, 0}));
        EXPECT_FALSE(TheCamera().UncancelableEvent);
    }
};

// Test names must be unique and some templates have several rows, so the index is part of the
// name: UpDownReel_9 and UpDownReel_10.
INSTANTIATE_TEST_SUITE_P(, InterruptedGimmickTest, testing::ValuesIn(Rides),
                         [](const auto& row) { return Format("{}_{}", row.param.Template, row.index); });

TEST_P(InterruptedGimmickTest, AHitFreesThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Board());
    Player().GrantPowerUp("Shield");
    Player().OnHurtEnter(HurtKind::Object);
    RunSeconds(0.15f);
    ExpectLetGo();
    EXPECT_TRUE(RunUntil([&] { return TheCamera().CameraState == PlayerCamera::State::Normal; }, 1));

    // Whatever the gimmick still does, the player runs on.
    Teleport({50, 0, 0});
    ASSERT_TRUE(RunUntilState("Ground"));
    Stick(0, 1);
    RunSeconds(4);
    EXPECT_EQ(State(), "Ground");
    EXPECT_GT(Length(Velocity()), 20);
}

TEST_P(InterruptedGimmickTest, ADeathFreesThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Board());
    Player().OnDeathEnter(DeathKind::Normal);
    // The player must be free while the death still lasts: the camera is still in its Death state
    // here, and the revival is awaited only afterwards.
    RunSeconds(2.8f);
    ExpectLetGo();
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Death);
    EXPECT_TRUE(RunUntil([&] { return !Player().IsDead; }));
}

} // namespace
} // namespace game
