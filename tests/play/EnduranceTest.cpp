#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Memory.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/SceneGraph.h"
#include "game/core/options/Settings.h"
#include "tests/play/GameTest.h"
#include "tests/support/SaveFileSample.h"

namespace game {
namespace {

constexpr int Deaths = 200;
constexpr int WarmUpDeaths = 20; ///< in which the caches fill

// Mebibytes by which the heap may grow. A software renderer's pools swell and shrink by a few as its threads go.
constexpr double HeapSlack = 0.1;
constexpr double DrawnHeapSlack = 8;

struct Holdings {
    double Heap = HeapInUse();
    int GlObjects = GlObject::LiveCount();
    std::size_t SoundSources = ComponentsOfClass(ClassOf<AudioSource>()).size();
    std::size_t SceneObjects = World::Current().Graph().ObjectCount();
};

class Endurance : public GameTest, public testing::WithParamInterface<bool> {
public:
    const bool IsSeenAndHeard = GetParam();

    /// Runs, jumps and loses rings, so that each life leaves effects and sounds behind.
    void LiveAndDie() {
        const Ref<PlayerBase> player = Player();
        Stick(0, 1);
        Press("Button A");
        player->AddRing(10);
        RunSeconds(0.3f);
        player->OnHurtEnter(HurtKind::Object);
        player->OnDeathEnter(DeathKind::Normal);
        RunFrames(2);
        if (IsSeenAndHeard) {
            DrawSmallFrame();
            EXPECT_TRUE(MixesCleanly());
        }
        ASSERT_TRUE(RunUntil([&] { return !player; }));
        RunFrames(2);
        Logged.Infos.clear();
    }
};

INSTANTIATE_TEST_SUITE_P(, Endurance, testing::Bool(),
                         [](const auto& run) { return run.param ? "SeenAndHeard" : "Headless"; });

TEST_P(Endurance, DeathsAndReloadsLeaveNothingBehind) {
    const char* chosen = std::getenv("VARKO_SCENE");
    FramesPerSecond = 30;
    UserFolder.Write("GameData.bin", SaveFileSample{.Lives = WarmUpDeaths + Deaths}.Bytes());
    Launch(Device::Pad, chosen ? chosen : "test_b_vk");
    if (IsSeenAndHeard) OpenAudioLoopback();

    for (int death = 0; death < WarmUpDeaths; ++death) ASSERT_NO_FATAL_FAILURE(LiveAndDie());
    const Holdings before;
    for (int death = 0; death < Deaths; ++death) ASSERT_NO_FATAL_FAILURE(LiveAndDie());
    const Holdings after;

    for (const Holdings& held : {before, after}) {
        std::printf("%.3f MiB of heap, %d GL objects, %zu sound sources, %zu scene objects\n", held.Heap,
                    held.GlObjects, held.SoundSources, held.SceneObjects);
    }
    EXPECT_EQ(Lives(), 0);
    EXPECT_LT(after.Heap, before.Heap + (IsSeenAndHeard ? DrawnHeapSlack : HeapSlack));
    EXPECT_EQ(after.GlObjects, before.GlObjects);
    EXPECT_EQ(after.SoundSources, before.SoundSources);
    EXPECT_EQ(after.SceneObjects, before.SceneObjects);
}

} // namespace
} // namespace game
