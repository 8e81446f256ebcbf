/*
 * Extends the base's start and end with signing on and off at the controller. The base must start
 * first, so that its renderer list is filled before the controller receives this object.
 */
#include "game/effects/glow/GlowObjectCmd.h"

#include "game/effects/glow/GlowController.h"

namespace game {

ENGINE_REGISTER(GlowObjectCmd);

void GlowObjectCmd::Register(ClassTable<GlowObjectCmd>& table) { table.Base<GlowObject>(); }

void GlowObjectCmd::OnStarted() {
    GlowObject::OnStarted();
    if (const auto controller = FindComponent<GlowController>()) controller->Add(*this);
}

void GlowObjectCmd::OnDestroyed() {
    if (const auto controller = FindComponent<GlowController>()) controller->Remove(*this);
}

} // namespace game
