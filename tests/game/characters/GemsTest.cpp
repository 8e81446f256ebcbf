/*
 * Plays the lead with one gem after another at each frame rate, and checks what a gem costs, which
 * state it starts and what is left when it ends. The usual path is to build a scene with Play,
 * choose a gem and level with Equip, work the right trigger, and then read the state, the gauge,
 * the character's flags and the hits that dummies record. Play has to come first, because the
 * helpers read the player, HUD and camera of the running scene.
 */
#include "engine/audio/AudioListener.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/render/Renderer.h"
#include "game/characters/lead/gems/SkyGem.h"
#include "game/objects/pickups/Gem.h"
#include "game/ui/hud/GemReticle.h"
#include "tests/game/characters/LeadTest.h"

namespace game {
namespace {

using enum VarkoNew::Gem;

class GemsTest : public LeadTest {
public:
    // Gems go on the line x = 0 at height 0.9, so a character who runs straight ahead passes
    // through them. The returned Ref reads as false once the object is gone, which is how a test
    // sees that a gem removed itself.
    Ref<SceneObject> PlaceGem(std::string_view type, float z) {
        return Spawn(Format(R"({{"template": "DefaultPrefabs/Objects/Common/Gem", "position": [0, 0.9, {}],
                                "components": [{{"type": "Gem", "GemType": "{}"}}]}})",
                            z, type));
    }

    // Returns with the gem still in flight, since ThrewGem is set at the throw and not at the
    // strike. A failed ASSERT here leaves only this helper; the calling test runs on.
    void ThrowSkyGem() {
        Equip(Sky);
        Press(Trigger);
        ASSERT_TRUE(RunUntil([&] { return Varko().ThrewGem; }));
    }

    // Sets exactly the 50 rings that the form needs, replacing whatever the test had. It also
    // waits for the controls to unlock, because a button pressed before that could be ignored by
    // the test's next step.
    void Transform(int level) {
        Attempt().rings = 50;
        Equip(Rainbow, level);
        Press(Trigger);
        EXPECT_NEAR(TimeState("Transform"), 2.5f, Slack);
        ASSERT_TRUE(Varko().IsSuper);
        ASSERT_TRUE(RunUntil([&] { return !Player().LockControls; }));
    }
};
INSTANTIATE_TEST_SUITE_P(, GemsTest, EveryFrameRate);

TEST_P(GemsTest, PickupsAreRecordedOnceAndCycledWithTheDPad) {
    Play();
    PlaceGem("Sky", 2);
    PlaceGem("Sky", 4);
    PlaceGem("Red", 6);
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 8; }));
    // Three pickups leave two new entries beside the 0, since the second Sky is not recorded
    // again.
    EXPECT_THAT(*GameManager::Instance()->GetStoryData().ObtainedGems, testing::ElementsAre(0, 2, 5));
    EXPECT_EQ(Varko().ActiveGem, Red);
    EXPECT_TRUE(Varko().HUD->MsgBoxObject);

    // From Red, +1 leads to Sky and +1 again to None, then -1 leads back to Sky. Each push is held
    // for 0.2 seconds and must still move one step only, at any frame rate.
    for (const auto& [way, gem] : {std::pair{1.0f, Sky}, {1.0f, None}, {-1.0f, Sky}}) {
        Hold("D-Pad X", way);
        RunSeconds(0.2f);
        Release("D-Pad X");
        RunFrames(1);
        EXPECT_EQ(Varko().ActiveGem, gem);
    }
}

TEST_P(GemsTest, OwnedGemsAndTheUnearnedRainbowGemAreNotShown) {
    Play();
    Equip(Blue);
    GameData::StoryData story = GameManager::Instance()->GetStoryData();
    for (const char* flag :
         {"hqz_vk", "kzm_vk", "rqf_vk", "gvt_vk", "ypd_vk", "nzx_vk", "zlw_vk", "mjb_vk", "uxe_vk"}) {
        story.ActivateFlag(flag);
    }
    GameManager::Instance()->SetStoryData(story);
    // Both stand 9 ahead of a player who does not move, so one that disappears has removed itself
    // and was not picked up.
    const auto owned = PlaceGem("Blue", 9), unearned = PlaceGem("Rainbow", 9);
    RunFrames(2);
    story.ActivateFlag("hqz_pm");
    const auto earned = PlaceGem("Rainbow", 9);
    RunFrames(2);
    EXPECT_FALSE(owned);
    EXPECT_FALSE(unearned);
    EXPECT_TRUE(earned);
}

