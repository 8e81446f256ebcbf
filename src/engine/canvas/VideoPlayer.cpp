/*
 * Loads film clips and plays them by a clock of its own. The frame tick moves the clock and
 * handles the end, while painting only looks up the picture for the time reached. The screen that
 * supplies pictures is made at the first paint that needs it.
 */
#include "engine/canvas/VideoPlayer.h"

#include "engine/Scene.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/canvas/video/VideoScreen.h"

namespace engine {

ENGINE_REGISTER(VideoPlayer);

std::shared_ptr<VideoClip> VideoClip::FromResource(Resources& resources, std::string_view path) {
    const auto file = resources.FindResource(path, ".ogv");
    if (!file) return nullptr;
    auto clip = std::make_shared<VideoClip>(VideoClip{.Path = std::string(path)});
    // A missing file gives null, but a broken one still gives a clip, with no film and a length of
    // 0, so a player can run it to its end.
    try {
        clip->Film = std::make_shared<TheoraFile>(*file);
        clip->Length = static_cast<float>(clip->Film->FrameCount() / clip->Film->FramesPerSecond());
    } catch (const Error& failure) {
        LogError("{}: the video cannot be played: {}", file->string(), failure.what());
    }
    return clip;
}

void VideoPlayer::Register(ClassTable<VideoPlayer>& table) {
    table.Base<Graphic>();
    table.Field("Clip", &VideoPlayer::Clip);
    table.Field("Loop", &VideoPlayer::Loop);
    table.Field("PlayOnStart", &VideoPlayer::PlayOnStart);
    table.ReadOnly("IsPlaying", &VideoPlayer::IsPlaying);
    table.ReadOnly("Time", &VideoPlayer::Time);
    table.Method("Play", &VideoPlayer::Play);
    table.Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
    // Calling this during play leaves the time alone.
    if (!std::exchange(Playing, true)) Elapsed = 0;
}

void VideoPlayer::Stop() {
    Playing = false;
    Elapsed = 0;
}

void VideoPlayer::OnStarted() {
    if (PlayOnStart) Play();
}

void VideoPlayer::FrameTick() {
    if (!Playing || !Clip) return;
    Elapsed += UnscaledDeltaTime();
    if (Elapsed < Clip->Length) return;

    // A broken film ends at once, so that whatever waits for it goes on.
    Playing = Loop && Clip->Length > 0;
    // At a length of 10, a time of 10.04 loops to 0.04, so no time is lost; without looping it
    // rests at 10. The length test above also keeps `fmod` from a zero divisor.
    Elapsed = Playing ? std::fmod(Elapsed, Clip->Length) : Clip->Length;
    // The state is settled before the call, so the handler may call Play or Stop and have the last
    // word.
    if (const auto handler = EndReached) handler(); // a copy, since it may replace itself
}

void VideoPlayer::Paint(Painter& painter) {
    if (!Playing || !Clip || !Clip->Film || Tint.a <= 0) return;
    // A change of clip shows up here, as the old screen does not show the new film.
    if (!Screen || !Screen->Shows(*Clip->Film)) Screen = std::make_shared<VideoScreen>(Clip->Film);

    const Area area = LocalArea();
    const Vector2 film = Screen->Size().AsVector();
    // The part of the film to show, as fractions. A square film in an area of 200 by 100 shows its
    // full width and half its height.
    const Area shown = Area{{0, 0}, {1, 1}}.Fitted({area.Size().x / film.x, area.Size().y / film.y});
    painter.Add(area, {&Screen->PictureAt(Elapsed), shown}, Painter::Brush::Plain(Tint));
}

} // namespace engine
