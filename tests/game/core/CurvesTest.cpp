/*
 * Pins down how the curve types turn a parameter into a position or tangent, and how a rider moves
 * along a curve. The fixture's helper spawns an object called "line" from JSON, and the movement
 * components refer to it by that name, so the curve is spawned before its riders. The polyline,
 * the spline and the sampled Bezier are built directly, without a scene object. The last test puts
 * all four through the same degenerate parameters.
 */
#include "game/core/curves/BezierComplex.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/curves/CRSpline.h"
#include "game/core/curves/KnotEditing.h"
#include "game/core/curves/LinearBez.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

class CurvesTest : public WorldTest {
public:
    // The fields are pasted in after a comma, so an empty string would leave malformed JSON.
    Ref<BezierCurve> Curve(std::string_view fields) {
        return Spawn(Format(R"({{"name": "line", "components": [{{"type": "BezierCurve", {}}}]}})", fields))
            ->GetComponent<BezierCurve>();
    }
};

TEST_F(CurvesTest, AFractionIsAShareOfTheLengthHoweverTheKnotsAreSpaced) {
    const auto curve = Curve(R"("knots": [{"position": [0, 0, 0], "ctrl2": [0, 0, 0.1]},
        {"position": [0, 0, 1], "type": "Broken"}, {"position": [0, 0, 10], "ctrl1": [0, 0, 9]}])");
    // The turn maps the curve's z to world x and the move adds 1: a quarter of the length is z =
    // 2.5 locally and x = 3.5 in the world. The parameter 7 is held at the end, x = 11.
    curve->Object().SetPose({1, 0, 0}, Euler({0, 90, 0}));
    EXPECT_NEAR(curve->Length(), 10, 1e-4f);
    // The middle knot lies at a tenth of the length. Sharing the fraction evenly between the two
    // segments would give z = 1 here instead of 5.
    EXPECT_THAT(curve->GetPosition(0.5f, false), IsNear({0, 0, 5}, 0.01f));
    EXPECT_THAT(curve->GetPosition(0.25f), IsNear({3.5f, 0, 0}, 0.01f));
    EXPECT_THAT(curve->GetPosition(7), IsNear({11, 0, 0}));
    EXPECT_THAT(curve->GetTangent(-1), IsNear({1, 0, 0}));
    EXPECT_NEAR(curve->FindNearestPointToProgress({99, 0, 0}, 0), 0.8f, 1e-5f);

    auto knots = curve->Knots();
    AddKnot(knots);
    InsertKnot(knots, 0);
    curve->SetKnots(knots);
    // The length has to be measured again after SetKnots; a value kept from the first check would
    // still be 10.
    EXPECT_NEAR(curve->Length(), 16, 1e-3f);
}

TEST_F(CurvesTest, FollowsAStretchOfTrackOrAFewPoints) {
    // A quarter circle of radius 20 about (20, 0, 10), followed 2 units on its inside and backwards.
    const auto bend = Curve(R"("Track": {"pieces": [{"length": 10}, {"length": 31.4159, "turn": 90}]},
                               "From": 41.4159, "To": 10, "Offset": [2, 0, 0])");
    // Distance 41.4159 is the end of the bend, (20, 0, 30), and the offset of 2 towards the centre
    // makes it z = 28. The offset keeps to the track's own right-hand side even though the curve
    // runs backwards.
    EXPECT_NEAR(bend->Length(), 18 * 1.5708f, 0.1f);
    EXPECT_THAT(bend->GetPosition(0), IsNear({20, 0, 28}, 0.05f));
    EXPECT_THAT(bend->GetPosition(0.5f), IsNear({20 - 12.728f, 0, 10 + 12.728f}, 0.05f));
    EXPECT_THAT(bend->GetTangent(1), IsNear({0, 0, -1}, 0.02f));

    const auto arch = Curve(R"("Track": {"points": [[0, 0, 0], [0, 5, 20], [0, 0, 40]]})");
    // The two halves mirror each other, so half the length falls exactly on the middle point.
    EXPECT_THAT(arch->GetPosition(0.5f), IsNear({0, 5, 20}, 0.05f));
    EXPECT_THAT(arch->GetPosition(1), IsNear({0, 0, 40}, 0.01f));
}

