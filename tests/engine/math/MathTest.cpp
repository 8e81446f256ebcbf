/*
 * Pins down the conventions and edge cases of the math types: turning order and handedness,
 * degenerate input, clamping, curves, random ranges and tracks. Most expected values can be worked
 * out by hand, and exact comparison is used where a result must land on its target. The tests
 * share no state and can run in any order.
 */
#include "engine/math/Track.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * Vector3::Forward, IsNear(Vector3::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Vector3::Forward, IsNear(Vector3::Down));
    EXPECT_THAT(Euler(0, 0, 90) * Vector3::Right, IsNear(Vector3::Up));
    EXPECT_THAT(Euler(90, 90, 90) * Vector3::Right, IsNear(Vector3::Right)); // up, then forward, then right
    // Angles come back within a full positive turn, so -20 reads as 340 and -100 as 260.
    EXPECT_THAT(EulerAngles(Euler(-20, -100, 30)), IsNear({340, 260, 30}, 0.01f));
    // Pitched straight down, different angles can describe one turn, so the turns are compared and
    // not the angles.
    EXPECT_EQ(Euler(EulerAngles(Euler(90, 40, 10))), Euler(90, 40, 10));
    EXPECT_NEAR(SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90, 0.01f);
}

// Turns once made are kept, so each must come back as itself while many others are asked for in between.
TEST(MathTest, EveryTurnComesBackAsItselfAmongManyOthers) {
    int wrong = 0;
    // Nine values on each axis make 729 turns, and the second round asks for each again after all
    // the others.
    for (int round = 0; round < 2; ++round) {
        for (float x = -180; x <= 180; x += 45) {
            for (float y = -180; y <= 180; y += 45) {
                for (float z = -180; z <= 180; z += 45) {
                    const Quaternion composed =
                        AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
                    wrong += Euler(x, y, z) == composed ? 0 : 1;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(MathTest, DegenerateDirectionsGiveSoundResults) {
    // A vector this short counts as having no direction.
    EXPECT_EQ(Normalized(Vector3{1e-6f, 0, 0}), Vector3::Zero);
    EXPECT_EQ(LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_THAT(LookRotation(Vector3::Up) * Vector3::Forward, IsNear(Vector3::Up));
    EXPECT_EQ(FromToRotation(Vector3::Zero, Vector3::Up), Quaternion::Identity);
    EXPECT_THAT(FromToRotation(Vector3::Up, Vector3::Down) * Vector3::Up, IsNear(Vector3::Down));
    EXPECT_EQ(ProjectOnPlane({1, 2, 3}, Vector3::Zero), Vector3(1, 2, 3));
    EXPECT_EQ(Normalized(Quaternion{0, 0, 0, 0}), Quaternion::Identity);
    // Opposite directions leave the path between them open, so the test asks only that the result
    // keeps its length.
    EXPECT_NEAR(Length(Slerp(Vector3::Right, Vector3::Left, 0.5f)), 1, 1e-4f);
}

TEST(MathTest, BlendsClampAndLandExactly) {
    // Length is blended as well as direction: halfway between 1 and 3 is 2, and 2 at 45 degrees
    // gives Sqrt(2) on both axes.
    EXPECT_THAT(Slerp(Vector3::Right, Vector3::Up * 3, 0.5f), IsNear({Sqrt(2), Sqrt(2), 0}));
    EXPECT_EQ(Slerp(Euler(0, 10, 0), Euler(0, 50, 0), 7), Euler(0, 50, 0));
    EXPECT_EQ(RotateTowards(Quaternion::Identity, Euler(0, 50, 0), 20), Euler(0, 20, 0));
    // One degree is left and 20 are allowed, so the turn must stop on the target without
    // overshooting.
    EXPECT_EQ(RotateTowards(Euler(0, 49, 0), Euler(0, 50, 0), 20).y, Euler(0, 50, 0).y);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(PingPong(2.5f, 2), 1.5f);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(MathTest, AMatrixAndItsInverseCancel) {
    const Matrix4 matrix = Matrix4::Compose({1, 2, 3}, Euler(0, 90, 0), {2, 2, 4});
    // Scaling gives (0, 2, 4), the turn makes it (4, 2, 0), and the offset brings it to (5, 4, 3).
    EXPECT_THAT(matrix.TransformPoint({0, 1, 1}), IsNear({5, 4, 3}));
    EXPECT_THAT(Inverse(matrix).TransformPoint({5, 4, 3}), IsNear({0, 1, 1}));
}

TEST(MathTest, CurvesEaseHoldAndLoop) {
    FloatCurve curve{.Keys = {{0, 0}, {2, 10}}};
    // Time 0.5 is a quarter of the way, and easing by 3t² - 2t³ gives 0.15625 of 10.
    EXPECT_NEAR(curve.Evaluate(0.5f), 10 * (3.0f / 16 - 2.0f / 64), 1e-4f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 10);
    curve.Loop = true;
    // Time 9 wraps to 1 in a curve of length 2, which is its midpoint.
    EXPECT_NEAR(curve.Evaluate(9), 5, 1e-4f);

    // Tangents without any reach leave a straight line.
    curve.Keys[0].OutWeight = curve.Keys[1].InWeight = 0;
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.5f, 0.01f);
}

TEST(MathTest, AnIntegerRangeExcludesItsTop) {
    RandomGenerator random(7);
    std::array<int, 4> counts{};
    // The fourth slot would catch a draw of 3, and at() throws on anything further out.
    for (int draw = 0; draw < 300; ++draw) ++counts.at(random.Range(0, 3));
    EXPECT_THAT(counts, testing::ElementsAre(testing::Gt(70), testing::Gt(70), testing::Gt(70), 0));
}

TEST(MathTest, ATrackTurnsAndLoops) {
    constexpr float Radius = 10;
    // A quarter circle to the right ends at (10, 0, 10) heading along +x, and a full vertical
    // circle then returns there.
    const Track::Piece pieces[] = {{.Length = Radius * Pi / 2, .Turn = 90}, {.Length = Radius * Pi * 2, .Pitch = 360}};
    const Track track = Track::FromPieces({}, {}, pieces);

    EXPECT_THAT(track.At(pieces[0].Length).Position, IsNear({Radius, 0, Radius}, 0.05f));
    const float top = pieces[0].Length + pieces[1].Length / 2;
    EXPECT_THAT(track.At(top).Position, IsNear({Radius, 2 * Radius, Radius}, 0.05f));
    EXPECT_THAT(track.At(top).Rotation * Vector3::Up, IsNear(Vector3::Down, 0.01f));
    // Past its end the track runs straight on, here 5 further along +x.
    EXPECT_THAT(track.At(track.Length() + 5).Position, IsNear({Radius + 5, 0, Radius}, 0.05f));
    EXPECT_NEAR(track.Nearest({Radius, 50, Radius}), top, 0.5f);
}

} // namespace
} // namespace engine
