/*
 * Checks a warship that follows a lane, a sea gate and a breakable crate. The tests call the
 * ship's methods directly or send objects the messages they would get in play, then step the game
 * and read the result. The ship needs a curve to follow, which PlaceShip builds along with it, so
 * PlaceShip must come before Ship.
 */
#include "engine/animation/Animator.h"
#include "game/objects/props/BrokenObj.h"
#include "game/setpieces/ocean/BattleShip.h"
#include "game/setpieces/ocean/HqzDoor.h"
#include "game/setpieces/ocean/HqzPhysicsObj.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

class OceanPiecesTest : public SetPieceTest {
public:
    // Curve puts the lane under Stage/Splines, and the ship's Path has to spell out that same
    // place. The ship starts on the first point of the lane.
    void PlaceShip(float distance) {
        Play(Format(R"([{}, {{"template": "@BattleShip", "name": "Ship", "position": [40, 0, 0],
                          "components": [{{"type": "BattleShip", "Path": "Stage/Splines/lane", "Distance": {}}}]}}])",
                    Curve("lane", "[[40, 0, 0], [40, 0, 2000]]"), distance));
    }

    BattleShip& Ship() const { return *The<BattleShip>("Ship"); }
};

TEST_F(OceanPiecesTest, AWarshipStartsOnlyForAPlayerAndKeepsToTheFirst) {
    PlaceShip(60);
    // The floor is no player, so the ship has to stay at rest. The same call with the player sets
    // it going, and a later call with the floor must not replace him.
    Ship().Shoot(FindObject("Floor"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Ship().Move);
    EXPECT_THAT(Ship().Position(), IsNear({40, 0, 0}));

    Ship().Shoot(Player().Object());
    EXPECT_TRUE(Ship().Move);
    Ship().Shoot(FindObject("Floor"));
    EXPECT_EQ(Ship().Player, Player());
    RunSeconds(1);
    EXPECT_GT(Ship().Position().z, 10);
    EXPECT_NEAR(Ship().Position().x, 40, 0.01f);
}

TEST_F(OceanPiecesTest, AWarshipKeepsPaceWithItsPlayer) {
    PlaceShip(60);
    Ship().Shoot(Player().Object());
    struct Case {
        float Gap, PlayerSpeed, Pace;
    };
    // With Distance at 60, a gap of 80 gives a pace of 20 whatever the player's speed. At a gap of
    // 30 a slow player gives about 21.8, and one moving at 50 is matched at 50.
    for (const Case& row : {Case{80, 50, 60 / 3.0f}, Case{30, 5, 60 / 2.75f}, Case{30, 50, 50}}) {
        Player().CurSpeed = row.PlayerSpeed;
        EXPECT_FLOAT_EQ(Ship().PaceFor(row.Gap), row.Pace) << row.Gap << " " << row.PlayerSpeed;
    }

    // Standing still, the player falls behind, and the ship slows to a third of its gap each second.
    RunSeconds(4);
    const float before = Ship().Position().z;
    RunSeconds(1);
    EXPECT_NEAR(Ship().Position().z - before, 20, 0.5f);
}

TEST_F(OceanPiecesTest, TheSeaGateStandsAsPlacedAndClosesOnlyWhenItHeedsSignals) {
    Play(
        R"([{"template": "@HqzDoor", "name": "Open", "position": [0, 0, 40], "components": [{"type": "HqzDoor", "Mode": "Open", "Signal": true}]},
             {"template": "@HqzDoor", "name": "Deaf", "position": [30, 0, 40], "components": [{"type": "HqzDoor", "Mode": "Open", "Signal": false}]},
             {"template": "@HqzDoor", "name": "Shut", "position": [60, 0, 40], "components": [{"type": "HqzDoor", "Mode": "Closed"}]}])");
    RunFrames(1);
    EXPECT_EQ(The<HqzDoor>("Open")->Animator->CurrentState(), "Open");
    EXPECT_EQ(The<HqzDoor>("Shut")->Animator->CurrentState(), "Closed");
    // Both open gates get the same message, so the Signal setting alone decides which of them
    // closes.
    for (const char* name : {"Open", "Deaf"}) FindObject(name)->Send("GateClose");
    RunSeconds(2);
    // A gate that closes in play ends in the state Shut, while one placed closed starts in Closed.
    EXPECT_EQ(The<HqzDoor>("Open")->Animator->CurrentState(), "Shut");
    EXPECT_EQ(The<HqzDoor>("Deaf")->Animator->CurrentState(), "Open");
}

TEST_F(OceanPiecesTest, ACrateBurstsOnceAndPaysOnlyThePlayer) {
    Play(R"([{"template": "@HqzPhysicsObj", "name": "Mine", "position": [0, 0, 20]},
             {"template": "@HqzPhysicsObj", "name": "Theirs", "position": [10, 0, 20]}])");
    const Ref<SceneObject> mine = FindObject("Mine"), theirs = FindObject("Theirs");
    const HitInfo byPlayer{Player().Object(), {0, 0, 10}, 1};
    mine->Send("OnHit", byPlayer);
    // Sent before any frame runs, so both messages reach the same crate. It still has to pay and
    // break just once.
    mine->Send("OnExplosion", byPlayer);
    theirs->Send("OnExplosion", HitInfo{theirs, {0, 5, 0}, 1});
    RunFrames(1);
    EXPECT_FALSE(mine);
    EXPECT_FALSE(theirs);
    EXPECT_EQ(Attempt().score, HqzPhysicsObj::Score);
    // One set of debris for each crate: the second message to the first crate adds none.
    EXPECT_EQ(FindComponents<BrokenObj>().size(), 2u);
}

} // namespace
} // namespace game
