/*
 * Checks which sounds the player's voice and event components choose, and that a missing clip,
 * effect or rail type is passed over. One test places a clip on disk under the name that a voice
 * pattern will look up; the others change the floor's tag or walk through the characters.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/player/effects/PlayerEvents.h"
#include "game/player/effects/PlayerVoice.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using PlayerSoundsTest = PlayTest;

TEST_F(PlayerSoundsTest, APatternWithoutItsCounterLoadsOneClipAndAChainMayLoop) {
    Play();

    // Any sound will do for a voice.
    const std::filesystem::path sound = Load<AudioClip>("Sounds/Rails/Clank")->File;
    const std::string clip = Format("resources/Win32-Xenon/sound/player/player_{}/e/test_v01_xx{}", Player().PlayerName,
                                    sound.extension().string());
    // Write has already made an empty file there, so the copy must be allowed to overwrite it.
    std::filesystem::copy_file(sound, ExtraData.Write(clip, ""), std::filesystem::copy_options::overwrite_existing);

    const auto voice = CreateObject("Echo")->AddComponent<PlayerVoice>();
    // The pattern has a place for the group but none for the counter. Both of the two counted
    // clips would have the same name, so one is loaded and not two.
    voice->VoicePattern = "test_v[g]_xx";
    voice->VoiceGroupCount = 2;
    voice->Player = Player();
    // The voice passes its calls on to itself, and the calls below must still return.
    voice->MulticastTo = voice;
    RunFrames(1);
    EXPECT_EQ(voice->VoiceClip[VoiceGroup::Jump].Count(), 1);

    voice->Play(VoiceGroup::Goal, false, false);
    EXPECT_FALSE(Player().VoicesAudio->IsPlaying());
    voice->Play(VoiceGroup::Jump, false, false);
    EXPECT_TRUE(Player().VoicesAudio->IsPlaying());
}

TEST_F(PlayerSoundsTest, TheSurfaceChoosesTheEffectAndOneThatIsMissingIsSkipped) {
    Play();
    PlayerEvents& events = *Player().PlayerManager->PlayerEvents;
    FindObject("Floor")->SetTag("Untagged");
    events.PlayFootsteps();
    EXPECT_FALSE(FindObject("Step(Clone)"));

    FindObject("Floor")->SetTag("Wood");
    events.PlayFootsteps();
    EXPECT_EQ(The<AudioSource>("Step(Clone)")->Clip(), Load<AudioClip>("Sounds/Ground/StepWood"));

    // With no effects left in the list and a rail type that has no sound, both calls must do
    // nothing. The second that follows also lets the earlier step vanish, so that one found
    // afterwards would be new.
    events.FootstepFX.clear();
    events.PlayFootsteps();
    Player().RailType = 9;
    events.PlayGrindTrickSounds();
    RunSeconds(1);
    EXPECT_FALSE(FindObject("Step(Clone)"));
}

TEST_F(PlayerSoundsTest, EveryCharacterHasTheRemarksThatItMakesWhenItStandsAbout) {
    for (const std::string_view character : EnumNames<PlayerBase::Prefab>) {
        // Names in the list that have no template cannot be played and are passed over.
        if (!Load<Template>(Format("DefaultPrefabs/Player/{}", character))) continue;
        SCOPED_TRACE(character);
        Play("[]", {.Character = std::string(character)});
        for (int remark = 0; remark < 2; ++remark) {
            // Two remarks are looked up for each character, numbered w00 and w01 and ending in the
            // character's short name.
            EXPECT_FALSE(Player().HUD->HintText(Format("hint_all01_w0{}_{}", remark, Player().PlayerNameShort)).empty());
        }
    }
}

} // namespace
} // namespace game
