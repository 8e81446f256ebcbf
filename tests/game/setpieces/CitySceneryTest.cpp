/*
 * Plays the city's moving and exploding scenery with no player action. Objects are placed in the
 * stage or made through Game::NewActor, and the towers wait for a signal with their name. The
 * tests then compare flags, positions and lights at chosen times, and each ends by checking that
 * no errors were reported.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/flow/Game.h"
#include "game/setpieces/city/Scenery.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

using CitySceneryTest = SetPieceTest;

/// The blasts under way, by the rubble that each throws.
int Blasts() {
    int count = 0;
    // Each comparison adds 1 or 0, so the sum is the number of systems with that name.
    for (const Ref<ParticleSystem>& system : FindComponents<ParticleSystem>()) count += system->Object().GetName() == "Rubble";
    return count;
}

TEST_F(CitySceneryTest, TowersBlowOutAndGlassTowersBurstAndBurnOnTheirCueOnce) {
    Play(R"([{"template": "@BldgExplode", "name": "tower", "position": [0, 0, 60], "components": [{"type": "BldgExplode", "Time": 0.5}]},
             {"template": "@GlassBuild", "name": "glass", "position": [30, 0, 60], "components": [{"type": "GlassBuild", "Time": 0.5}]},
             {"template": "@GlassBuild", "name": "sudden", "position": [-30, 0, 60], "components": [{"type": "GlassBuild", "Time": 0}]}])",
         Setting);
    BldgExplode& tower = *The<BldgExplode>("tower");
    GlassBuild& glass = *The<GlassBuild>("glass");
    GlassBuild& sudden = *The<GlassBuild>("sudden");
    RunSeconds(1);
    EXPECT_FALSE(tower.Explode || glass.Explode || sudden.Explode); // nothing happens before the cue
    EXPECT_FALSE(glass.HurtCollider->IsEnabled());

    for (const char* name : {"tower", "glass", "sudden"}) Game::Signal(name);
    RunFrames(1);
    // With a Time of 0, the burst and the fire both come by the first frame after the signal.
    EXPECT_TRUE(sudden.Explode && sudden.Fire) << "no wait at all";
    EXPECT_TRUE(sudden.ModelObj->IsActiveSelf());
    RunSeconds(0.3f);
    // Sent 0.3 s into a wait of 0.5 s. If it restarted the wait, nothing would have blown at 0.6
    // s, where the next checks look.
    for (const char* name : {"tower", "glass"}) Game::Signal(name); // too late to put them off
    RunSeconds(0.3f);
    EXPECT_TRUE(tower.Explode);
    // The glass towers have burst too by now, so the one rubble system belongs to the tower.
    EXPECT_EQ(Blasts(), 1);
    EXPECT_TRUE(glass.Explode);
    EXPECT_TRUE(glass.ModelObj->IsActiveSelf());
    // The fire comes later than the burst: not yet at 0.6 s, but by 1.1 s. The hurt collider, the
    // flames and the fire flag switch together.
    EXPECT_FALSE(glass.Fire);
    EXPECT_FALSE(glass.HurtCollider->IsEnabled());
    EXPECT_FALSE(glass.FX[0]->Emitting);

    RunSeconds(0.5f);
    ASSERT_TRUE(glass.Fire);
    EXPECT_TRUE(glass.HurtCollider->IsEnabled());
    for (const Ref<ParticleSystem>& flames : glass.FX) EXPECT_TRUE(flames->Emitting);
    // A set keeps distinct values, so more than ten of them in twenty frames means that the light
    // really changes.
    std::set<float> flicker;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        EXPECT_GE(glass.Light->Intensity, 2);
        EXPECT_LE(glass.Light->Intensity, 4);
        flicker.insert(glass.Light->Intensity);
    }
    EXPECT_GT(flicker.size(), 10u);
    RunSeconds(1);
    EXPECT_EQ(Blasts(), 1); // once only
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CitySceneryTest, ABillboardFliesItsSplineTumblingAndIsGoneAtItsEnd) {
    Play(Format("[{}]", Curve("line_path001", "[[0, 10, 20], [0, 10, 120]]")), Setting);
    const auto made = [] { return FindComponents<FlyBillboard>(); };
    Game::NewActor("DefaultPrefabs/Objects/GVT/GvtFlybillboard", FlyBillboardParams{125, "line_path001"});
    // Names a spline that is not in the stage. This one must stay put, unturned and without an
    // error.
    Game::NewActor("DefaultPrefabs/Objects/GVT/GvtFlybillboard", FlyBillboardParams{125, "no_such_path"});
    ASSERT_EQ(made().Count(), 2);
    // The two are told apart by their order; the check of Spline below confirms which is first.
    const Ref<FlyBillboard> flying = made()[0], lost = made()[1];
    EXPECT_EQ(flying->Speed, 125);
    EXPECT_EQ(flying->Spline, "line_path001");

    RunSeconds(0.4f);
    // After 0.4 s it has flown 50 units, to z 70. One frame at sixty a second covers about 2.1
    // units, which the tolerance allows.
    EXPECT_THAT(flying->Position(), IsNear({0, 10, 20 + 125 * 0.4f}, 2.5f));
    EXPECT_GT(Angle(flying->Rotation(), Quaternion{}), 5) << "it tumbles";
    EXPECT_THAT(lost->Position(), IsNear(Vector3::Zero, 1e-4f)) << "without its spline it stays where it was made";
    EXPECT_EQ(lost->Rotation(), Quaternion{});

    // The whole flight takes 0.8 s, and 0.4 s of it has already passed.
    ASSERT_TRUE(RunUntil([&] { return !flying; }, 0.5f)); // 100 units at 125 a second
    EXPECT_TRUE(lost);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CitySceneryTest, FarBuildingsSlideToTheEndExactlyAndStartOver) {
    // The way is 40 units long and holds 40 buildings, which sets them one unit apart.
    Play(R"([{"template": "@ScrollBuild", "name": "conveyor", "position": [0, 0, 80],
              "components": [{"type": "ScrollBuild", "StartPos": [-20, 0, 80], "EndPos": [20, 0, 80], "Speed": 10, "Rate": 40}]}])",
         Setting);
    ScrollBuild& conveyor = *The<ScrollBuild>("conveyor");
    ASSERT_EQ(conveyor.Buildings.Count(), 40);
    int mirrored = 0;
    for (int i = 0; i < 40; ++i) {
        EXPECT_NEAR(conveyor.Buildings[i]->Position().x - conveyor.Buildings[0]->Position().x, i, 0.01f) << i; // a unit apart
        mirrored += conveyor.Buildings[i]->LocalScale().z < 0 ? 1 : 0;
    }
    // More than half of the buildings are mirrored, but not all of them; 21 to 37 of the 40 will
    // pass.
    EXPECT_GT(mirrored, 20);
    EXPECT_LT(mirrored, 38);

    // The last building is the furthest along, so it is the first to reach the end.
    const Ref<SceneObject> last = conveyor.Buildings[39];
    // Compares for equality, so a building that stepped past the end without stopping on it would
    // fail.
    ASSERT_TRUE(RunUntil([&] { return last->Position() == conveyor.EndPos; }, 0.5f));
    EXPECT_EQ(last->Position().x, 20.0f) << "no overshoot";
    RunFrames(1);
    // The return takes one frame and lands exactly on the start, with no leftover distance carried
    // over. It moves on in the frame after that.
    EXPECT_EQ(last->Position(), conveyor.StartPos);
    RunFrames(1);
    EXPECT_GT(last->Position().x, -20);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
