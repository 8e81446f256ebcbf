/*
 * Gives animations two methods to call by name, which play a random step or the landing sound
 * through one shared source.
 */
#include "engine/audio/AudioSource.h"
#include "game/core/helpers/Helper.h"

namespace game {

/// Plays the footsteps that an enemy's animations call for.
class EnemySoundPlayer : public Component {
public:
    List<Asset<AudioClip>> Steps;
    Asset<AudioClip> Land;
    Ref<AudioSource> Audio;

    // A one-shot plays over what the source is already playing, so quick steps don't cut each
    // other off.
    void PlayStepSound() { Audio->PlayOneShot(Helper::PickRandom(Steps)); }
    void PlayLandSound() { Audio->PlayOneShot(Land); }

    static void Register(ClassTable<EnemySoundPlayer>& table) {
        table.Field("Steps", &EnemySoundPlayer::Steps);
        table.Field("Land", &EnemySoundPlayer::Land);
        table.Field("Audio", &EnemySoundPlayer::Audio);
        table.Method("PlayStepSound", &EnemySoundPlayer::PlayStepSound);
        table.Method("PlayLandSound", &EnemySoundPlayer::PlayLandSound);
    }
};

ENGINE_REGISTER(EnemySoundPlayer);

} // namespace game
