/*
 * Turns a film number into a clip through `ByOption` and puts it in the player, which is stopped
 * before the clip changes and started again after.
 */
#include "game/ui/widgets/BackgroundVideo.h"

#include "game/core/options/Settings.h"
#include "game/ui/ByOption.h"

namespace game {

ENGINE_REGISTER(BackgroundVideo);

void BackgroundVideo::Register(ClassTable<BackgroundVideo>& table) {
    table.Field("VideoPlayer", &BackgroundVideo::VideoPlayer);
    table.Field("VideoClips", &BackgroundVideo::VideoClips);
}

void BackgroundVideo::UpdateVideo() { Show(Settings::Options().BGVideo); }

void BackgroundVideo::Show(int film) {
    const Asset<VideoClip>& clip = ByOption(VideoClips, film);
    // Compares clips rather than numbers, so two numbers that give one film don't restart it.
    if (VideoPlayer->Clip == clip) return;
    VideoPlayer->Stop();
    VideoPlayer->Clip = clip;
    VideoPlayer->Play();
}

} // namespace game
