/*
 * Plays one jingle when the object starts, chosen by an option used as index; `Audio` must be set
 * whenever `IsJingle` is true.
 */
#include "game/core/stage/PowerUp.h"

#include "game/core/audio/Sounds.h"
#include "game/core/options/Settings.h"

namespace game {

ENGINE_REGISTER(PowerUp);

void PowerUp::Register(ClassTable<PowerUp>& table) {
    table.Field("IsJingle", &PowerUp::IsJingle);
    table.Field("Audio", &PowerUp::Audio);
    table.Field("Jingles", &PowerUp::Jingles);
}

void PowerUp::OnStarted() {
    if (IsJingle) PlayOn(*Audio, Jingles.OrNone(Settings::Options().E3XBLAMusic));
}

} // namespace game
