/*
 * Plays the Ocean stage from the pier to the goal with scripted input, and checks its sea,
 * checkpoints, companion and orca on the way. OceanRoute strings legs together on one Pilot, and
 * the tests either play the whole route or start in one scene and play a part of it. Since a
 * failed leg turns the later ones into no-ops, the legs run unchecked and the outcome is asked for
 * at the end. The first half plays in hqz_a_vk and the second in hqz_b_vk, so each leg's
 * coordinates hold for its own scene.
 */
#include "game/characters/followers/AmigoAI.h"
#include "game/objects/progress/Checkpoint.h"
#include "engine/render/MeshRenderer.h"
#include "game/setpieces/ocean/Orca.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

Track OceanTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Ocean/Tracks/{}", name)); }

class OceanRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// From the pier by the high road to the glass gate, and along the causeway and the reef to the goal.
    testing::AssertionResult PlayTheStage() {
        RunToTheCliffTop();
        TakeTheHighRoad();
        RunOnToTheGlassGate();
        // The causeway and the reef lie in the second scene, so a failure to get there is returned
        // before any leg steers by their tracks.
        if (auto reached = OnInto(Auto, "hqz_b_vk"); !reached) return reached;
        RaceToTheGoal();
        return Auto.Outcome();
    }

    void RunToTheCliffTop() {
        Auto.Follow(OceanTrack("Pier"), 0, 244).RunTo({0, 0, 263}).JumpTo({0, 0, 284});
        // Land ends on the first frame on foot. The spring's state has to be awaited first, or the
        // landing would count while the player still runs toward the spring.
        Auto.HomingChain(3, {0, 0, 320}).Land({0, 0, 320}).RunUntilState({0, 0, 333}, "WideSpring").Land({0, 0, 348});
    }

    // Leaves the cliff top where the high road does and comes out near the same place, at z 488
    // against 495, so RunOnToTheGlassGate can follow either.
    void TakeTheLowRoad() {
        Auto.RunThrough({{0, 0, 370}, {21, 0, 400}, {22, 0, 425}, {8, 0, 448}, {0, 0, 462}});
        Auto.RunUntilState({0, 0, 474}, "WideSpring").Land({0, 0, 488});
    }

    void TakeTheHighRoad() {
        Auto.RunTo({0, 0, 365}).HomingChain(4, {0, 0, 415}).Land({0, 0, 412});
        Auto.LightDash({0, 0, 422}).Land({0, 0, 495});
    }

    /// Keeps to the lines of rings, which lead past the cargo.
    void RaceToTheGoal() {
        const Track causeway = OceanTrack("Causeway"), reef = OceanTrack("Reef");
        // The last argument is the offset to the right of the track: 5 keeps right of the middle,
        // -5 left of it.
        Auto.Follow(causeway, 40, 160).Follow(causeway, 160, 340, 5).Follow(causeway, 340, 520, -5);
        // The dash covers the stretch after 855. The next leg searches the track from 960 on, so a
        // player who leaves the rings a little short is steered for a point past 960.
        Auto.Follow(causeway, 520, 830).LightDash(causeway.At(855).Position).Follow(causeway, 960, 1080, -3);
        Auto.Follow(causeway, 1080, 1698);
        Auto.Follow(reef, 0, 160).Follow(reef, 160, 285, -5).Follow(reef, 285, 435, 5).Follow(reef, 435, 1280);
        Auto.RunUntilState(reef.At(1320).Position, "Result");
    }

    void RunOnToTheGlassGate() {
        Auto.Follow(OceanTrack("Chute"), 0, 355).Land({258, 0, 650.7f});
        Auto.Fight({258, 5, 650.7f}, 30);
        RideTheRodeoOrca();
        Auto.Follow(OceanTrack("Beacon"), 36, 735);
    }

    /// Beaten, the guards shut the sea gate, and the orca comes to the quay: it rams the gate and flings its rider at
    /// the hoop over the lighthouse road.
    void RideTheRodeoOrca() {
        constexpr Vector3 orca{221, 0, 650.7f};
        Auto.RunUntilState(Pilot::PlaceOf("OrcaSpring"), "Spring");
        // The spring throws the player up, and this leg steers him in the air until the orca has
        // him. Four seconds without that state count as stuck.
        Auto.Leg(
            "onto the orca", [&] { return Auto.SteerToward(orca), State() == "Orca"; }, 4);
        Auto.Await("DashRing").Land({336, 5, 650.7f});
    }

    Pilot Auto{*this};
};

using Ocean = RouteTest<OceanRoute>;
// The constant exists for its initializer, which registers the route before any test runs.
const bool Registered = RegisterStageRoute<OceanRoute>("hqz_vk");

TEST_F(Ocean, TheHighRoadEarnsRankSAndTheGoldMedal) {
    ASSERT_TRUE(Begin(0));
    ASSERT_TRUE(PlayTheStage());
    // The companion ran the whole first section with the lead, over the springs, the chain and the orca, and was
    // brought back wherever it fell behind or off.
    ExpectFollowersKeptUp(30);
    // A warp is a leap of the same companion within one frame, so this proves that he was brought
    // back at least once.
    EXPECT_GE(Followers.Warps, 1);
    ASSERT_TRUE(ReturnToMenu());
    // Rank counts down from the best: 0 is S.
    EXPECT_EQ(Rank, 0);
    EXPECT_TRUE(SawGoldMedal);
    // Comes last, as it compares the replay with the results line that ReturnToMenu has gathered
    // and with the frame reached by now.
    SaveAndReplay("hqz");
}