TEST_P(GemsTest, BlueBurstsForwardWhenItCanBePaid) {
    Play();
    Equip(Blue);
    // A burst costs 31.25, so 25 cannot pay for it and the press must do nothing.
    Gauge() = 25;
    Press(Trigger);
    EXPECT_FALSE(Varko().UsingBlueGem);

    Gauge() = 100;
    Stick(0, 1);
    Press(Trigger);
    RunSeconds(0.1f);
    EXPECT_NEAR(Velocity().z, 55, 0.01f);
    EXPECT_EQ(Gauge(), 100 - 31.25f);
    RunSeconds(1);
    // The speed falls by 20 a second for 0.93 of the 1.1 seconds since the press: 55 - 18.6 =
    // 36.4.
    EXPECT_NEAR(Velocity().z, 55 - 20 * 0.93f, 1.5f);
}

TEST_P(GemsTest, RedSlowsTimeUntilTheGaugeIsEmpty) {
    Play();
    Equip(Red, 1);
    Gauge() = 30;
    Hold(Trigger);
    // Counted in frames, because game time itself runs at half speed here. FramesPerSecond frames
    // are one unscaled second, in which the gauge falls from 30 to 15.
    RunFrames(FramesPerSecond);
    EXPECT_NEAR(DeltaTime() / UnscaledDeltaTime(), 0.5f, 0.03f);
    const auto ears = FindComponent<engine::AudioListener>();
    ASSERT_TRUE(ears);
    EXPECT_NEAR(ears->Pitch, 0.75f, 0.01f); // the sounds slow down with time
    EXPECT_NEAR(Gauge(), 15, 1);
    // The 15 that are left last about one more second, so two and a half seconds are ample for the
    // gem to switch itself off with the trigger still held.
    RunFrames(FramesPerSecond * 5 / 2);
    EXPECT_FALSE(Varko().UsingRedGem);
    EXPECT_NEAR(DeltaTime() / UnscaledDeltaTime(), 1, 0.03f);
    EXPECT_NEAR(ears->Pitch, 1, 0.01f);
}

TEST_P(GemsTest, GreenRaisesATornadoThatGrowsWithItsLevel) {
    // The dummies stand 5 and 9 to the side. Level 0 reaches just the near one, with 4 hits; level
    // 2 reaches both, with 11 hits each, and costs less.
    for (const auto& [level, cost, nearHits, farHits] : {std::tuple{0, 37.5f, 4, 0}, {2, 22.5f, 11, 11}}) {
        Play();
        const auto near = Dummy::Place({5, 4, 0}), far = Dummy::Place({9, 4, 0});
        Equip(Green, level);
        Press(Trigger);
        EXPECT_NEAR(TimeState("Tornado"), 3, Slack);
        EXPECT_NEAR(Gauge(), 100 - cost, 0.5f);
        EXPECT_EQ(near->Hits.Count(), nearHits);
        EXPECT_EQ(far->Hits.Count(), farHits);
    }
    // Still in the last scene, with level 2 equipped and about 77.5 in the gauge, enough for
    // another 22.5. In the air the tornado lasts one second, not three, and hands over to the
    // fall.
    JumpUp();
    Press(Trigger);
    EXPECT_NEAR(TimeState("Tornado"), 1, Slack);
    EXPECT_EQ(State(), "Air");
}

