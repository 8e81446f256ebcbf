#include "engine/render/Camera.h"
#include "game/objects/switches/Door.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/setpieces/small/InclinedBridge.h"
#include "game/setpieces/volcano/Flame.h"
#include "game/setpieces/volcano/Volcano.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

/// A place in the frame of the ridge: `offset.x` to the right, `offset.y` up.
Vector3 OnRidge(float at, Vector3 offset = {}) {
    static const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
    const Pose pose = ridge.At(at);
    return pose.Position + pose.Rotation * offset;
}

/// Meteors in flight within the middle of the picture and near enough to be made out.
int MeteorsInView() {
    constexpr float NearEnough = 90;          // a rock 1.8 across is then a few pixels at least
    constexpr float WithinCone = 0.8f;        // the cosine of the half-angle about the view's centre
    const Ref<PlayerCamera> camera = FindComponent<PlayerCamera>();
    if (!camera) return 0;
    const SceneObject& lens = camera->Camera->Object();
    int seen = 0;
    for (const Ref<BossBomb>& meteor : FindComponents<BossBomb>()) {
        const Vector3 toward = meteor->Position() - lens.Position();
        const float distance = Length(toward);
        if (!meteor->Destroyed && distance < NearEnough && Dot(toward, lens.Forward()) > WithinCone * distance) ++seen;
    }
    return seen;
}

class CinderHollowRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    /// Up the ridge by its high lines and over the plateau, and across the caldera's causeway to the goal, with what the
    /// run sets off on the way.
    testing::AssertionResult PlayTheStage() {
        const std::vector<Ref<InclinedBridge>> bridges = FindComponents<InclinedBridge>();
        EXPECT_EQ(bridges.size(), 2u);
        ClimbTheRidgeHigh();
        if (testing::AssertionResult went = Auto.Outcome(); !went) return went;
        ExpectTheRidgeDoneItsWork(bridges);
        EXPECT_GE(MeteorsSeen, 3); // they come at the runner in sight, not from behind the camera
        CrossThePlateau(true);
        if (auto reached = OnInto(Auto, "ypd_b_vk"); !reached) return reached;
        MeteorsSeen = 0;
        CrossTheCauseway();
        EXPECT_GE(MeteorsSeen, 3);
        return Auto.Outcome();
    }

    /// Up the ridge by the rail over the first guards and the shelf above the craters, over both bridges and the
    /// meteor slope to the caldera gate.
    void ClimbTheRidgeHigh() {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 2, 92).Follow(ridge, 92, 198, 2.8f).Follow(ridge, 198, 300);
        Auto.Fight(OnRidge(318, {-2, 0, 0}), 12).Follow(ridge, 322, 404).Follow(ridge, 404, 406, -3);
        Auto.RunUntilState(OnRidge(408, {-3, 0, 0}), "Spring").Land(OnRidge(428, {-7, 8.6f, 0}));
        Auto.Follow(ridge, 428, 508, -7).Fight(OnRidge(520, {1, 0, 0}), 12).Fight(OnRidge(584, {0, 2.4f, 0}), 14);
        Auto.Follow(ridge, 590, 704).Fight(OnRidge(716, {2, 0, 0}), 12).Follow(ridge, 720, 744);
        // Down the meteor slope, a few steps at a time, looking out for the meteors.
        const auto lookOut = [&](float from, float to) {
            for (float at = from; at < to; at += 4) {
                Auto.Follow(ridge, at, at + 4);
                MeteorsSeen += MeteorsInView();
            }
        };
        lookOut(744, 820);
        Auto.Fight(OnRidge(826, {-1.5f, 0, 0}), 12);
        lookOut(830, 890);
        Auto.Follow(ridge, 890, 922);
    }

    /// Every gate opened before the runner, each bridge gave way under him, and each cage let its box out.
    static void ExpectTheRidgeDoneItsWork(const std::vector<Ref<InclinedBridge>>& bridges) {
        for (const std::string_view door : {"ypd_door01", "ypd_door02", "ypd_door03", "ypd_door04"}) {
            const Ref<SceneObject> object = FindObject(door);
            EXPECT_TRUE(object && object->GetComponent<Door>()->Opened) << door;
        }
        // Collapsing, or fallen and cleared away.
        for (const Ref<InclinedBridge>& bridge : bridges) EXPECT_TRUE(!bridge || bridge->FirstCollapse);
        for (const std::string_view cage : {"common_cage01", "common_cage05", "common_cage06"}) {
            EXPECT_TRUE(FindObject(cage)) << cage;
            EXPECT_FALSE(FindObject(Format("{}/Block", cage))) << cage;
        }
    }

    /// The low lines: along the walk under the rail among the guards, and between the craters under the shelf.
    void ClimbTheRidgeLow() {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 2, 110).Fight(OnRidge(144, {-1.5f, 0, 0}), 26).Follow(ridge, 174, 300);
        Auto.Fight(OnRidge(318, {-2, 0, 0}), 12).Follow(ridge, 322, 420).Follow(ridge, 420, 500, 0.5f);
        Auto.Follow(ridge, 500, 922);
    }

    /// Over the plateau of vents, by the rail above them or between them, past the guard post and along the chain of
    /// fliers, to the causeway's gate.
    void CrossThePlateau(bool byTheRail) {
        const Track ridge = Pilot::TrackAt("Stages/Volcano/Tracks/Ascent");
        Auto.Follow(ridge, 922, 978).Fight(OnRidge(991, {1.5f, 0, 0}), 12).Follow(ridge, 996, 1002);
        Auto.Follow(ridge, 1002, 1100, byTheRail ? -3.8f : 3.8f).Follow(ridge, 1100, 1138);
        Auto.Fight(OnRidge(1152), 18).Follow(ridge, 1160, 1250).HomingChain(3, OnRidge(1276, {0, 2.6f, 0}));
        Auto.Land(OnRidge(1282)).Follow(ridge, 1282, 1424);
    }

    /// The causeway of the caldera, past its braziers and down the meteor slope to the goal.
    void CrossTheCauseway() {
        Auto.RunTo({0, 0, 16}).HomingChain(1, {0, 0, 30}).Land({0, 0, 34});
        Auto.RunThrough({{0, 0, 60}, {0, 0, 96}}).RunTo({0, 0, 102});
        for (const float z : {108, 114, 120, 126, 132}) Auto.HomingChain(1, {0, 0, z + 2}).Land({0, 0, z + 3});
        Auto.Await([&] { return FindComponents<FlameSequence>().empty(); });
        Auto.RunTo({0, 0, 156});
        for (float z = 160; z < 232; z += 4) {
            Auto.RunTo({0, 0, z});
            MeteorsSeen += MeteorsInView();
        }
        Auto.RunUntilState({0, 0, 275}, "Result");
    }

    Pilot Auto{*this};
    int MeteorsSeen = 0; ///< summed over the looks
};

using CinderHollow = RouteTest<CinderHollowRoute>;
const bool Registered = RegisterStageRoute<CinderHollowRoute>("ypd_vk");

TEST_F(CinderHollow, TheRunFromTheRidgeToTheCalderaEarnsRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("ypd_a_vk"));
    ASSERT_TRUE(PlayTheStage());
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0);
    EXPECT_TRUE(SawGoldMedal);
    SaveAndReplay("ypd_a_vk", "ypd_a_vk");
}

TEST_F(CinderHollow, TheLowLinesUnderTheRailsAndTheShelfLeadOnToo) {
    ASSERT_TRUE(BeginIn("ypd_a_vk"));
    const std::vector<Ref<InclinedBridge>> bridges = FindComponents<InclinedBridge>();
    ClimbTheRidgeLow();
    ASSERT_TRUE(Auto.Outcome());
    ExpectTheRidgeDoneItsWork(bridges);
    CrossThePlateau(false);
    ASSERT_TRUE(RunUntilStage("ypd_b_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
