#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Parse.h"
#include "engine/platform/Memory.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/SceneGraph.h"
#include "game/core/options/Settings.h"
#include "tests/play/GameTest.h"
#include "tests/support/SaveFileSample.h"

namespace game {
namespace {

// Each section loses that many lives, after the warm-up in which the caches fill. Every section plays the long form
// when the variable VARKO_DEATHS names it ("200"); otherwise only the small set pieces' scene does, and the others the
// short form. VARKO_SCENE plays that one section alone.
constexpr int LongDeaths = 200;
constexpr int ShortDeaths = 30;
constexpr int WarmUpDeaths = 20;

const List<std::string> Sections{"test_b_vk", "test_a_vk", "uxe_a_vk", "uxe_b_vk", "zlw_a_vk", "ypd_a_vk", "ypd_b_vk", "nzx_a_vk", "nzx_b_vk", "gvt_e_vk"};

List<std::string> ChosenSections() {
    const char* chosen = std::getenv("VARKO_SCENE");
    return chosen ? List<std::string>{chosen} : Sections;
}

int DeathsIn(const std::string& section) {
    if (const char* deaths = std::getenv("VARKO_DEATHS")) return ParseNumber<int>(deaths).value();
    return section == Sections.front() ? LongDeaths : ShortDeaths;
}

// Mebibytes by which the heap may grow. A software renderer's pools swell and shrink by a few as its threads go.
constexpr double HeapSlack = 0.1;
constexpr double DrawnHeapSlack = 8;

struct Holdings {
    double Heap = HeapInUse();
    int GlObjects = GlObject::LiveCount();
    std::size_t SoundSources = ComponentsOfClass(ClassOf<AudioSource>()).size();
    std::size_t SceneObjects = World::Current().Graph().ObjectCount();
};

class Endurance : public GameTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {
public:
    const std::string Section = std::get<0>(GetParam());
    const bool IsSeenAndHeard = std::get<1>(GetParam());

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

INSTANTIATE_TEST_SUITE_P(, Endurance, testing::Combine(testing::ValuesIn(ChosenSections()), testing::Bool()),
                         [](const auto& run) {
                             return std::get<0>(run.param) + (std::get<1>(run.param) ? "_SeenAndHeard" : "_Headless");
                         });

TEST_P(Endurance, DeathsAndReloadsLeaveNothingBehind) {
    const int deaths = DeathsIn(Section);
    FramesPerSecond = 30;
    UserFolder.Write("GameData.bin", SaveFileSample{.Lives = WarmUpDeaths + deaths}.Bytes());
    Launch(Device::Pad, Section);
    if (IsSeenAndHeard) OpenAudioLoopback();

    for (int death = 0; death < WarmUpDeaths; ++death) ASSERT_NO_FATAL_FAILURE(LiveAndDie());
    const Holdings before;
    for (int death = 0; death < deaths; ++death) ASSERT_NO_FATAL_FAILURE(LiveAndDie());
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