TEST_P(GemsTest, PurpleShrinksAndGivesExtraJumps) {
    Play();
    Equip(Purple, 1);
    Hold(Trigger);
    JumpUp();
    // Level 1 gives two more jumps in the air, and a third press gives none. JumpUp's release
    // leaves ReleasedKey set and a new jump clears it, so the flag tells whether the press
    // counted.
    for (const bool jumps : {true, true, false}) {
        Hold(A);
        RunSeconds(0.1f);
        EXPECT_EQ(!Varko().ReleasedKey, jumps);
        RunSeconds(0.3f);
        Release(A);
        RunSeconds(0.15f);
    }
    EXPECT_THAT(Varko().BodyTransform->LocalScale(), IsNear(Vector3::One * 0.25f, 0.01f));
    EXPECT_FALSE(Player().IsVisible);
    Release(Trigger);
    RunSeconds(2);
    EXPECT_THAT(Varko().BodyTransform->LocalScale(), IsNear(Vector3::One, 0.01f));
}

TEST_P(GemsTest, YellowDrawsRingsAndPaysForHits) {
    Play(R"([{"template": "@Ring", "position": [5.5, 0.6, 0], "row": {"count": 2, "step": [2, 0, 0]}}])");
    Equip(Yellow, 2);
    Press(Trigger);
    Player().OnHurtEnter(HurtKind::Object);
    // Ten for raising the shield and ten for the hit that it takes. The bullet further down costs
    // 5 more, which gives 75.
    EXPECT_EQ(Gauge(), 100 - 10 - 10);
    RunSeconds(1);
    Player().OnBulletHit(Vector3::Forward, 1, DeathKind::Normal);
    EXPECT_EQ(Gauge(), 75);
    EXPECT_EQ(State(), "Ground");
    // The rings lie at x = 5.5 and 7.5, and just the nearer one is within reach. It was gathered
    // before the bullet struck, so the count also shows that a hit on the shield loses no rings.
    EXPECT_EQ(Attempt().rings, 1);

    const Ref<SceneObject> shield = Varko().ThunderShieldObject;
    ASSERT_TRUE(shield);
    // With the shield up, the same button takes it down.
    Press(Trigger);
    EXPECT_FALSE(shield);
}

TEST_P(GemsTest, WhiteHangsInTheAirAndThenSmashes) {
    Play();
    const auto target = Dummy::Place({0, 3, 8});
    Equip(White, 2);
    JumpUp();
    Hold(Trigger);
    RunSeconds(1);
    // A plain jump would be coming down by now; the held trigger keeps him aloft.
    EXPECT_GT(Feet().y, 2);
    Release(Trigger);
    ASSERT_TRUE(RunUntilState("AfterHoming", 1));
    EXPECT_EQ(target->Hits[0].damage, 4);
    EXPECT_EQ(target->ChainContext, 2);
    EXPECT_EQ(Gauge(), 75);
    EXPECT_FALSE(Varko().UsingWhiteGem);
}

