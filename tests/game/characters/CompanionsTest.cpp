/*
 * Checks companions that stand in a stage, the switches that swap the player for one of them, and
 * the followers that run behind whoever is being played. Most stages are put together from Marker
 * and FollowerTrigger: the player runs along z into the trigger, and the companion that Standing
 * listed turns up in Followers. A change of control replaces the player object, so Player has to
 * be asked again after Touch. A trigger needs a marker at the spot it aims at, or nothing is
 * spawned.
 */
#include "game/characters/followers/AmigoAI.h"
#include "game/characters/followers/AmigoSwitch.h"
#include "game/characters/followers/AmigoTriggers.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Preferences.h"
#include "engine/render/effects/ParticleSystem.h"
#include "tests/game/characters/ControllerTest.h"

// The companions that stand in a stage, the switches that hand control to them, and the followers that run after
// the player.

namespace game {
namespace {

/// A companion start marker at `position`.
std::string Marker(std::string_view character, int number, Vector3 position) {
    // The braces of the JSON are doubled because Format takes single ones as placeholders. These
    // are numbered, since the character goes in twice, in the object's name and as Player_Name.
    return Format(R"({{"name": "Amigo_{0}", "position": [{2}, {3}, {4}],
        "components": [{{"type": "PlayerStart", "Player_No": {1}, "Player_Name": "{0}", "Amigo": true}}]}})",
                  character, number, position.x, position.y, position.z);
}

/// A follower trigger across the way at `z`, aimed at `target`.
std::string FollowerTrigger(float z, Vector3 target, bool chase) {
    // For a chase, the target has to be the position given to Marker, or the trigger finds no
    // companion there. The box is 20 wide and 1 deep, so a player who runs along z near the middle
    // cannot pass beside it.
    return Format(R"({{"name": "AmigoTrigger", "layer": "TriggerCollider", "position": [0, 1, {}],
        "components": [{{"type": "BoxCollider", "Size": [20, 2, 1], "IsTrigger": true}},
                       {{"type": "AmigoCollision", "Target": [{}, {}, {}], "Chase": {}, "Amigo": "DefaultPrefabs/Objects/Amigo"}}]}})",
                  z, target.x, target.y, target.z, chase ? "true" : "false");
}

class CompanionsTest : public ControllerTest {
public:
    static List<Ref<AmigoSwitch>> Standing() { return FindComponents<AmigoSwitch>(); }

    static List<Ref<AmigoAI>> Followers() {
        List<Ref<AmigoAI>> running;
        // A standing companion already carries an AmigoAI that is switched off, so the enabled
        // ones are those that run.
        for (const auto& follower : FindComponents<AmigoAI>()) {
            if (follower->IsEnabled()) running.push_back(follower);
        }
        return running;
    }

    /// Puts the player onto the companion at `feet`, and lets the talk that follows end.
    void Touch(Vector3 feet) {
        // Talk followed by Ground marks the end of the change. A reference to the former player
        // must not be used after this.
        Teleport(feet);
        ASSERT_TRUE(RunUntilState("Talk", 1));
        ASSERT_TRUE(RunUntilState("Ground", 5));
    }
};
INSTANTIATE_TEST_SUITE_P(, CompanionsTest, EveryFrameRate);

