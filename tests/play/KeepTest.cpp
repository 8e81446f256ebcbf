#include "game/objects/psychic/PhysicsPath.h"
#include "game/setpieces/small/InclinedBridge.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

Track KeepTrack(std::string_view name) { return Pilot::TrackAt(Format("Stages/Castle/Tracks/{}", name)); }

/// A place in the frame of a track: `offset.x` to the right, `offset.y` up.
Vector3 On(const Track& track, float at, Vector3 offset = {}) {
    const Pose pose = track.At(at);
    return pose.Position + pose.Rotation * offset;
}

class Keep : public PlaythroughTest {
public:
    /// Over the three bridges, by the rail above the guards and the battlement above the ramp.
    void RunTheRamparts() {
        const Track walls = KeepTrack("Ramparts");
        Auto.Follow(walls, 2, 48).HomingChain(3, On(walls, 80)).Follow(walls, 80, 122);
        Auto.Follow(walls, 122, 230, 2.8f).Follow(walls, 230, 318).Follow(walls, 318, 322, -3);
        Auto.RunUntilState(On(walls, 324, {-3, 0, 0}), "Spring").Land(On(walls, 345, {-6.8f, 8.6f, 0}));
        Auto.Follow(walls, 345, 414, -6.8f).Follow(walls, 420, 510).Fight(On(walls, 528), 14).Follow(walls, 530, 640);
    }

    /// Through the cloister, up the rising stairs and over the slabs lifted out of the chasm.
    void CrossTheChapelYard() {
        const Track yard = KeepTrack("Chapel");
        Auto.Follow(yard, 2, 14).HomingChain(2, {0, 0, 40}).Follow(yard, 40, 88).Fight({0, 0, 110}, 16);
        Auto.Follow(yard, 112, 128).Follow(yard, 128, 170, -6).Follow(yard, 170, 208).Fight({0, 5, 212}, 12);
        Auto.Follow(yard, 216, 238);
        for (float z : {244.0f, 252.5f, 261.0f, 269.5f, 278.0f}) Auto.JumpTo({0, 3, z});
        Auto.Follow(yard, 284, 306).Fight({2, 3, 318}, 12).Follow(yard, 318, 380);
    }

    Pilot Auto{*this};
};

TEST_F(Keep, TheRampartsLeadOverTheFallingBridgesToTheChapelYard) {
    ASSERT_TRUE(BeginIn("mjb_a_vk"));
    RunTheRamparts();
    ASSERT_TRUE(Auto.Outcome());
    ASSERT_TRUE(RunUntilStage("mjb_d_vk"));
    EXPECT_TRUE(TakeErrors().empty());
}


} // namespace
} // namespace game