TEST_P(GemsTest, AnInterruptedSmashOrAimLeavesNothingBehind) {
    Play();
    Equip(White);
    JumpUp();
    Hold(Trigger);
    ASSERT_TRUE(RunUntilState("HomingSmash"));
    // Forces the state to change while the trigger is still down, so the flag has to be cleared by
    // leaving the smash and not by letting go.
    Player().SetMachineState("StateAir");
    EXPECT_FALSE(Varko().UsingWhiteGem);
    Release(Trigger);
    ASSERT_TRUE(RunUntilState("Ground"));

    Equip(Sky);
    Hold(Trigger);
    ASSERT_TRUE(RunUntilState("GunDrive"));
    // The same for the aim: leaving it early must drop the aiming flag, the gem in hand and the
    // first-person camera together.
    Player().SetMachineState("StateJump");
    RunFrames(1);
    EXPECT_FALSE(Varko().GunDriveSnipe);
    EXPECT_FALSE(FindComponent<SkyGem>());
    EXPECT_NE(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
}

TEST_P(GemsTest, SkyPullsToWhereItStrikes) {
    Play(WallAhead);
    ThrowSkyGem();
    EXPECT_EQ(Gauge(), 70);
    ASSERT_TRUE(RunUntilState("GunDriveMove", 1));
    RunSeconds(0.1f);
    EXPECT_NEAR(Velocity().z, 52.5f, 1);
    ASSERT_TRUE(RunUntilState("Ground"));
    // The wall's face is at z = 40, so the pull has to end just short of it.
    EXPECT_NEAR(Feet().z, 39.5f, 1);
    EXPECT_FALSE(Varko().SkyGemObject);
}

TEST_P(GemsTest, AGemThrownAtArmsLengthStrikesAThinWall) {
    Play(
        R"([{"layer": "PlayerCollision", "position": [0, 0, 40.05], "components": [{"type": "BoxCollider", "Size": [9, 9, 0.1]}]}])",
        {.Start = {0, 0, 39.35f}});
    // The wall is 0.1 thick with its face at z = 40, and the throw starts 0.65 from it. A gem that
    // appeared beyond the wall, or stepped over it between two frames, would never strike.
    ThrowSkyGem();
    ASSERT_TRUE(RunUntilState("GunDriveMove", 0.2f));
    ASSERT_TRUE(RunUntilState("Ground"));
    EXPECT_LT(Feet().z, 40);
}

TEST_P(GemsTest, AMarkerFollowsTheThrownGemUntilItIsSpent) {
    Play();
    const auto marker = FindComponent<GemReticle>();
    EXPECT_FALSE(marker->IndicatorObject->IsActiveSelf());
    ThrowSkyGem();
    RunSeconds(0.1f);
    EXPECT_TRUE(marker->IndicatorObject->IsActiveSelf());
    EXPECT_FALSE(marker->OutOfScreen);

    // Far up and behind, where the marker cannot be on the screen and the gem has nothing to hit.
    // It must run out by itself and take the marker with it.
    Varko().SkyGemObject->SetPosition({0, 900, -900});
    RunFrames(2);
    EXPECT_TRUE(marker->OutOfScreen);
    EXPECT_FALSE(RunUntilState("GunDriveMove", 5));
    EXPECT_FALSE(marker->IndicatorObject->IsActiveSelf());
}

TEST_P(GemsTest, AnAimedThrowGainsPowerWhileItIsHeld) {
    Play();
    Equip(Sky);
    Hold(Trigger);
    RunSeconds(2.5f);
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::FirstPerson);
    Release(Trigger);
    ASSERT_TRUE(RunUntil([&] { return Varko().ThrewGem; }));
    // The speed is measured along the camera's view, so a throw of the right power in another
    // direction fails too. The full hold gives 300 / 4 = 75.
    EXPECT_NEAR(Dot(FindComponent<SkyGem>()->Rigidbody->Velocity(), TheCamera().Forward()), 300 / 4.0f, 1.5f);
}

TEST_P(GemsTest, SkyPullsNobodyWhoIsDeadDoneOrGone) {
    Play(WallAhead);
    Player().SetState("Result");
    // Calls the pull directly, as a strike would, to show that the Result state refuses it.
    Varko().OnGunDriveMove({0, 5, 20}, 1, 30);
    EXPECT_EQ(State(), "Result");

    ThrowSkyGem();
    Player().OnDeathEnter(-1);
    EXPECT_FALSE(RunUntilState("GunDriveMove", 1.5f));
    EXPECT_FALSE(FindComponent<SkyGem>());

    Play(WallAhead);
    ThrowSkyGem();
    RunSeconds(0.1f);
    // The gem is in flight when its thrower, the HUD and the camera all go. It has to notice this
    // and remove itself.
    Destroy(TheCamera().Object());
    Destroy(Varko().HUD->Object());
    Destroy(Player().Object());
    RunSeconds(0.1f);
    EXPECT_FALSE(FindComponent<SkyGem>());
}

TEST_P(GemsTest, AVerticalPullKeepsTheFacing) {
    Play();
    Player().SetRotation(Euler(0, 90, 0));
    // A pull straight up has no horizontal part to turn towards, so the old facing must stay. At
    // 40 a second, 0.3 seconds give a climb of 12, past the 10 checked below.
    Varko().OnGunDriveMove(Player().Position() + Vector3::Up * 20, 0.5f, 40);
    RunSeconds(0.3f);
    EXPECT_GT(Feet().y, 10);
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Right, 0.01f));
}

