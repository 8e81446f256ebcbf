/*
 * Each frame adds a sine of the clock to the local position recorded at the start, so no drift
 * builds up.
 */
#include "game/effects/surface/WobblePath.h"

namespace game {

ENGINE_REGISTER(WobblePath);

void WobblePath::Register(ClassTable<WobblePath>& table) {
    table.Field("speed", &WobblePath::speed);
    table.Field("amplitude", &WobblePath::amplitude);
}

void WobblePath::OnStarted() { offset = Object().LocalPosition(); }

void WobblePath::FrameTick() { Object().SetLocalPosition(offset + Up() * (Sin(Now() * speed) * amplitude)); }

} // namespace game
