/*
 * Checks rays, swept spheres and overlap queries against shapes whose surfaces are known by
 * arithmetic. Most tests place colliders, query without running a frame, and compare points,
 * normals, distances or the order of results. They also hold queries to the current state of the
 * scene, so a change of pose, size, parent or enabling must show in the very next call.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, DamagedLayerRulesAreReportedOnceAndEveryLayerMeetsEveryOther) {
    // The first text breaks off in the middle, and the second is well formed but names an unknown
    // layer.
    for (const std::string_view damage : {R"({"rules": [)", R"({"rules": [{"layer": "Nowhere", "meets": []}]})"}) {
        ExtraData.Write("settings/physics.json", damage);
        Relaunch();
        for (int index = 0; index < 5; ++index) {
            // The boxes stand 3 apart so that they don't touch. The doubled braces come out of
            // Format as single ones.
            Spawn(Format(R"({{"position": [{}, 0, 0], "components": [{{"type": "BoxCollider"}}]}})", 3 * index));
        }
        RunFrames(2);
        EXPECT_TRUE(Raycast({0, 5, 0}, Vector3::Down, 10));
        // ElementsAre with one matcher demands exactly one error, although five colliders were
        // made.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("settings/physics.json")));
    }
}

TEST_F(QueriesTest, CastsMeetExactShapes) {
    struct Case {
        std::string_view Object;
        float Top;
    };
    // The tops follow from the scale. The box reaches 3 * (1 + 0.5) = 4.5, the sphere takes the
    // largest scale for 0.5 * 4 = 2, and the capsule reaches half its height standing but its
    // radius lying down.
    for (const auto& [description, top] : {
             Case{R"({"scale": [1, 3, 1], "components": [{"type": "BoxCollider", "Center": [0, 1, 0]}]})", 4.5f},
             Case{R"({"scale": [1, 1, 4], "components": [{"type": "SphereCollider", "IsTrigger": true}]})", 2},
             Case{R"({"components": [{"type": "CapsuleCollider", "Height": 3}]})", 1.5f},
             Case{R"({"rotation": [0, 0, 90], "components": [{"type": "CapsuleCollider", "Height": 3}]})", 0.5f},
         }) {
        SCOPED_TRACE(description);
        const auto object = Spawn(description);
        for (const float radius : {0.0f, 0.3f}) {
            RaycastHit hit;
            // The direction has length 2, yet the distance must come back in world units: for the
            // box and radius 0.3 it is 10 - 4.5 - 0.3 = 5.2.
            ASSERT_TRUE(SphereCast({0, 10, 0}, radius, {0, -2, 0}, hit));
            EXPECT_EQ(hit.Object(), object);
            EXPECT_NEAR(hit.Distance, 10 - top - radius, 1e-3f);
            EXPECT_THAT(hit.Point, IsNear({0, top, 0}, 1e-3f));
            EXPECT_THAT(hit.Normal, IsNear(Vector3::Up));
            EXPECT_FALSE(SphereCast({0, top - 0.1f, 0}, radius, Vector3::Down, hit)) << "starts inside";
        }
        const auto collider = object->GetComponent<Collider>();
        EXPECT_THAT(collider->ClosestPoint({0, 10, 0}), IsNear({0, top, 0}));
        // A point inside the shape is its own closest point.
        EXPECT_EQ(collider->ClosestPoint({0, top - 0.1f, 0}), Vector3(0, top - 0.1f, 0));
        EXPECT_NEAR(collider->WorldBounds().High.y, top, 1e-4f);
        // Destroyed at once, so that the next shape is alone at the origin.
        DestroyImmediately(object);
    }
}

TEST_F(QueriesTest, AMeshFollowsItsPoseAndScaleAndHasNoCracks) {
    const auto sheet = AddSheet(4, 4, [](int x, int z) { return Vector3(x - 2, x - 2, z - 2); });
    // The negative scale mirrors the mesh, which would turn its faces over if the winding were not
    // allowed for.
    sheet->SetLocalScale({-2, 1, 3});
    sheet->SetPose({10, 5, 0}, Euler(0, 180, 0));
    for (const bool convex : {false, true}) {
        sheet->GetComponent<MeshCollider>()->SetConvex(convex);
        for (int x = -3; x <= 3; ++x) {
            RaycastHit hit;
            // A local corner (a, a, b) ends up at (10 + 2a, 5 + a, -3b), so the height is 5 + x /
            // 2. Rays at z = 3 meet the sheet just where b = -1, along the shared edges of two
            // rows of cells, where a crack would let them through.
            ASSERT_TRUE(Raycast({10.0f + x, 20, 3}, Vector3::Down, hit)) << x;
            EXPECT_NEAR(hit.Point.y, 5 + x / 2.0f, 1e-3f);
            EXPECT_THAT(hit.Normal, IsNear(Normalized(Vector3{-1, 2, 0}), 1e-3f));
        }
        // A plain mesh is hit from its front alone, while a convex one is solid from below too.
        EXPECT_EQ(Raycast({10, 0, 0}, Vector3::Up), convex) << "from behind";
        // Several triangles lie within reach, but the collider is listed once.
        EXPECT_EQ(OverlapSphere({10, 5.5f, 0}, 2).Count(), 1);
        // The slope passes about 1.8 from this centre, though the mesh's bounding box comes
        // closer.
        EXPECT_TRUE(OverlapSphere({10, 7, 0}, 1).IsEmpty());
    }
}

TEST_F(QueriesTest, FiltersAndLengthsDecideAndAMissClearsTheRecord) {
    const auto floor = AddFloor();
    floor->SetLayer("PlayerCollision");
    const auto water = AddBox("Water", {0, 1, 0}, Vector3::One, true);
    AddBox("Hidden", {0, 3, 0}, Vector3::One)->SetLayer("Ignore Raycast");

    RaycastHit hit;
    const auto below = [&](auto... options) {
        Raycast({0, 5, 0}, Vector3::Down, hit, options...);
        return hit.Object();
    };
    // The hidden box stands higher but its layer is left out by default, so the trigger is the
    // first hit.
    EXPECT_EQ(below(), water);
    EXPECT_EQ(below(10.0f, LayerMask{"PlayerCollision"}), floor);
    EXPECT_EQ(below(10.0f, DefaultQueryLayers(), TriggerQuery::Ignore), floor);
    // The water's top is 3.5 below the start, so 3.4 just misses. The empty object also shows that
    // the earlier hit was wiped from the record.
    for (const float length : {3.4f, 0.0f, -10.0f}) EXPECT_FALSE(below(length));
    EXPECT_EQ(hit.Point, Vector3::Zero);
    EXPECT_EQ(hit.Normal, Vector3::Zero);

    List<RaycastHit> hits;
    RaycastAll({0, 5, 0}, Vector3::Down, hits);
    ASSERT_EQ(hits.Count(), 2);
    // Hits are ordered by distance, with the floor behind the water.
    EXPECT_EQ(hits[1].Object(), floor);
}

TEST_F(QueriesTest, TheVeryNextQuerySeesEveryChange) {
    const auto parent = CreateObject("Parent");
    const auto box = AddBox("Box", {}, Vector3::One)->GetComponent<BoxCollider>();
    box->Object().SetParent(parent);
    const auto isAt = [](float x) { return !OverlapSphere({x, 0, 0}, 0.1f).IsEmpty(); };
    EXPECT_TRUE(isAt(0));
    parent->SetPosition({9, 0, 0});
    EXPECT_TRUE(isAt(9) && !isAt(0));
    box->SetSize({4, 1, 1});
    // Four wide and centred on 9, the box reaches 11, and doubling the parent's scale takes it to
    // 13.
    EXPECT_TRUE(isAt(11));
    parent->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(isAt(13));
    box->SetEnabled(false);
    EXPECT_FALSE(isAt(9));
    box->SetEnabled(true);
    EXPECT_TRUE(isAt(9));
    parent->SetActive(false);
    EXPECT_FALSE(isAt(9));
}

TEST_F(QueriesTest, ASpinningSphereIsFoundWhereItIs) {
    const auto ball = Spawn(R"({"components": [{"type": "SphereCollider"}]})");
    const auto isAt = [](Vector3 point) { return !OverlapSphere(point, 0.1f).IsEmpty(); };
    EXPECT_TRUE(isAt({}));
    // A centred sphere looks the same after a turn, but the turn must be kept for when the centre
    // moves.
    ball->Rotate({0, 90, 0});
    ball->SetPosition({0, 5, 0});
    EXPECT_TRUE(isAt({0, 5, 0}));
    ball->GetComponent<Collider>()->SetCenter({0, 0, 3});
    // The turn of 90 degrees carries the offset from +z to +x, and the next one carries it on to
    // -z.
    EXPECT_TRUE(isAt({3, 5, 0}));
    ball->Rotate({0, 90, 0});
    EXPECT_TRUE(isAt({0, 5, -3}));
}

TEST_F(QueriesTest, OverlapsAreExactAndOldestFirstInAChangingCrowd) {
    List<Ref<Collider>> posts;
    // Boxes without size act as points, so simple arithmetic can decide which ones a query must
    // find.
    for (int index = 0; index < 300; ++index)
        posts.push_back(AddBox("Post", {}, Vector3::Zero)->GetComponent<Collider>());
    const Quaternion turn = Euler(20, 45, 0);
    for (int round = 0; round < 5; ++round) {
        List<Ref<Collider>> inBox, inCapsule;
        for (const auto& post : posts) {
            // The place is drawn in the query's own frame and then turned into the world, which
            // keeps the checks below free of rotation.
            const Vector3 local = Random().InsideUnitSphere() * 10;
            post->SetPosition(turn * local);
            post->SetEnabled(Random().Value() < 0.8f);
            if (!post->IsEnabled()) continue;
            if (Abs(local.x) < 8 && Abs(local.y) < 5 && Abs(local.z) < 4) inBox.push_back(post);
            // The nearest point on the capsule's core is found by clamping x to its ends.
            if (Distance(local, {Clamp(local.x, -5.0f, 5.0f), 0, 0}) < 3) inCapsule.push_back(post);
        }
        // The comparison is also one of order. The expected lists follow creation, so moving or
        // re-enabling a post must not change its rank.
        EXPECT_TRUE(std::ranges::equal(OverlapBox({}, {8, 5, 4}, turn), inBox));
        EXPECT_TRUE(
            std::ranges::equal(OverlapCapsule(turn * Vector3{-5, 0, 0}, turn * Vector3{5, 0, 0}, 3), inCapsule));
    }
}

} // namespace
} // namespace engine
