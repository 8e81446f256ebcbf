#include "game/core/stage/PowerUp.h"

#include "engine/audio/AudioSource.h"
#include "game/core/options/Settings.h"

namespace game {

ENGINE_REGISTER(PowerUp);

void PowerUp::Register(ClassTable<PowerUp>& table) {
    table.Field("IsJingle", &PowerUp::IsJingle);
    table.Field("Audio", &PowerUp::Audio);
    table.Field("Jingles", &PowerUp::Jingles);
}

void PowerUp::OnStarted() {
    if (IsJingle) Audio->PlayOneShot(Jingles.OrNone(Settings::Options().E3XBLAMusic), Audio->Volume);
}

} // namespace game
