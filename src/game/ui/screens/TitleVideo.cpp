/*
 * Polls the player each frame until the film is over, cannot run or the start button is pressed,
 * then stops it once and leaves the scene after a short delay.
 */
#include "game/ui/screens/TitleVideo.h"

#include "game/ui/MenuInput.h"

namespace game {
namespace {

constexpr float ReturnDelay = 1.5f; ///< seconds

} // namespace

ENGINE_REGISTER(TitleVideo);

void TitleVideo::Register(ClassTable<TitleVideo>& table) {
    table.Field("Player", &TitleVideo::Player);
    table.Field("Captions", &TitleVideo::Captions);
    table.ReadOnly("Stopped", &TitleVideo::Stopped);
    table.Method("GoToTitle", &TitleVideo::GoToTitle);
}

void TitleVideo::FrameTick() {
    // `Stopped` keeps later frames from scheduling the return again during the delay.
    if (Stopped || (Player->IsPlaying() && !MenuInput::Start())) return;
    Stopped = true;
    Player->Stop();
    Captions->SetActive(false);
    Invoke("GoToTitle", ReturnDelay);
}

} // namespace game
