/*
 * A stage manager is booted in a scene of its own, then asked about the player's name and the
 * position of its music. The music tests read sample positions while frames run: a start and end
 * sample mark the loop, and what lies before the start is an intro heard once.
 */
#include "game/core/stage/StageManager.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

class StageManagerTest : public WorldTest {
public:
    Ref<StageManager> Boot(int startSample, int endSample) {
        LoadObjects(Format(R"([{{"components": [{{"type": "StageManager", "StageBGM": "Music/Test",
                                                  "StartSample": {}, "EndSample": {}}}]}}])",
                           startSample, endSample));
        return FindComponent<StageManager>();
    }
};

TEST_F(StageManagerTest, BootsAloneAndKnowsCharactersByTemplateName) {
    LoadObjects(R"([{"components": [{"type": "StageManager"}]}])");
    RunFrames(5);
    const auto stage = FindComponent<StageManager>();
    // The last three names, among them a capitalised Princess and an empty one, must leave the
    // player as the first one set it.
    for (const Name name : {"metal_varko", "snow_board_rqf", "Princess", ""}) stage->SetPlayer(name);
    EXPECT_EQ(stage->Player, StageManager::PlayerName::Metal_Varko);
}

TEST_F(StageManagerTest, PlaysTheIntroOnceAndThenTheLoop) {
    const auto stage = Boot(4000, 12000);
    const AudioSource& music = *stage->BGMPlayer;
    // The position may run past the loop's end by up to one frame before it jumps back. At 44,100
    // Hz, for example, that is 735 samples, plus 1 for the rounding.
    const int samplesPerFrame = music.Clip()->SampleRate / 60 + 1;
    RunFrames(2);
    EXPECT_LT(music.SamplePosition(), 4000);

    RunSeconds(0.3f);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_GE(music.SamplePosition(), 4000);
        ASSERT_LE(music.SamplePosition(), 12000 + samplesPerFrame);
    }

    stage->ResetFromSample();
    RunFrames(1);
    EXPECT_GE(music.SamplePosition(), 4000) << "the intro is over for good";
}

TEST_F(StageManagerTest, WithoutALoopTheWholeTuneRepeats) {
    for (const int startSample : {0, 4000}) {
        // An end sample of 0 means no loop, even with a start of 4000. One second after the tune's
        // full length, the position is therefore one second from its beginning.
        const AudioSource& music = *Boot(startSample, 0)->BGMPlayer;
        RunSeconds(music.Clip()->Length() + 1);
        EXPECT_NEAR(music.Time(), 1, 0.05f);
    }
}

} // namespace
} // namespace game
