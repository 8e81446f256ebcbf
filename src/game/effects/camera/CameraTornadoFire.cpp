/*
 * Activates the embers' object at start, then sets their radius each frame from the distance
 * between player and tornado; until all three references are set, the radius stays as it is.
 */
#include "game/effects/camera/CameraTornadoFire.h"

#include "engine/render/effects/ParticleSystem.h"

namespace game {

ENGINE_REGISTER(CameraTornadoFire);

void CameraTornadoFire::Register(ClassTable<CameraTornadoFire>& table) { table.Field("FX", &CameraTornadoFire::FX); }

void CameraTornadoFire::OnStarted() {
    if (FX) FX->Object().SetActive(true);
}

void CameraTornadoFire::FrameTick() {
    if (!FX || !Player || !Tornado) return;
    const float distance = Distance(Player->Position(), Tornado->Position());
    // Halfway, at 85 units, the fraction is 0.5 and the radius 0.55. The clamp holds the radius at
    // its near or far value outside 70 to 100.
    FX->Radius = Lerp(NearRadius, FarRadius, Clamp01((distance - NearDistance) / (FarDistance - NearDistance)));
}

} // namespace game