TEST_P(CompanionsTest, TheProvingGroundsRowHandsControlToEachCharacterAndBack) {
    Play(R"([{"template": "Stages/Test/Companions", "position": [0, 0, 10]}])");
    ASSERT_EQ(Standing().size(), 9u) << "the lead's own switch stands too, under a number of its own";

    struct Step {
        const char* Character;
        float X;
        const char* Gauge; ///< the HUD's module while that character plays; empty when closed
    };
    // Each step uses up one of the nine switches, the lead's at x = 0 last, so none may stand
    // after the loop. The companions are 3.5 apart, and the 0.6 allowed on x below is far less
    // than that, so a spawn at a neighbour's spot would fail.
    for (const Step& step : {Step{"umbrek", -3.5f, "gauge_module_umbrek"}, Step{"veska", -7, ""},
                             Step{"quellis", -10.5f, "gauge_module_quellis"}, Step{"ironel", -14, "gauge_module_ironel"},
                             Step{"brakkus", -17.5f, ""}, Step{"nyra", -21, ""},
                             Step{"pemmo", -24.5f, "gauge_module_pemmo"}, Step{"torva", -28, ""},
                             Step{"varko_new", 0, "gauge_module_varko"}}) {
        SCOPED_TRACE(step.Character);
        // Kept for comparing addresses alone; the object behind it is gone after Touch.
        const PlayerBase* before = &Player();
        Touch({step.X, 0, 10});
        EXPECT_EQ(EnumName(Player().PlayerPrefab), step.Character);
        EXPECT_NE(&Player(), before);
        EXPECT_EQ(FindComponents<PlayerBase>().size(), 1u) << "the old character is gone";
        EXPECT_NEAR(Player().Position().x, step.X, 0.6f) << "spawned at the companion's spot";
        EXPECT_LT(Player().Forward().z, -0.9f) << "facing its way";
        EXPECT_EQ(Player().HUD->GaugeModule, Name(step.Gauge));
        // It plays: a jump leaves the ground.
        Hold(A);
        ASSERT_TRUE(RunUntilState("Jump", 1));
        Release(A);
        ASSERT_TRUE(RunUntilState("Ground", 3));
    }
    EXPECT_TRUE(Standing().empty()) << "each switch serves once";
}

TEST_P(CompanionsTest, EachCompanionModelFollowsWithItsOwnNamesPaceAndVoice) {
    for (const char* character : {"brakkus", "nyra"}) {
        SCOPED_TRACE(character);
        const Vector3 spot{2, 0, 4};
        Play("[" + Marker(character, 1, spot) + "," + FollowerTrigger(2, spot, true) + "]");
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
        const AmigoAI& follower = *Followers()[0];
        EXPECT_EQ(follower.Params->AmigoName, character);
        EXPECT_EQ(follower.Params->Object().GetName(), Name(character)) << "the model shown is its own";
        EXPECT_GT(follower.Params->RunAcc, 0);
        RunSeconds(3);
        EXPECT_LT(Distance(follower.Position(), follower.AmigoPoint()), 6) << "it keeps up";
        EXPECT_TRUE(follower.Params->VictoryVoice);
    }
}

TEST_P(CompanionsTest, NoCompanionStandsForTheCharacterBeingPlayedAndOneSwitchServesAStep) {
    // Number 0 is the start's; two companions share one spot.
    Play("[" + Marker("umbrek", 0, {3, 0, 6}) + "," + Marker("umbrek", 1, {0, 0, 6}) + "," +
         Marker("veska", 2, {0, 0, 6}) + "]");
    // Three markers but two switches: the one numbered 0 leaves none. Touch then stands on both
    // that share the spot, and only one of them may answer, or two characters would be in play.
    ASSERT_EQ(Standing().size(), 2u);
    Touch({0, 0, 6});
    EXPECT_EQ(FindComponents<PlayerBase>().size(), 1u);
    EXPECT_EQ(Standing().size(), 1u) << "the other waits for another touch";
}

