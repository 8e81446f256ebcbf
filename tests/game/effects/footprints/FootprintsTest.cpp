/*
 * Checks what leaves prints and which maps receive them, by counting sprites and not by looking at
 * a drawn ground. The ground's trigger volume carries footCollide, and a step into it reaches
 * every painter that is enabled, each keeping its own count and sprites. The tests move a body in
 * or out and let frames run so that the trigger can notice.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/effects/footprints/Footprints.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

/// A ground volume that takes prints, two painted maps, and a foot that steps in at world (20, 0, 20), heading 90.
class FootprintsTest : public WorldTest {
public:
    // The volume reaches from 15 to 25 in x and z and from -0.5 to 0.5 in height, so both bodies
    // start well above it at 5.
    FootprintsTest() {
        LoadObjects(R"([
            {"name": "Ground", "position": [20, 0, 20], "components": [
              {"type": "BoxCollider", "Size": [10, 1, 10], "IsTrigger": true}, {"type": "footCollide"}]},
            {"name": "Map", "components": [{"type": "DistanceMapPainter"}]},
            {"name": "Second map", "components": [{"type": "DistanceMapPainter"}]},
            {"name": "Foot", "tag": "foot", "position": [20, 5, 20], "rotation": [0, 90, 0], "components": [
              {"type": "SphereCollider", "Radius": 0.1}, {"type": "RigidBody", "IsKinematic": true}]},
            {"name": "Pebble", "position": [18, 5, 18], "components": [
              {"type": "SphereCollider", "Radius": 0.1}, {"type": "RigidBody", "IsKinematic": true}]}])");
        RunFrames(2);
    }

    // Also takes a body out again, when the place given lies above the volume.
    void StepIn(std::string_view who, Vector3 at) {
        FindObject(who)->SetPosition(at);
        RunFrames(3);
    }
};

TEST_F(FootprintsTest, AFootThatStepsInIsPaintedOnEveryMapAtItsOwnPlaceAndHeading) {
    StepIn("Pebble", {18, 0, 18});
    EXPECT_EQ(The<DistanceMapPainter>("Map")->spriteCounter, 0) << "only feet print";

    StepIn("Foot", {20, 0, 20});
    for (const std::string_view map : {"Map", "Second map"}) {
        const auto painter = The<DistanceMapPainter>(map);
        ASSERT_EQ(painter->spriteCounter, 1) << map << ": a foot that stays prints no more, since nothing rests";
        const SceneObject& print = painter->Object().Child(0);
        // The foot stands at the ground's own position, (20, 0, 20), yet the print lies at its
        // map's origin, so the world position isn't simply copied.
        EXPECT_THAT(print.LocalPosition(), IsNear({0, 0, 0}, 1e-5f));
        EXPECT_THAT(print.GetComponent<SpriteRenderer>()->Color, IsColor({0.5f, 0.25f, 0.5f, 1}, 1e-4f));
    }

    // A map that is switched off hears of no prints while it is off.
    FindObject("Second map")->GetComponent<DistanceMapPainter>()->SetEnabled(false);
    // The foot has to leave before it can step in anew. Moved straight from x = 20 to x = 22 it
    // would stay inside the volume, and a foot that stays prints no more.
    StepIn("Foot", {20, 5, 20});
    StepIn("Foot", {22, 0, 20});
    EXPECT_EQ(The<DistanceMapPainter>("Map")->spriteCounter, 2);
    EXPECT_EQ(The<DistanceMapPainter>("Second map")->spriteCounter, 1);
}

} // namespace
} // namespace game
