/*
 * Puts pickups and a few props in front of the player and checks what they hand over: score,
 * rings, lives, gauge or power-ups. Most tests place one object, look it up again as "It", bring
 * the player to it by Visit, Hit or the stick, and then read the counters of the current attempt
 * or the gauge on the HUD. Whether the object can still be found tells if it has been used up.
 */
#include "game/objects/rings/LostRing.h"
#include "game/ui/UI.h"
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

using PickupsTest = GimmickTest;
constexpr Vector3 Ahead{0, 0, 8};

// The checks compare exact totals, so an item given twice, by the visit and again by the hit,
// would show as 10 rings in place of 5, or as 100 points in place of 50.
TEST_F(PickupsTest, EachItemIsGivenOnce) {
    const auto rings = [&](int count) { return [count] { return Attempt().rings == count; }; };
    const struct {
        const char* Item;
        int Score;
        std::function<bool()> IsGiven;
    } items[] = {
        {"Default", 50, rings(5)},
        {"Rings10", 100, rings(10)},
        {"Rings20", 200, rings(20)},
        {"Life", 200, [] { return GameManager::Instance()->GetLifeCount() == 6; }},
        {"SpeedUp", 200, [&] { return Player().HasSpeedUp; }},
        {"GaugeUp", 0, [&] { return Player().HUD->ActionDisplay == 100; }},
        {"Invincible", 200, [&] { return Player().HasInvincibility; }},
        {"Shield", 200, [&] { return Player().HasShield; }},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.Item);
        Place("ItemBox", Ahead, Format(R"("Item": "{}")", item.Item));
        // Score, rings and gauge go back to zero before each item, or the last item's gain would
        // count for the next one.
        Attempt().score = Attempt().rings = 0;
        Player().HUD->ActionDisplay = 0;
        Visit(Ahead);
        Hit("It");
        EXPECT_TRUE(item.IsGiven());
        EXPECT_EQ(Attempt().score, item.Score);
    }
    // The last box of the loop is still around: its base outlives the glass.
    RunSeconds(2);
    EXPECT_TRUE(FindObject("It/Base"));
    EXPECT_FALSE(FindObject("It/Glass"));
}

TEST_F(PickupsTest, AHomingAttackReboundsFromABoxInTheAir) {
    Play(R"([{"template": "@AirItemBox", "name": "Box", "position": [0, 2, 8]}])");
    Hold("Button A");
    RunSeconds(0.4f);
    // The release and the two frames make the next press a new one in mid-air, which becomes the
    // homing attack.
    Release("Button A");
    RunFrames(2);
    Press("Button A");
    ASSERT_TRUE(RunUntilState("AfterHoming", 1));
    EXPECT_EQ(Attempt().rings, 5);
    RunSeconds(2.1f);
    EXPECT_FALSE(FindObject("Box"));
}

TEST_F(PickupsTest, ADropperThrowsOneEvenFanUpAndOut) {
    const Vector3 dropper = Ahead.WithY(0.5f); // where it stands on the floor
    Place("DropItems", dropper, R"("DropRate": 8)");
    // Two hits, yet 8 rings below and not 16: the second hit throws nothing more.
    Hit("It");
    Hit("It");
    const auto rings = FindComponents<LostRing>();
    ASSERT_EQ(rings.Count(), 8);
    const Vector3 first = rings[0]->_Rigidbody->Velocity().WithY(0);
    EXPECT_NEAR(Length(first), 3, 0.01f);
    // Eight rings share the full circle, so neighbours fly 360 / 8 = 45 degrees apart.
    EXPECT_NEAR(Angle(first, rings[1]->_Rigidbody->Velocity().WithY(0)), 45, 0.1f);

    RunSeconds(0.2f);
    for (const auto ring : rings) {
        const Vector3 way = ring->Position() - dropper;
        EXPECT_GT(way.y, 0.5f);
        // At 3 units a second, 0.2 seconds take a ring 0.6 outward.
        EXPECT_NEAR(Length(way.WithY(0)), 0.6f, 0.1f);
    }
}

TEST_F(PickupsTest, ADriveCatchesARunningPlayer) {
    Place("ChaosDrive", {9, 3, -9}, "", R"("rotation": [-30, 180, 0])");
    Player().HUD->ActionDisplay = 0;
    Stick(0, 1);
    float gauge = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Keeps the last reading from before the drive vanished, so the check below sees just the
        // final gain of 10, capped at 100.
        if (FindObject("It")) gauge = Player().HUD->ActionDisplay;
        return !FindObject("It");
    }));
    EXPECT_NEAR(Player().HUD->ActionDisplay, Min(gauge + 10, 100.0f), 1);
}

TEST_F(PickupsTest, AMedalStaysTaken) {
    const auto isThere = [&](const char* id) {
        // Places the medal anew under that id. One whose id has been taken is gone again by the
        // time it is looked up.
        Place("MedalOfRoyal_Quellis", Ahead.WithY(1), Format(R"("SaveDataID": "{}")", id));
        return static_cast<bool>(FindObject("It"));
    };
    EXPECT_TRUE(isThere("first"));
    Visit(Ahead);
    EXPECT_FALSE(isThere("first"));
    EXPECT_TRUE(isThere("second"));
}

TEST_F(PickupsTest, AnImpulseFadesWithDistance) {
    Play(
        R"([{"template": "@ImpulseSphere", "name": "Blast", "position": [0, 5, 20], "components": [{"type": "ImpulseSphere", "Radius": 8, "Impulse": 50}]},
              {"name": "Ball", "position": [4, 5, 20], "components": [{"type": "SphereCollider", "Radius": 0.01}, {"type": "RigidBody", "UseGravity": false}]}])");
    FindObject("Blast")->Send("OnEventSignal");
    // The ball lies 4 from the centre of a sphere of radius 8, so half of the effect is left: 50 /
    // 2.5 / 2 = 10, pointing away from the centre along x. It has no gravity that could add to
    // this.
    EXPECT_THAT(The<RigidBody>("Ball")->Velocity(), IsNear({50 / 2.5f / 2, 0, 0}, 0.1f));
}

} // namespace
} // namespace game
