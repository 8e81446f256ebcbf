/*
 * Falls back, at start, to the Graphic on the component's own object when the data names none.
 */
#include "game/effects/SetDirty.h"

#include "engine/canvas/Canvas.h"

namespace game {

ENGINE_REGISTER(SetDirty);

void SetDirty::Register(ClassTable<SetDirty>& table) { table.Field("m_graphic", &SetDirty::m_graphic); }

void SetDirty::OnStarted() {
    if (!m_graphic) m_graphic = GetComponent<engine::Graphic>();
}

} // namespace game