TEST_P(CompanionsTest, AChaseTriggerTurnsTheStandingCompanionIntoAFollowerThatKeepsUp) {
    const Vector3 spot{2, 0, 4};
    Play("[" + Marker("umbrek", 1, spot) + "," + FollowerTrigger(2, spot, true) + "]");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
    // Whether the switch is destroyed or merely disabled is left open; either way it no longer
    // stands ready to hand over control.
    EXPECT_TRUE(Standing().empty() || !Standing()[0]->IsEnabled());
    AmigoAI& follower = *Followers()[0];
    EXPECT_EQ(follower.PlayerAmigoIndex, 1);
    EXPECT_EQ(follower.Params->AmigoName, "umbrek");
    EXPECT_NEAR(Distance(follower.Position(), spot + Vector3{0, 0.25f, 0}), 0, 0.6f) << "starts where it stood";

    // A run of 150: once it has caught up, it keeps within reach of its point, behind and to the right.
    float farthest = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The distance is sampled whenever the condition is checked, but only past z = 80, so that
        // the time the follower needs to catch up does not count.
        if (Player().Position().z > 80) farthest = Max(farthest, Distance(follower.Position(), follower.AmigoPoint()));
        return Player().Position().z > 150;
    }));
    EXPECT_LT(farthest, 6);
    Stick(0, 0);
    RunSeconds(2);
    EXPECT_LT(Distance(follower.Position(), follower.AmigoPoint()), AmigoAIBase::c_distance_to_run + 0.5f);
    EXPECT_EQ(follower.AmigoState, AmigoAI::State::Ground);

    // Left far behind, it is brought back to its point.
    Teleport({0, 0, 300});
    RunFrames(3);
    EXPECT_LT(Distance(follower.Position(), follower.AmigoPoint()), 1);
}

// Whichever way the leader runs or stands, the follower keeps beside him: never inside him, and never between him
// and the camera, hiding him.
TEST_P(CompanionsTest, AFollowerNeitherStandsInsideTheLeaderNorHidesHim) {
    const Vector3 spot{2, 0, 4};
    Play("[" + Marker("umbrek", 1, spot) + "," + FollowerTrigger(2, spot, true) + "]");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
    const AmigoAI& follower = *Followers()[0];
    RunSeconds(3); // caught up
    float nearest = 1e9f;
    int hiddenSteps = 0;
    // Six legs of 30 samples, a tenth of a second each, make 18 s. The runs go ahead, back and
    // sideways with a stop after each, so the follower's point swings round with the leader and it
    // has to find its way there past him.
    for (const Vector2 stick : {Vector2{0, 1}, Vector2{0, 0}, Vector2{0, -1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 0}}) {
        Stick(stick.x, stick.y);
        for (int step = 0; step < 30; ++step) {
            RunSeconds(0.1f);
            const Vector3 lead = Player().BodyCentre(), other = follower.Position() + Vector3::Up * 0.5f;
            nearest = Min(nearest, Distance(lead.WithY(0), other.WithY(0)));
            const Camera& lens = *TheCamera().Camera;
            const Vector3 leadOnScreen = lens.WorldToViewportPoint(lead), otherOnScreen = lens.WorldToViewportPoint(other);
            // The viewport point's z is the depth before the lens, and its x runs from 0 to 1
            // across the picture. The follower counts as hiding him when it is nearer and within
            // 0.06 of the picture's width from him; of the 180 samples, at most two may show that.
            const bool isNearer = otherOnScreen.z < leadOnScreen.z;
            hiddenSteps += isNearer && Abs(otherOnScreen.x - leadOnScreen.x) < 0.06f;
        }
    }
    EXPECT_GT(nearest, 1) << "stood inside the leader";
    EXPECT_LT(hiddenSteps, 3) << "tenths of a second in front of the leader";

    // At the lens it would fill a corner of the picture, so it is not drawn there.
    const auto isDrawn = [&] {
        const auto renderers = follower.Object().GetComponentsInChildren<Renderer>();
        // all_of is true for an empty list, so a follower without renderers has to be ruled out
        // first.
        return !renderers.empty() && std::ranges::all_of(renderers, [](const auto& r) { return r->IsEnabled(); });
    };
    EXPECT_TRUE(isDrawn());
    Stick(0, 0);
    RunSeconds(1);
    // Half a unit before the lens and one lower puts it right at the camera. The next frame must
    // already hide it, and it has to show again once it is back at its point.
    Followers()[0]->Object().SetPosition(TheCamera().Position() + TheCamera().Forward() * 0.5f + Vector3::Down);
    RunFrames(1);
    EXPECT_FALSE(isDrawn());
    RunSeconds(2); // back at its point
    EXPECT_TRUE(isDrawn());
}