TEST_F(Ocean, TheLowRoadLeadsOnToo) {
    ASSERT_TRUE(BeginIn("hqz_a_vk"));
    RunToTheCliffTop();
    TakeTheLowRoad();
    RunOnToTheGlassGate();
    ASSERT_TRUE(Auto.Outcome());
}

TEST_F(Ocean, TheSeaDrownsAndEveryCheckpointGivesFirmFooting) {
    for (const Name scene : {"hqz_a_vk", "hqz_b_vk"}) {
        ASSERT_TRUE(BeginIn(scene));
        List<Vector3> places;
        // The places are copied out before the first drowning, so the loop does not depend on the
        // checkpoint objects afterwards.
        for (const auto& checkpoint : FindComponents<Checkpoint>()) places.push_back(checkpoint->Position());
        ASSERT_FALSE(places.empty());
        for (const Vector3 place : places) {
            // Makes up in advance for the life that the drowning below costs.
            Player().AddLife();
            Teleport(place);
            RunSeconds(0.2f);
            // The reference turns empty when this player object is gone, which is how the drowning
            // is noticed. The checks below ask for Player() anew, to get the one who came back.
            const Ref<PlayerBase> swimmer = Player();
            Teleport({place.x - 80, 1, place.z + 80});
            ASSERT_TRUE(RunUntil([&] { return !swimmer; })) << testing::PrintToString(place);
            RunSeconds(0.9f);
            EXPECT_THAT(Player().Position(), IsNear(place, 1));
            EXPECT_TRUE(Player().IsGrounded());
        }
    }
}

TEST_F(Ocean, ARunnerWhoNeverSteersIsKeptOnTheCauseway) {
    ASSERT_TRUE(BeginIn("hqz_b_vk"));
    const Vector3 reef = Pilot::PlaceOf("checkpoint_reef");
    // The leg below sets no input, so the stick stays fully forward throughout. Leg itself fails
    // on a death, so a fall into the sea fails the test too.
    Stick(0, 1);
    ASSERT_TRUE(Auto.Leg(
                        "running blind", [&] { return Player().Position().z > reef.z; }, 60)
                    .Outcome());
}

TEST_F(Ocean, TheCompanionKeepsTheDrawbridgeWhileTheLeadFightsAndRejoinsOnTheLighthouseRoad) {
    ASSERT_TRUE(BeginIn("hqz_a_vk"));
    Stick(0, 1);
    // The companion may be absent or disabled at first, so the lead runs on until there is an
    // enabled one to hold on to.
    ASSERT_TRUE(RunUntil([] { return FindComponent<AmigoAI>() && FindComponent<AmigoAI>()->IsEnabled(); }, 5));
    Stick(0, 0);
    const auto companion = FindComponent<AmigoAI>();

    Teleport({258, 5, 650.7f});
    ASSERT_TRUE(RunUntil([&] { return companion->TotalControlLock; }, 1));
    RunSeconds(3);
    EXPECT_THAT(companion->Position().WithY(0), IsNear({280, 0, 650.66f}, 0.5f)) << "he stands and waits";

    // The spot where the orca's ride lands in the full route, beyond the fight.
    Teleport({336, 5, 650.7f});
    ASSERT_TRUE(RunUntil([&] { return !companion->TotalControlLock; }, 1));
    EXPECT_LT(Distance(companion->Position(), Player().Position()), 8);
}

TEST_F(Ocean, AnOrcaLeapsOffTheVillageOnlyOnceTheLeadRunsDownThePier) {
    ASSERT_TRUE(BeginIn("hqz_a_vk"));
    const Ref<Orca> orca = The<Orca>("hqz_orca05");
    RunSeconds(2);
    ASSERT_FALSE(orca->StartProgress) << "it waits under the sea";
    const Ref<engine::MeshRenderer> body = orca->Object().FindChild("Body/Torso")->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(body->IsActiveAndEnabled()) << "and is not drawn there";
    Stick(0, 1);
    // Starts below any height, so an orca that vanished before it was ever measured fails the
    // check for the leap.
    float highest = -Infinity;
    bool isDrawnInTheAir = true;
    EXPECT_TRUE(RunUntil([&] {
        // The leap is over once the orca's object is gone, which has to happen within the 8
        // seconds.
        if (!orca) return true;
        highest = Max(highest, orca->Position().y);
        if (orca->Position().y > 0) isDrawnInTheAir = isDrawnInTheAir && body->IsActiveAndEnabled();
        return false;
    }, 8));
    EXPECT_GT(highest, 5) << "clear of the water";
    EXPECT_TRUE(isDrawnInTheAir);
    EXPECT_EQ(State(), "Ground") << "and clear of the runner";
}

} // namespace
} // namespace game