TEST_F(CurvesTest, ARideStopsAtTheEndOrStartsOver) {
    Curve(R"("Track": {"pieces": [{"length": 10}]})");
    const auto ride = [&](std::string_view action) {
        return Spawn(Format(
            R"({{"components": [{{"type": "SplineMovement", "Spline": "line", "Speed": 10, "FinishAction": "{}"}}]}})",
            action));
    };
    const auto stopping = ride("Stop"), looping = ride("Reset");
    // Ten units at speed 10 take one second. The remaining half second leaves one rider at the end
    // and carries the other 5 units into its second lap.
    RunSeconds(1.5f);
    EXPECT_THAT(stopping->Position(), IsNear({0, 0, 10}));
    EXPECT_THAT(looping->Position(), IsNear({0, 0, 5}, 0.2f));
}

TEST_F(CurvesTest, APolylineGoesByPointAndASplineThroughItsInnerKnots) {
    const LinearBez line({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}});
    EXPECT_EQ(line.Length(), 4);
    // Here the parameter counts segments, not length: 0.75 of two segments is halfway along the
    // second, z = 1.5. By length it would be z = 2.
    EXPECT_THAT(line.GetPosition(0.75f), IsNear({1, 0, 1.5f}));
    EXPECT_THAT(line.GetTangent(1.3f), IsNear({0, 0, 1}));
    EXPECT_EQ(line.GetSegment(-3), 0);
    EXPECT_EQ(line.GetTime(-1), 0);

    // The outer two points only shape the ends, so doubling them makes the curve start and finish
    // on the real end points. The tangent at the middle knot is parallel to the line between its
    // neighbours.
    const CRSpline rope{{{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 0}}};
    EXPECT_THAT(rope.GetPosition(0.5f), IsNear({1, 1, 0}));
    EXPECT_THAT(rope.GetTangent(0.5f), IsNear({1, 0, 0}));
    EXPECT_THAT(rope.GetPosition(1), IsNear({2, 0, 0}));
}

TEST_F(CurvesTest, SamplesAtASpacingFromEndToEnd) {
    // Steps are 2 / 2 nodes of a length of 9.5: nine fit, and each is stretched by the 0.5 / 9.5 left over.
    const BezierComplex straight{{{0, 0, 0}, {0, 0, 9.5f}}, {{}, {0, 0, 9.5f * 2 / 3}}, {{0, 0, 9.5f / 3}, {}}};
    const auto points = straight.GetPointAtDistance(2);
    ASSERT_EQ(points.Count(), 10);
    // Nine steps make ten points with the start included, and the last lands at about 9.474.
    EXPECT_THAT(points[9], IsNear({0, 0, 9 * (1 + 0.5f / 9.5f)}, 0.01f));
    EXPECT_THAT(straight.GetTangentAtTime(1), IsNear({0, 0, 1}));
    EXPECT_TRUE(straight.GetPointAtDistance(0).empty());
}

TEST_F(CurvesTest, CurvesWithoutLengthStayOnTheirPointForAnyParameter) {
    const Vector3 point{1, 2, 3};
    const auto bezier = Curve(R"("knots": [{"position": [1, 2, 3]}, {"position": [1, 2, 3]}])");
    EXPECT_EQ(bezier->Length(), 0);
    const auto rider =
        Spawn(R"({"components": [{"type": "SplineMovement", "Spline": "line", "ApplyRotation": true}]})");
    const LinearBez line({point, point});
    const CRSpline spline{{point, point, point, point}};
    const BezierComplex complex{{point, point}, {point, point}, {point, point}};

    // With no length to divide by, a careless division would turn these parameters into NaN
    // positions.
    for (const float t : {-5.0f, 0.0f, 0.5f, 1.0f, 5.0f, Infinity, NAN}) {
        SCOPED_TRACE(t);
        for (const Vector3 place :
             {bezier->GetPosition(t), line.GetPosition(t), spline.GetPosition(t), complex.GetPointAtTime(t)}) {
            EXPECT_THAT(place, IsNear(point));
        }
        for (const Vector3 direction :
             {bezier->GetTangent(t), line.GetTangent(t), spline.GetTangent(t), complex.GetTangentAtTime(t)}) {
            EXPECT_THAT(direction, IsNear({}));
        }
    }
    // Each also accepts an empty list, so this limits where samples lie, not how many there are.
    EXPECT_THAT(complex.GetPointAtDistance(1), testing::Each(IsNear(point)));
    RunFrames(2);
    // The rider spawned at the origin, so standing on the point proves it was placed there despite
    // having no direction to face.
    EXPECT_THAT(rider->Position(), IsNear(point));
}

} // namespace
} // namespace game