TEST_P(CompanionsTest, PemmoAndTorvaFollowUnderTheirOwnNamesAndPaces) {
    const struct {
        const char* Character;
        const char* Short;
        float WalkSpeed;
    } cases[] = {{"pemmo", "pm", 1.5f}, {"torva", "tv", 4}};
    for (const auto& [character, shortName, walkSpeed] : cases) {
        SCOPED_TRACE(character);
        const Vector3 spot{2, 0, 4};
        Play("[" + Marker(character, 1, spot) + "," + FollowerTrigger(2, spot, true) + "]");
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
        const AmigoAI& follower = *Followers()[0];
        EXPECT_EQ(follower.Params->AmigoName, character);
        EXPECT_EQ(follower.Params->AmigoShortName, shortName);
        EXPECT_EQ(follower.Params->WalkSpeed, walkSpeed);
        EXPECT_TRUE(follower.Params->VictoryVoice);
        EXPECT_TRUE(follower.Params->Object().IsActive()) << "its own model shows";
        RunSeconds(4);
        Stick(0, 0);
        RunSeconds(1.5f);
        EXPECT_LT(Distance(follower.Position(), follower.AmigoPoint()), AmigoAIBase::c_distance_to_run + 0.5f);
    }
}

// The models' running animation calls for footsteps, which the follower's own effects answer: the robot's clank.
TEST_P(CompanionsTest, ARunningFollowerLeavesFootstepsOfItsOwn) {
    for (const char* character : {"umbrek", "ironel"}) {
        SCOPED_TRACE(character);
        const Vector3 spot{2, 0, 4};
        Play("[" + Marker(character, 1, spot) + "," + FollowerTrigger(2, spot, true) + "]");
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
        const AmigoAI& follower = *Followers()[0];
        List<Ref<SceneObject>> steps;
        bool clanks = false;
        (void)RunUntil([&] {
            for (const auto& effect : FindComponents<ParticleSystem>()) {
                SceneObject& step = effect->Object();
                // The player's steps may be about as well, so one counts as the follower's when it
                // lies nearer to the follower than to the player. An effect can be seen by several
                // checks, and the list of those already found keeps it from being counted twice.
                const bool isFollowers = Distance(step.Position(), follower.Position()) < Distance(step.Position(), Player().Position());
                if (!step.GetName().Text().starts_with("Step") || !isFollowers || steps.Contains(&step)) continue;
                steps.push_back(&step);
                const auto sound = step.GetComponent<AudioSource>();
                clanks = clanks || (sound && sound->Clip() == follower.IronelWalkSound);
            }
            return false;
        }, 3);
        EXPECT_GE(steps.size(), 6u) << "at a run, two steps a stride";
        EXPECT_EQ(clanks, std::string_view(character) == "ironel");
    }
}

TEST_P(CompanionsTest, AFollowerRunsAfterWhoeverTheSwitchHandsControlTo) {
    const Vector3 spot{2, 0, 4};
    Play("[" + Marker("umbrek", 1, spot) + "," + FollowerTrigger(2, spot, true) + "," + Marker("veska", 2, {-4, 0, 20}) + "]");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
    // The stick is centred before the teleport so that the player stays on the companion's spot.
    Stick(0, 0);
    Touch({-4, 0, 20});
    ASSERT_TRUE(Player().Is(PlayerBase::Prefab::veska));
    ASSERT_EQ(Followers().size(), 1u);
    // The player is a new object now, so the follower has to have been pointed at it; its old
    // target no longer exists.
    EXPECT_EQ(Followers()[0]->FollowTarget.Get(), &Player());
    Stick(0, 1);
    RunSeconds(3);
    EXPECT_LT(Distance(Followers()[0]->Position(), Player().Position()), 8);
}

