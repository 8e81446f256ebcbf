#include "game/enemies/EnemyBase.h"
#include "game/player/attacks/AttackBase.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Remembers what was done to it.
class PunchingBag : public EnemyBase {
public:
    std::vector<HitInfo> Hits;
    int Flashes = 0;

    void TakeHit(const HitInfo& hit) { Hits.push_back(hit); }
    void TakeFlash() { ++Flashes; }
    // Messages reach their handlers by these names; without the entries an attack would leave
    // nothing recorded.
    static void Register(ClassTable<PunchingBag>& table) {
        table.Base<EnemyBase>();
        table.Method("OnHit", &PunchingBag::TakeHit);
        table.Method("OnFlash", &PunchingBag::TakeFlash);
    }
};
// Registration lets the scene text below name the class as a component type.
ENGINE_REGISTER(PunchingBag);

namespace {

using AttacksTest = PlayTest;

TEST_F(AttacksTest, HomingPicksTheNearestTargetInSightAndRailsLast) {
    // Seen from the origin, the line to Hidden passes x 1.6 at z 4, right at the Wall around 1.5.
    // Behind is nearer than Robot but lies at the player's back.
    Play(R"([{"name": "Behind", "tag": "HomingTarget", "layer": "Enemy", "position": [0, 0.5, -2]},
             {"name": "Hidden", "tag": "HomingTarget", "layer": "Enemy", "position": [2, 0.5, 5]},
             {"name": "Wall", "layer": "PlayerCollision", "position": [1.5, 0.5, 4], "components": [{"type": "BoxCollider"}]},
             {"name": "Rail", "tag": "RailHomingTarget", "position": [0, 0.5, 3]},
             {"name": "Spring", "tag": "HomingTarget", "position": [0, 0.5, 7]},
             {"name": "Robot", "tag": "HomingTarget", "layer": "Enemy", "position": [0, 0.5, 9]}])");
    // With true, Spring is passed over although it is nearer: it has no Enemy layer.
    EXPECT_EQ(Player().FindHomingTarget(true), FindObject("Robot"));
    // Spring at 7 comes before Robot at 9, while Rail comes last despite being nearest at 3. Each
    // one found is destroyed at once, so that the next search has to settle for another.
    for (const char* name : {"Spring", "Robot", "Rail"}) {
        EXPECT_EQ(Player().FindHomingTarget(false), FindObject(name)) << name;
        DestroyImmediately(FindObject(name));
    }
    // Behind and Hidden still exist and must not be chosen even when nothing else is left.
    EXPECT_FALSE(Player().FindHomingTarget(false));
}

TEST_F(AttacksTest, AProjectileStunsFirstThenHitsAndABlastScatters) {
    LoadObjects(R"([{"name": "Shot", "components": [{"type": "AttackBase", "AttackMask": ["Enemy"]}]},
        {"name": "Bag", "layer": "Enemy", "position": [1, 0, 0], "components": [{"type": "SphereCollider"}, {"type": "PunchingBag"}]}])");
    const auto shot = FindComponent<AttackBase>();
    const auto bag = FindComponent<PunchingBag>();
    EXPECT_FALSE(shot->PsychicAttackSphere(5, 0.4f));
    EXPECT_TRUE(shot->PsychicAttackSphere(5, 1));
    // The bag merely counts flashes and does not become stunned by them, so the test sets this
    // itself to make the next attack a hit.
    bag->Stuned = true;
    shot->PsychicAttackSphere(5, 1);
    shot->AttackSphere_Dir(1, 10);

    EXPECT_EQ(bag->Flashes, 1);
    ASSERT_EQ(bag->Hits.size(), 2u);
    EXPECT_THAT(bag->Hits[0].force, IsNear({0, 0, 5}));
    // The blast pushes away from its centre, here along x, and slightly up; the length is the
    // given 10. The tolerance leaves room for scatter.
    EXPECT_THAT(bag->Hits[1].force, IsNear({9.85f, 1.7f, 0}, 0.75f));
}

} // namespace
} // namespace game
