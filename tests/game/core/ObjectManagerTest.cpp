/*
 * Checks how a group puts its children to sleep and wakes them as the player moves away and comes
 * near. The tests place the tagged player at chosen distances along x and give the group time to
 * react before looking at the children. A small component takes an enemy's place and counts the
 * messages it receives.
 */
#include "game/core/stage/ObjectManager.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

/// Does for its group what an enemy does.
class Sentry : public Component {
public:
    // Counters rather than flags, so that a message sent twice is noticed.
    int Transfers = 0, Resets = 0;

    void Transfer() { ++Transfers; }
    void Reset() {
        ++Resets;
        Object().SetActive(false);
    }

    // The methods are registered under names, which lets the group reach them without knowing this
    // type.
    static void Register(ClassTable<Sentry>& table) {
        table.Method("Transfer", &Sentry::Transfer);
        table.Method("Reset", &Sentry::Reset);
    }
};
ENGINE_REGISTER(Sentry);

class ObjectManagerTest : public WorldTest {
public:
    // The half second gives the group time to notice the move; checks made straight after the call
    // rely on it.
    void StandAt(float x) {
        Player->SetPosition({x, 0, 0});
        RunSeconds(0.5f);
    }

    Ref<SceneObject> Player = Spawn(R"({"tag": "Player"})");
};

TEST_F(ObjectManagerTest, WakesByHorizontalDistanceWithAMargin) {
    for (const auto& [type, radius] : {std::pair{"Static", 110.0f}, {"Lights", 165.0f}}) {
        const auto group = Spawn(Format(R"({{"components": [{{"type": "ObjectManager", "ObjectType": "{}"}}],
                                             "children": [{{"position": [0, 500, 0], "active": false}}]}})",
                                        type));
        // The order matters, because the answer depends on the state before. At 2 beyond the
        // radius a sleeping child stays asleep, while at 4 beyond one that is awake stays awake
        // until 6. The child's height of 500 must not count.
        for (const auto& [beyond, awake] : {std::pair{2.0f, false}, {-1.0f, true}, {4.0f, true}, {6.0f, false}}) {
            StandAt(radius + beyond);
            EXPECT_EQ(group->Child(0).IsActive(), awake) << type << ' ' << beyond;
        }
    }
}

TEST_F(ObjectManagerTest, TellsEnemiesOnceEachWay) {
    const auto sentry = Spawn(R"({"children": [{"components": [{"type": "Sentry"}]}], "components": [
        {"type": "ObjectManager", "ObjectType": "Enemy", "OverrideDist": true, "Dist": 30}]})")
                            ->GetComponentInChildren<Sentry>();
    StandAt(36);
    StandAt(29);
    EXPECT_EQ(sentry->Resets, 1);
    EXPECT_EQ(sentry->Transfers, 1);
    // Reset switches the object off, so ending active means the group woke it after that message.
    EXPECT_TRUE(sentry->Object().IsActive());
}

TEST_F(ObjectManagerTest, RestPosesStayWithTheirObjectsWhenTheGroupChanges) {
    const auto group = Spawn(R"({"components": [{"type": "ObjectManager", "ObjectType": "Physics"}], "children": [
        {"name": "leaver"}, {"name": "broken"},
        {"name": "crate", "position": [0, 0, 7], "components": [{"type": "RigidBody", "UseGravity": false}]}]})");
    const auto leaver = FindObject("leaver"), crate = FindObject("crate");
    crate->GetComponent<RigidBody>()->SetVelocity({0, 5, 0});
    StandAt(0);

    leaver->SetParent(nullptr);
    // With two children gone the crate moves from third place to first, so a rest pose stored by
    // position in the list would go to the wrong object.
    Destroy(FindObject("broken"));
    StandAt(0);
    const auto joiner = CreateObject("joiner", group);
    joiner->SetPosition({0, 0, 9});
    // Sent after the joiner is placed and before it is shifted, so its rest pose is z = 9 and the
    // shift has to be undone.
    group->Send("AddObject");
    joiner->Translate({1, 1, 1});

    StandAt(200);
    EXPECT_TRUE(leaver->IsActive());
    StandAt(0);
    // The crate was drifting upwards at 5, so it must lose its speed as well as return, or it
    // would drift off again during the wait.
    EXPECT_THAT(crate->Position(), IsNear({0, 0, 7}));
    EXPECT_THAT(joiner->Position(), IsNear({0, 0, 9}));
}

} // namespace
} // namespace game