TEST_P(CompanionsTest, AChaseWithNoMarkerAtItsTargetLogsAndSpawnsNothing) {
    Play("[" + FollowerTrigger(2, {5, 0, 5}, true) + "]");
    Stick(0, 1);
    // The trigger goes away even when it finds no marker, and its absence is the sign that it has
    // fired. Two more frames let anything spawned late appear before the count.
    ASSERT_TRUE(RunUntil([&] { return !FindObject("AmigoTrigger"); }, 2));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("names a model")));
    EXPECT_TRUE(Followers().empty());
    // Followers lists the enabled ones only; this search finds those that are switched off too.
    EXPECT_TRUE(FindComponents<AmigoAI>().empty()) << "nothing left behind";
    EXPECT_EQ(Player().AmigoIndex, 0);
}

TEST_P(CompanionsTest, AreasMakeARunningFollowerWaitFollowAndVanish) {
    const Vector3 spot{2, 0, 4};
    // A companion still stands at (-4, 0, 30), with its follower component off: the areas pass it by.
    Play("[" + Marker("umbrek", 1, spot) + "," + FollowerTrigger(2, spot, true) + "," + Marker("veska", 2, {-6, 0, 60}) + R"(,
        {"name": "Wait", "layer": "TriggerCollider", "position": [0, 1, 20],
         "components": [{"type": "BoxCollider", "Size": [40, 2, 1], "IsTrigger": true},
                        {"type": "AmigoArea", "Behaviour": "Wait", "TriggerByPlayer": true}]},
        {"name": "Follow", "layer": "TriggerCollider", "position": [0, 1, 40],
         "components": [{"type": "BoxCollider", "Size": [40, 2, 1], "IsTrigger": true},
                        {"type": "AmigoArea", "Behaviour": "Follow", "TriggerByPlayer": true, "NewPos": [0, 0.25, 38]}]},
        {"name": "Delete", "layer": "TriggerCollider", "position": [0, 1, 80],
         "components": [{"type": "BoxCollider", "Size": [40, 2, 1], "IsTrigger": true},
                        {"type": "AmigoArea", "Behaviour": "Delete"}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 2));
    AmigoAI& follower = *Followers()[0];
    // The checkpoints lie just past the Wait area at 20, short of the Follow area at 40, and just
    // past that one. The follower halts below z = 25, so finding it beyond 37 at the last
    // checkpoint shows that NewPos, at 38, moved it there.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 21; }));
    EXPECT_TRUE(follower.TotalControlLock);
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 35; }));
    EXPECT_TRUE(follower.TotalControlLock);
    EXPECT_LT(follower.Position().z, 25) << "it stopped where it was told to wait";
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 41; }));
    EXPECT_FALSE(follower.TotalControlLock);
    EXPECT_GT(follower.Position().z, 37) << "and was put where the area says";

    // Delete does not set TriggerByPlayer, so here it is the follower itself that has to reach z =
    // 80. Running on to 100 gives it, trailing behind, the room to do so.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 100; }));
    RunFrames(2);
    EXPECT_TRUE(Followers().empty()) << "the follower ran into the Delete area";
    EXPECT_EQ(Standing().size(), 1u) << "the companion that still stands is untouched";
}