TEST_P(GemsTest, TheSuperFormNeedsFiftyRingsAndLivesOnThem) {
    Play();
    Attempt().rings = 49;
    Equip(Rainbow);
    Press(Trigger);
    EXPECT_EQ(State(), "Ground");

    Transform(1);
    EXPECT_EQ(The<CanvasImage>("Lives/Icon")->Sprite->SpriteName, "SuperVarko");
    Player().OnHurtEnter(HurtKind::Object);
    EXPECT_EQ(State(), "Ground");
    EXPECT_FALSE(Varko().PlayerRenderers[0]->IsEnabled());
    EXPECT_TRUE(Varko().PlayerRenderers[1]->IsEnabled());
    RunUpTo(31);
    // One ring goes each second. The first may go at any moment of the first second, so the third
    // goes between 2 and 3 seconds from here: not within the first wait, but within the second.
    Attempt().rings = 3;
    EXPECT_FALSE(RunUntil([&] { return !Varko().IsSuper; }, 2));
    EXPECT_TRUE(RunUntil([&] { return !Varko().IsSuper; }, 1.1f));
    EXPECT_EQ(Attempt().rings, 0);
}

TEST_P(GemsTest, TheLightAttackStepsBackAndThenRams) {
    Play();
    Transform(2);
    const auto target = Dummy::Place({3, 0.5f, 15});
    Press(Trigger);
    EXPECT_NEAR(TimeState("LightAttack"), 1, Slack);
    // Back at 4 for 0.4 seconds, then forward at 46 for 0.6: -1.6 + 27.6 = 26, which takes him
    // past the dummy at z = 15.
    EXPECT_NEAR(Feet().z, -4 * 0.4f + 46 * 0.6f, 2);
    EXPECT_EQ(Gauge(), 0);
    ASSERT_FALSE(target->Hits.empty());
    EXPECT_EQ(target->Hits[0].damage, 5);
}

TEST_P(GemsTest, TheGemAndTheSuperFormCarryIntoTheNextSection) {
    Play();
    Equip(Rainbow);
    // The values are matched by name, and the checks below read them back: gem 8 is Rainbow, at
    // level 1 by the last entry of the array, with 40 in the gauge and the form on.
    GameManager::Instance()->KeepPlayerAttributes(
        {{.VarName = "GemLevels", .VarIntArray = {0, 0, 0, 0, 0, 0, 0, 0, 1}},
         {.VarName = "GemGeneral", .VarBool = true, .VarFloat = 40, .VarInt = 8}});
    // Fewer than the 50 that a transformation needs, so the form must be carried over and not
    // started anew.
    Attempt().rings = 20;
    GameManager::Instance()->OnChangeSection();
    LoadObjects(R"([{"name": "Stage", "components": [{"type": "StageManager", "_Stage": "other", "StageSection": "B"}]},
                    {"components": [{"type": "PlayerStart", "Player_Name": "varko_new"}]}])");
    RunSeconds(0.1f);
    EXPECT_EQ(Varko().ActiveGem, Rainbow);
    EXPECT_EQ(Varko().GemLevel(), 1);
    EXPECT_NEAR(Gauge(), 40, 1.5f);
    EXPECT_TRUE(Varko().IsSuper);
}

TEST_P(GemsTest, OptionsChooseTheSpinBallAndTheShoes) {
    Play();
    auto& options = Settings::Options();
    options.SpinEffect = options.GemShoesType = 1;
    Equip(Red);
    Hold(X);
    RunSeconds(0.2f);
    EXPECT_FALSE(Varko().PlayerRenderers[0]->IsEnabled()) << "a ball stands in for the body";
    Release(X);
    JumpUp();
    EXPECT_TRUE(Varko().PlayerRenderers[0]->IsEnabled());
    EXPECT_TRUE(Varko().PlayerRenderers[2]->IsEnabled()) << "custom shoes are the plain ones, glowing";
    EXPECT_FALSE(Varko().PlayerRenderers[3]->IsEnabled());
}

} // namespace
} // namespace game
