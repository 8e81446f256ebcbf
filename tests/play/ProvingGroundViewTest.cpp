/*
 * Launches proving ground scenes and checks that signs stay readable, that standing at the start
 * or before the gunners does no harm, that the camera keeps clear of hazards and that a welcome
 * message shows once. The sign check projects world-space canvases onto the screen as upright
 * boxes and compares their overlaps in pixels. The other tests drive the player and poll the game
 * through `RunUntil`, whose result tells whether the awaited state came before the time ran out.
 * Each test launches its own scene and waits for the stage before it looks at anything.
 */
#include "engine/canvas/CanvasText.h"
#include "engine/render/Camera.h"
#include "game/objects/hazards/HurtPlayer.h"
#include "game/ui/UI.h"
#include "tests/play/GameTest.h"

// What a player sees of the proving ground.

namespace game {
namespace {

/// A sign's face, in screen pixels, and how far it stands.
struct SignFace {
    std::string Text;
    // Opposite corners of the upright box around the face; y grows upward, so `High` is the top
    // right.
    Vector2 Low, High;
    float Distance = 0;

    float Area() const { return (High.x - Low.x) * (High.y - Low.y); }
    float Overlap(const SignFace& other) const {
        const float width = Min(High.x, other.High.x) - Max(Low.x, other.Low.x);
        const float height = Min(High.y, other.High.y) - Max(Low.y, other.Low.y);
        // Both must be positive: two boxes apart in both directions would otherwise give a
        // positive product of two negatives. Spans of 0 to 100 and 60 to 200 share a width of 40.
        return width > 0 && height > 0 ? width * height : 0;
    }
};

/// The faces of the signs that are in view and within `reach`.
std::vector<SignFace> SignsInView(const Camera& camera, float reach) {
    std::vector<SignFace> faces;
    for (const auto& text : FindComponents<CanvasText>()) {
        const auto canvas = text->GetComponent<Canvas>();
        if (!canvas || !canvas->WorldSpace) continue;
        const SceneObject& label = text->Object();
        const Vector2 half = canvas->Size() / 2 * label.WorldScale().x;
        // The box starts inside out, so that the first corner projected sets both ends.
        SignFace face{text->Text, {1e9f, 1e9f}, {-1e9f, -1e9f}};
        bool isInView = true;
        // A sign seen at a slant is no upright rectangle on the screen, so all four corners are
        // projected and the box is drawn around them.
        for (const Vector2 corner : {Vector2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
            const Vector3 point = label.Position() + label.Right() * corner.x * half.x + label.Up() * corner.y * half.y;
            const Vector3 screen = camera.WorldToScreenPoint(point);
            // One corner behind the camera rules the sign out, since its projection would spoil
            // the box.
            isInView &= screen.z > 0;
            face.Low = {Min(face.Low.x, screen.x), Min(face.Low.y, screen.y)};
            face.High = {Max(face.High.x, screen.x), Max(face.High.y, screen.y)};
        }
        face.Distance = Length(label.Position() - camera.Position());
        const Vector2 size = camera.Size().AsVector();
        // A sign that is partly off the screen still counts, with its whole box.
        isInView &= face.High.x > 0 && face.Low.x < size.x && face.High.y > 0 && face.Low.y < size.y;
        if (isInView && face.Distance < reach) faces.push_back(face);
    }
    return faces;
}

class ProvingGroundViewTest : public GameTest {};
class ProvingGroundStartTest : public GameTest, public testing::WithParamInterface<const char*> {};
// The scene name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ProvingGroundStartTest,
                         testing::Values("test_a_vk", "test_b_vk", "test_um", "test_vs", "test_ql", "test_ir", "test_pm", "test_tv"),
                         [](const auto& scene) { return std::string(scene.param); });

// Near signs stand clear of one another: a tenth of a face behind another one already cuts its words.
TEST_P(ProvingGroundStartTest, NoSignInViewHidesAnother) {
    Launch(Device::Pad, GetParam());
    ASSERT_TRUE(RunUntilStage(GetParam()));
    RunSeconds(1);
    const std::vector<SignFace> faces = SignsInView(*FindComponent<Camera>(), 50);
    // With fewer signs the comparisons below would prove little.
    ASSERT_GE(faces.size(), 3u);
    for (const SignFace& far : faces) {
        for (const SignFace& near : faces) {
            // Passes over the face itself, which would overlap fully, and takes each pair once,
            // with the nearer sign as the one that hides.
            if (near.Distance >= far.Distance) continue;
            EXPECT_LT(far.Overlap(near), far.Area() / 10) << '"' << near.Text << "\" hides \"" << far.Text << '"';
        }
    }
    // Nor does one run under the counters at the top left, which would cut its words.
    const Vector2 screen = FindComponent<Camera>()->Size().AsVector();
    // On a screen of 1920 by 1080 this spans x from 0 to 326 and y from 842 to 1080.
    const SignFace counters{"counters", {0, screen.y * 0.78f}, {screen.x * 0.17f, screen.y}};
    for (const SignFace& face : faces) EXPECT_LT(face.Overlap(counters), face.Area() / 10) << '"' << face.Text << '"';
}

// Whoever starts in a proving ground can stand and look around: nothing reaches him there.
TEST_P(ProvingGroundStartTest, StandingAtTheStartIsSafe) {
    Launch(Device::Pad, GetParam());
    ASSERT_TRUE(RunUntilStage(GetParam()));
    EXPECT_FALSE(RunUntil([&] { return State() == "Hurt" || Player().IsDead; }, 12)) << "hurt at " << Now() << " s";
}

// The rivals' row of gunners is for practice: standing before it, as they drop in, does no harm.
TEST_F(ProvingGroundViewTest, TheRivalsGunnersWatchWhoeverComesToThem) {
    Launch(Device::Pad, "test_tv");
    ASSERT_TRUE(RunUntilStage("test_tv"));
    const auto labels = FindComponents<CanvasText>();
    const auto label = std::ranges::find_if(labels, [](const auto& text) { return text->Text == "Gunners"; });
    ASSERT_NE(label, labels.end());
    // Four units to the side of the label, with its height dropped to ground level.
    Teleport((*label)->Position().WithY(0) + Vector3{-4, 0, 0});
    EXPECT_FALSE(RunUntil([&] { return State() == "Hurt" || Player().IsDead; }, 8)) << "hurt at " << Now() << " s";
}

TEST_F(ProvingGroundViewTest, WalkingBackFromTheStartLeadsTheCameraIntoNoHazard) {
    Launch(Device::Pad, "test_a_vk");
    ASSERT_TRUE(RunUntilStage("test_a_vk"));
    Stick(0, -1);
    float nearest = 1e9f;
    const bool walkedOff = RunUntil([&] {
        const Vector3 lens = FindComponent<Camera>()->Position();
        for (const auto& hazard : FindComponents<HurtPlayer>()) {
            // Measured inside the condition, so the minimum covers the whole walk and not just its
            // end. It runs to the hazard's position, not to its surface.
            nearest = Min(nearest, Length(hazard->Position() - lens));
        }
        return Player().IsDead || Player().Position().z < -30;
    }, 6);
    EXPECT_TRUE(walkedOff);
    EXPECT_GT(nearest, 5) << "a hazard came that near the camera";
}

TEST_F(ProvingGroundViewTest, TheWelcomeOfTheSecondSectionIsSaidOnceAVisitAndHoldsTheClockOnlyThen) {
    Launch(Device::Pad, "test_b_vk");
    ASSERT_TRUE(RunUntilStage("test_b_vk"));
    EXPECT_TRUE(RunUntil([&] { return bool(Player().HUD->MsgBoxObject); }, 1));
    RunSeconds(2.5f);
    EXPECT_EQ(Attempt().time, 0) << "the clock waits while it is said";
    RunSeconds(3.5f);
    Player().OnDeathEnter(DeathKind::Normal);
    // The camera is looked for first, so the player is asked only once one is there.
    ASSERT_TRUE(RunUntil([&] { return FindComponent<PlayerCamera>() && !Player().IsDead; }, 20));
    ASSERT_TRUE(RunUntilStage("test_b_vk"));
    EXPECT_FALSE(FindObject("WelcomeOnce"));
    // The clock may already have run a little by now, so only the difference counts: from 0.3 it
    // must come to between 2.2 and 2.4.
    const float restart = Attempt().time;
    RunSeconds(2);
    EXPECT_FALSE(Player().HUD->MsgBoxObject);
    EXPECT_NEAR(Attempt().time - restart, 2, 0.1f) << "nor does the clock";
}

} // namespace
} // namespace game