TEST_P(CompanionsTest, AtTheGoalTheFollowerStandsAtItsPointAndCheersOnce) {
    const Vector3 spot{2, 0, 4};
    Play("[" + Marker("umbrek", 1, spot) + "," + FollowerTrigger(2, spot, true) + R"(,
        {"template": "@GoalRing", "name": "ring", "position": [30, 0, 40]},
        {"template": "@GoalRingTrigger", "position": [0, 0, 40], "row": {"count": 2}, "components": [{"type": "GoalRingTrigger", "Goal": "ring"}]},
        {"template": "@PlayerGoal", "position": [5, 0, 80], "components": [{"type": "PlayerGoal", "Cam_Pos": [5, 1, 76], "Cam_Tgt": [5, 1, 80]}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("Result"));
    ASSERT_EQ(Followers().size(), 1u);
    const AmigoAI& follower = *Followers()[0];
    // At 0.2 s the cheer is still to come; at 0.2 + 0.7 = 0.9 s it is past its 0.75 s.
    RunSeconds(0.2f);
    EXPECT_EQ(follower.AmigoState, AmigoAI::State::Result);
    EXPECT_LT(Distance(follower.Position(), follower.AmigoPoint()), 0.01f);
    EXPECT_FALSE(follower.PlayedVictoryVoice);
    RunSeconds(0.7f);
    EXPECT_TRUE(follower.PlayedVictoryVoice) << "after 0.75 s, as the first follower";
    EXPECT_TRUE(follower.Params->VictoryVoice) << "its own voice, from its model's names";
}

TEST_P(CompanionsTest, AFloorThatCarriesThePlayerCarriesTheFollowerToo) {
    // The player starts inside the trigger, beside the companion, on a raft.
    const Vector3 spot{1, 0, -1};
    Play("[" + Marker("veska", 1, spot) + "," + FollowerTrigger(0, spot, true) + R"(,
        {"name": "Raft", "layer": "PlayerCollision", "position": [0, -0.5, 0], "components": [
            {"type": "BoxCollider", "Size": [9, 1, 9]}, {"type": "RigidBody", "IsKinematic": true},
            {"type": "PlayerParenter", "UseCollision": true}]}])",
         {.HasFloor = false});
    ASSERT_TRUE(RunUntil([&] { return !Followers().empty(); }, 1));
    const AmigoAI& follower = *Followers()[0];
    RunSeconds(0.5f);
    const auto raft = The<RigidBody>("Raft");
    const float start = follower.Position().x;
    for (int frame = 0; frame < 60; ++frame) {
        // Each frame asks for 0.05 more from where the raft is, so 60 frames give 3 at most. How
        // many of the moves take effect can depend on the frame rate, so the way covered is read
        // back from the raft, which began at x = 0.
        raft->MovePosition(raft->Position() + Vector3::Right * 0.05f);
        RunFrames(1);
    }
    EXPECT_EQ(follower.Object().Parent().Get(), &raft->Object());
    ASSERT_GT(raft->Position().x, 1);
    EXPECT_NEAR(follower.Position().x - start, raft->Position().x, 0.1f);
    EXPECT_EQ(follower.CurSpeed, 0) << "it was carried, and did not run";
}

TEST_P(CompanionsTest, ACompanionJoinsTheRunAtTheStartOfEachStage) {
    for (const char* scene : {"hqz_a_vk", "kzm_a_vk", "rqf_b_vk"}) {
        SCOPED_TRACE(scene);
        Service<Preferences>().SetDefault("TouchUI", 0); // the pad steers
        Scenes().LoadNow(scene);
        RunSeconds(0.1f);
        // The scenes bring a companion of their own, so the test places nothing; 1.5 s of running
        // ahead must be enough to set it going.
        ASSERT_EQ(Standing().size(), 1u);
        Stick(0, 1);
        RunSeconds(1.5f);
        ASSERT_FALSE(Followers().empty());
        // Along the causeways, the dunes and the outpost's first straight, round their bends.
        RunSeconds(4);
        Stick(0, 0);
        RunSeconds(1.5f);
        ASSERT_EQ(Followers().size(), 1u);
        const AmigoAI& follower = *Followers()[0];
        EXPECT_EQ(follower.AmigoState, AmigoAI::State::Ground);
        EXPECT_LT(Distance(follower.Position(), follower.AmigoPoint()), 3);
    }
}

} // namespace
} // namespace game
