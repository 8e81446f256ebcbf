/*
 * Checks what takes the view or the controls away from the player and how they are given back.
 * Camera volumes are entered and left in turn with a cinematic in between, and cutscene areas are
 * tried on the ground, in the air and with the player being hurt inside.
 */
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

using ViewsTest = PropTest;

TEST_F(ViewsTest, ACameraVolumeYieldsToCinematicsAndWithdrawsOnlyItsOwnView) {
    Play(R"([
        {"template": "@CameraEvents", "name": "first", "position": [0, 0, 20],
         "components": [{"type": "CameraEvents", "DestroyOnExit": true, "cameraParameters": {"Mode": 3, "Position": [9, 5, 20]}}]},
        {"template": "@CameraEventsEC", "name": "second", "position": [0, 0, 35]}])");
    // The volume has not set a view yet, so this must do nothing, and the visit that follows must
    // still work.
    FindObject("first")->Send("DestroyEvent");
    Visit({0, 0, 20});
    EXPECT_THAT(TheCamera().Position(), IsNear({9, 5, 20}, 0.01f));

    TheCamera().PlayCinematic(0.5f, "");
    RunSeconds(0.3f);
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Cinematic);
    // 0.3 + 0.5 is past the cinematic's half second, so the volume's view must have returned
    // without a new entry.
    RunSeconds(0.5f);
    EXPECT_THAT(TheCamera().Position(), IsNear({9, 5, 20}, 0.01f));

    // A point between the two volumes: leaving the first sets off its DestroyOnExit before the
    // second is entered.
    Visit({0, 0, 28});
    Visit({0, 0, 35});
    EXPECT_FALSE(FindObject("first"));
    // "second" sets no parameters in the scene, so this view comes from its template.
    EXPECT_THAT(TheCamera().Position(), IsNear({9, 4, 35}, 0.01f));

    FindObject("second")->Send("DestroyEvent");
    RunSeconds(3);
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Normal);
}

TEST_F(ViewsTest, ACutsceneHoldsThePlayerInPlaceForItsTime) {
    Play(R"([{"template": "@CutsceneArea", "position": [1, 0, 10], "rotation": [0, 180, 0],
        "components": [{"type": "CutsceneArea", "Timer": 1, "SetPosition": true, "SetDirection": true}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("Cutscene"));
    // The stick is still held forward, so the unchanged position shows that input is ignored. 0.95
    // is just inside the 1 second and the next 0.1 goes just beyond it.
    RunSeconds(0.95f);
    EXPECT_EQ(State(), "Cutscene");
    EXPECT_THAT(Player().Position(), IsNear({1, 0.25f, 10}, 0.01f));
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Back, 0.01f));
    RunSeconds(0.1f);
    EXPECT_EQ(State(), "Ground");
    EXPECT_FALSE(FindObject("CutsceneArea"));
}

TEST_F(ViewsTest, ACutsceneSnapsOnlyToGroundWithinReach) {
    // From 4 up the player is put on the ground, where he stands at 0.25. From 6 up the ground is
    // out of reach, so he is held in the air and falls afterwards.
    for (const auto& [height, heldAt, handBack] : {std::tuple{4.0f, 0.25f, "Ground"}, {6.0f, 6.25f, "Air"}}) {
        Play(R"([{"template": "@CutsceneArea", "position": [0, 0, 10]}])");
        Visit({0, height, 10});
        EXPECT_NEAR(Player().Position().y, heldAt, 0.05f);
        ASSERT_TRUE(RunUntil([&] { return State() != "Cutscene"; }));
        EXPECT_EQ(State(), handBack);
    }
}

TEST_F(ViewsTest, AHurtOrADeathInACutsceneLeavesThePlayerFree) {
    // With 5 rings the hurt is survived; with none it is a death.
    for (const int rings : {5, 0}) {
        Play(R"([{"template": "@CutsceneArea", "position": [0, 0, 10]}])");
        Attempt().rings = rings;
        Visit({0, 0, 10});
        Player().OnHurtEnter(HurtKind::Object);
        RunSeconds(2.5f);
        EXPECT_NE(State(), "Cutscene");
        // A body left kinematic would not answer to forces, even though the state has changed.
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
    }
}

} // namespace
} // namespace game
