/*
 * Spawns the spray on its pivot once, then lets it emit only while a rider is set and in the
 * "Ground" state.
 */
#include "game/characters/board/BoardFX.h"

#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {

ENGINE_REGISTER(BoardFX);

void BoardFX::Register(ClassTable<BoardFX>& table) {
    table.Field("FX", &BoardFX::FX);
    table.Field("Pivot", &BoardFX::Pivot);
}

void BoardFX::OnStarted() { FXs = ParticleGroup(*Instantiate(FX, Pivot->Position(), Pivot->Rotation(), Pivot)); }

void BoardFX::FrameTick() { FXs.Emit(PM && PM->Base->GetState() == "Ground"); }

} // namespace game
