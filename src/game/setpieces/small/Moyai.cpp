/*
 * Swaps the stage music for the head's own tune and sends the head skyward after a touch.
 * OnStarted fixes the destination and finds the stage's audio source, and FrameTick then moves the
 * volume and the position according to the flags. OnVolumeEnter schedules both the ascent and the
 * removal, and OnAscend starts the clock that FrameTick reads.
 */
#include "game/setpieces/small/Moyai.h"

#include "engine/audio/AudioSource.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float MusicFadeOut = 2; ///< of the stage music's volume, per second
constexpr float MusicFadeIn = 5;
constexpr float AscentPace = 0.01f; ///< the ascent eases in over the square of the seconds times this

} // namespace

ENGINE_REGISTER(Moyai);

void Moyai::Register(ClassTable<Moyai>& table) {
    table.Base<ObjectBase>();
    table.Field("CommitSmiteth", &Moyai::CommitSmiteth);
    table.Field("Music", &Moyai::Music);
    table.ReadOnly("Ascend", &Moyai::Ascend);
    table.ReadOnly("Activated", &Moyai::Activated);
    table.ReadOnly("StartMusic", &Moyai::StartMusic);
    table.Method("OnAscend", &Moyai::OnAscend);
}

void Moyai::OnStarted() {
    if (!CommitSmiteth) return;
    NewPos = Position() + Vector3::Up * Rise;
    const auto tagged = FindWithTag("StageManager");
    if (tagged) StageMusic = tagged->GetComponent<AudioSource>();
    const auto manager = FindComponent<StageManager>();
    if (!StageMusic && manager) StageMusic = manager->BGMPlayer;
}

void Moyai::FrameTick() {
    if (!CommitSmiteth) return;
    // The distance is first tested in the frame after the player is found.
    if (!Player) {
        const auto player = FindComponent<PlayerBase>();
        if (player) Player = player->Object();
    } else if (Length(Player->Position() - Position()) < HearingDistance && !StartMusic && Music &&
               !Music->IsPlaying()) {
        Music->Play();
        StartMusic = true;
    }

    if (Ascend) {
        // The blend starts from the current position, so the fraction is of the way still left: 10
        // seconds in, Square(10 * 0.01) = 0.01 per frame.
        SetPosition(Lerp(Position(), NewPos, Clamp01(Square(Since(StartTime) * AscentPace))));
        if (Since(StartTime) > MusicReturn && StageMusic) {
            StageMusic->Volume = MoveTowards(StageMusic->Volume, 1, MusicFadeIn * DeltaTime());
        }
    } else if (StartMusic && StageMusic) {
        StageMusic->Volume = MoveTowards(StageMusic->Volume, 0, MusicFadeOut * DeltaTime());
    }
}

void Moyai::OnVolumeEnter(Collider& other) {
    if (!CommitSmiteth || Activated || !GetPlayer(other)) return;
    // Removal at 14 seconds and ascent at 4 leave 10 seconds of rising.
    Destroy(Object(), RemovalDelay);
    Invoke("OnAscend", AscentDelay);
    Activated = true;
}

void Moyai::OnAscend() {
    StartTime = Now();
    Ascend = true;
}

} // namespace game
