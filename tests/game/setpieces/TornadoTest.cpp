/*
 * Puts a chasing tornado at a chosen distance from the player and checks when it starts, how fast
 * it follows, what its catch costs and what it throws. Distance along x steers most of it: beyond
 * StartDistance the tornado moves, in a band ahead of it rings burn, and on contact the player
 * dies and the stage reloads. The throwing tests set StartDistance to 1000 to keep the tornado
 * parked, then call TornadoShoot themselves and inspect the bodies that appear.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/core/flow/GameManager.h"
#include "game/setpieces/city/TornadoChase.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

class TornadoTest : public SetPieceTest {
public:
    /// The tornado at `at`, chasing along -x once the player is `start` from there.
    void PlaceTornado(Vector3 at, float start) {
        // The turn of -90 about y points the tornado's forward axis from +z to -x. Setting is
        // handed over here, so Start must be set before the call.
        Play(Format(R"([{{"template": "@Tornado", "name": "tornado01", "position": [{}, {}, {}], "rotation": [0, -90, 0],
                          "components": [{{"type": "TornadoChase", "StartDistance": {}, "MinBreakpoint": 6, "BurnRange": 6}}]}}])",
                    at.x, at.y, at.z, start),
             Setting);
    }
    TornadoChase& Tornado() const { return *The<TornadoChase>("tornado01"); }
};

TEST_F(TornadoTest, ItWaitsForThePlayerToLeaveItsStartAndThenKeepsPace) {
    PlaceTornado({30, 0, 0}, 40); // the player stands 30 from its start
    RunSeconds(1);
    EXPECT_THAT(Tornado().Position(), IsNear({30, 0, 0}, 0.01f));
    // Now 50 from the tornado, past the 40 of StartDistance. The player stands still here, so the
    // speed checked below follows his TopSpeed and not his current speed.
    Teleport({-20, 0, 0});
    RunFrames(3);
    EXPECT_NEAR(Tornado()._Rigidbody->Velocity().x, -Player().TopSpeed, 0.01f);
    EXPECT_FALSE(Tornado().Caught);
}

TEST_F(TornadoTest, APlayerItReachesIsCaughtOnceAndLosesOneLife) {
    // With a StartDistance of 0 the tornado sets off at once, only 4 units from the player.
    PlaceTornado({4, 0, 0}, 0);
    const int lives = GameManager::Instance()->GetLifeCount();
    const Ref<PlayerBase> player = Player();
    ASSERT_TRUE(RunUntil([&] { return Tornado().Caught; }, 1));
    EXPECT_EQ(State(), "TornadoDeath");
    EXPECT_TRUE(Player().IsDead);
    EXPECT_TRUE(Player().Camera->UncancelableEvent);
    RunSeconds(0.5f);
    EXPECT_EQ(Tornado()._Rigidbody->Velocity(), Vector3::Zero);
    EXPECT_GT(Player().Position().y, 5); // carried up its funnel
    ASSERT_TRUE(RunUntil([&] { return !player; }, 4));
    // Both have to be back before the lives are counted, so that the whole restart is included: a
    // second catch or a second charge would show as more than one life lost.
    ASSERT_TRUE(RunUntil([&] { return FindComponent<PlayerCamera>() && FindComponent<TornadoChase>(); }, 3));
    EXPECT_EQ(GameManager::Instance()->GetLifeCount(), lives - 1);
}

TEST_F(TornadoTest, RingsBurnAwayNearItButOnlyTheCatchKills) {
    PlaceTornado({9, 0, 0}, 0);
    Player().AddRing(3);
    int least = 3;
    for (int frame = 0; frame < 150; ++frame) { // kept in the band, 9 ahead of it
        // Both move along x, so the gap is set anew each frame; otherwise it would drift, and the
        // player would be caught or get out of the band.
        Teleport({Tornado().Position().x - 9, 0, 0});
        RunFrames(1);
        // The lowest count is kept, so the check does not hang on what the count is in the last
        // frame.
        least = std::min(least, Attempt().rings);
    }
    EXPECT_EQ(least, 0);
    EXPECT_FALSE(Player().IsDead);
    EXPECT_FALSE(Tornado().Caught);
    EXPECT_NEAR(Tornado()._Rigidbody->Velocity().x, -TornadoChase::BurnSlowdown * Player().TopSpeed, 0.01f);
}

TEST_F(TornadoTest, ThrowsGoBesideOrAtThePlayerAndTheTrailerFliesAhead) {
    // Off the tornado's line at z = 0, so that a throw aimed at the player (z = 12) can be told
    // from a scattered one (z within 8 of 0).
    Setting.Start = {0, 0, 12};
    PlaceTornado({60, 0, 0}, 1000);
    TornadoChase& tornado = Tornado();
    const auto thrownCar = [] {
        Ref<RigidBody> found;
        // Yields the last match, which is the car meant only while a single one exists. That is
        // why the first car is destroyed, and a frame run, before more are thrown.
        for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) {
            if (body->Object().GetName() == "RootMesh") found = body;
        }
        return found;
    };
    tornado.TornadoShoot({1, Vector3::Zero}); // aimed: in the player's lane
    Ref<RigidBody> car = thrownCar();
    ASSERT_TRUE(car);
    EXPECT_NEAR(car->Object().Parent()->Position().z, 12, 0.01f);
    EXPECT_EQ(tornado.Speed, 0); // the player stands still
    Destroy(car->Object().Parent());
    RunFrames(1);

    struct Case {
        float playerSpeed, speed; ///< of the throw after it
    };
    // A scattered throw takes the player's speed but no less than 60: 70 stays 70, while 10 and 30
    // both become 60.
    for (const Case& c : {Case{70, 70}, Case{10, 60}, Case{30, 60}}) {
        // Set right before the throw with no frame between, so the player's own movement cannot
        // change it first.
        Player().CurSpeed = c.playerSpeed;
        tornado.TornadoShoot({2, {1, 1, 1}}); // scattered
        EXPECT_EQ(tornado.Speed, c.speed) << c.playerSpeed;
    }
    RunFrames(1);
    for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) {
        if (body->Object().GetName() != "RootMesh") continue;
        EXPECT_LT(std::abs(body->Position().z), 8) << "scattered near the tornado's line";
        EXPECT_LT(body->Velocity().x, -100);
    }

    // Kind 0 is the trailer, where kinds 1 to 3 give cars.
    tornado.TornadoShoot({0, {1680.147f, 115.22865f, 0}});
    tornado.TornadoShoot({7, Vector3::Zero}); // no such object: nothing
    const Ref<Trailer> trailer = FindComponent<Trailer>();
    ASSERT_TRUE(trailer);
    EXPECT_NEAR(trailer->Position().y, 2 * tornado.PosY, 0.01f);
    RunFrames(1);
    EXPECT_NEAR(trailer->_Rigidbody->Velocity().x, -TornadoChase::TrailerSpeed, 1);
    EXPECT_TRUE(trailer->Cargo); // the container rides until the crash
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TornadoTest, EachKindOfCarKeepsItsDoorsAndBonnetWhileItFliesAndLetsThemGoWhenItLandsHard) {
    Setting.Start = {0, 0, -40};
    PlaceTornado({60, 0, 0}, 1000);
    TornadoChase& tornado = Tornado();
    Player().CurSpeed = 40;
    for (int kind = 1; kind <= 3; ++kind) tornado.TornadoShoot({kind, {1, 1, 1}});
    List<Ref<SceneObject>> cars;
    for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) {
        if (body->Object().GetName() == "RootMesh") cars.push_back(body->Object().Parent());
    }
    ASSERT_EQ(cars.Count(), 3);
    // Searched afresh at each call, because a hinge that broke is no longer found. Three less the
    // count is therefore the number of parts a car has lost.
    const auto hinges = [](const SceneObject& car) { return car.GetComponentsInChildren<Joint>(Search::All); };
    List<float> held;
    for (const Ref<SceneObject>& car : cars) {
        ASSERT_EQ(hinges(*car).Count(), 3) << car->GetName().Text();
        for (const Ref<Joint>& hinge : hinges(*car)) {
            EXPECT_EQ(hinge->Kind, Joint::Type::Hinge);
            // Stored car by car and hinge by hinge. The later comparison walks in the same order
            // with one running index, so it needs the hinges still complete at that point.
            held.push_back(hinge->BreakForce);
        }
    }
    RunSeconds(0.9f);
    for (const Ref<SceneObject>& car : cars) EXPECT_EQ(hinges(*car).Count(), 3) << "whole in flight: " << car->GetName().Text();
    RunSeconds(0.2f);
    int index = 0, loose = 0;
    for (const Ref<SceneObject>& car : cars) {
        // By 1.1 s after the throw the force has dropped to the recorded one divided by
        // StiffenFactor: the hinges are stiffened only for the flight.
        for (const Ref<Joint>& hinge : hinges(*car)) EXPECT_EQ(hinge->BreakForce * TornadoChase::StiffenFactor, held[index++]);
    }
    RunSeconds(4); // down on the floor at some 90 units a second
    for (const Ref<SceneObject>& car : cars) loose += 3 - hinges(*car).Count();
    // Which of the nine hinges give way depends on how the cars hit the floor, so one is enough.
    EXPECT_GT(loose, 0);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
