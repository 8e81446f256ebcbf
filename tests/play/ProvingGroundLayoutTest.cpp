#include "engine/Physics.h"
#include "game/core/curves/BezierCurve.h"
#include "game/objects/events/EventBox.h"
#include "game/objects/psychic/PhysicsPath.h"
#include "game/objects/rails/RailSystem.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "tests/play/GameTest.h"
#include "tests/support/Hands.h"

// How the areas of the proving grounds sit beside one another.

namespace game {
namespace {

constexpr float Spacing = 0.5f; ///< between the points looked at along a rail
constexpr float Body = 0.6f;    ///< from the rail up to the middle of a grinding body
constexpr float BodyRadius = 0.3f;
constexpr Vector3 Deck{2.5f, 1, 2.5f}; ///< half the room that a moving platform's rider takes, above its top

class ProvingGroundLayoutTest : public GameTest, public testing::WithParamInterface<const char*> {};
using ProvingGroundEnergyTest = GameTest;
using ProvingGroundRunTest = GameTest;
INSTANTIATE_TEST_SUITE_P(, ProvingGroundLayoutTest, testing::Values("test_a_vk", "test_b_vk", "test_um", "test_vs", "test_ql", "test_ir"),
                         [](const auto& scene) { return std::string(scene.param); });

// A rail that runs into another area's solid carries the grinder through it.
TEST_P(ProvingGroundLayoutTest, NoRailRunsThroughASolid) {
    Launch(Device::Pad, GetParam());
    ASSERT_TRUE(RunUntilStage(GetParam()));
    const auto rails = FindComponents<RailSystem>();
    ASSERT_FALSE(rails.empty());
    for (const auto& rail : rails) {
        const auto curve = rail->GetComponent<BezierCurve>();
        const int points = static_cast<int>(curve->Length() / Spacing);
        for (int index = 0; index <= points; ++index) {
            const float along = static_cast<float>(index) / static_cast<float>(Max(points, 1));
            const Vector3 body = curve->GetPosition(along) + Vector3::Up * Body;
            for (const auto& solid : OverlapSphere(body, BodyRadius, PlayerBase::Collision_Mask(), TriggerQuery::Ignore)) {
                if (solid && !solid->Object().IsUnder(rail->Object())) {
                    ADD_FAILURE() << rail->Object().Path() << " runs through " << solid->Object().Path() << " at "
                                  << Describe(body);
                }
            }
        }
    }
}

// A platform that passes through another area carries its rider into that area's objects, which may take them over.
TEST_P(ProvingGroundLayoutTest, NoMovingPlatformPassesThroughAnotherArea) {
    Launch(Device::Pad, GetParam());
    ASSERT_TRUE(RunUntilStage(GetParam()));
    for (const auto& platform : FindComponents<PhysicsPath>()) {
        const auto curve = BezierCurve::Find(platform->SplineName);
        if (!curve) continue;
        const SceneObject& area = platform->Object().Root();
        const int points = static_cast<int>(curve->Length() / Spacing);
        for (int index = 0; index <= points; ++index) {
            const float along = static_cast<float>(index) / static_cast<float>(Max(points, 1));
            const Vector3 rider = curve->GetPosition(along) + Vector3::Up * Deck.y;
            for (const auto& other : OverlapBox(rider, Deck, {}, DefaultQueryLayers(), TriggerQuery::Include)) {
                if (other && &other->Object().Root() != &area) {
                    ADD_FAILURE() << platform->Object().Path() << " passes through " << other->Object().Path() << " at "
                                  << Describe(rider);
                }
            }
        }
    }
}

// The proving ground is a place to explore: running straight on from the start, over the loop and on along the
// line that it lets out on, never ends it.
TEST_F(ProvingGroundRunTest, RunningStraightOnFromTheStartNeverReachesTheGoal) {
    Launch(Device::Pad, "test_a_vk");
    ASSERT_TRUE(RunUntilStage("test_a_vk"));
    Hold("Button X"); // the spin dash charges while the player stands
    RunSeconds(0.6f);
    Stick(0, 1);
    Release("Button X");
    RunSeconds(2);
    Press("Button A");
    const bool ended = RunUntil([&] {
        // Past the loop, straight along +z wherever the camera looks.
        if (Player().Position().z > 70 && Player().IsGrounded()) {
            const Vector2 tilt = TiltToward(Vector3::Forward, TheCamera().Forward());
            Stick(tilt.x, tilt.y);
        }
        return State() == "Result";
    }, 25);
    EXPECT_FALSE(ended) << "the goal was reached";
    EXPECT_GT(Player().Position().z, 150) << "the run did not come past the loop";
}

// Off the glide tower, a jump and a held glide carry the lizard through the ring trail beyond it.
TEST_F(ProvingGroundRunTest, AGlideFromTheTowerTakesTheRingTrail) {
    Launch(Device::Pad, "test_vs");
    ASSERT_TRUE(RunUntilStage("test_vs"));
    Teleport({-145, 10, 139}); // on the tower's top, 4 from its far edge
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 142.5f; }, 3));
    Press("Button A");
    RunSeconds(0.3f);
    Hold("Button A");
    ASSERT_TRUE(RunUntil([&] { return State() == "Glide"; }, 1));
    RunSeconds(2.5f);
    EXPECT_GE(GameManager::Instance()->_PlayerData.rings, 4);
}

// Dropping onto the back of the loop's top, as a flier whose gauge runs out there does, leaves him standing on it:
// the loop's path takes over only a runner on its running side.
TEST_F(ProvingGroundRunTest, AFlierDroppingOntoTheLoopsTopIsNotTakenIntoItsPath) {
    Launch(Device::Pad, "test_pm");
    ASSERT_TRUE(RunUntilStage("test_pm"));
    Teleport({3.5f, 23, 64}); // over the middle of the loop's top
    EXPECT_FALSE(RunUntil([&] { return State() == "Path"; }, 3)) << "caught at " << Describe(Player().Position());
}

// The energy by the rivals' area waits there for whoever comes to it, rather than crossing the field at the start.
TEST_F(ProvingGroundEnergyTest, TheDrivesStayInTheirRowUntilThePlayerComesNear) {
    Launch(Device::Pad, "test_um");
    ASSERT_TRUE(RunUntilStage("test_um"));
    const Ref<SceneObject> wake = FindObject("EnergyWake");
    ASSERT_TRUE(wake);
    const Ref<SceneObject> drives = wake->GetComponent<EventBox>()->NullEventObjs.front(); // asleep, so unsearchable
    ASSERT_TRUE(drives);
    RunSeconds(8); // as long as a drive takes to cross the field
    EXPECT_EQ(drives->ChildCount(), 10);

    // Put the player beside the label before the row, with the camera as it stood to him.
    PlayerBase& player = *FindComponent<PlayerBase>();
    const Vector3 label = wake->Position() + Vector3{0, 0, -13};
    const Vector3 offset = label + Vector3::Up * PlayerBase::StandingHeight - player.Position();
    player.Object().Translate(offset);
    FindComponent<PlayerCamera>()->Object().Translate(offset);
    EXPECT_TRUE(RunUntil([&] { return drives->ChildCount() == 0; }, 5)) << drives->ChildCount() << " left";
}

} // namespace
} // namespace game
