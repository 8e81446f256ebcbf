/*
 * Draws the camera's picture through the material, or copies it unchanged when there is none.
 */
#include "game/effects/camera/LensOverlay.h"

#include "engine/render/RenderTexture.h"

namespace game {

ENGINE_REGISTER(LensOverlay);

void LensOverlay::Register(ClassTable<LensOverlay>& table) { table.Field("Material", &LensOverlay::Material); }

void LensOverlay::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    if (!Material) return Blit(source, destination);
    // Wrapped to 600 s as a double before narrowing, because a float loses fine steps as the time
    // grows.
    Material->SetFloat("_Time", static_cast<float>(std::fmod(World::Current().Time.PreciseNow(), 600.0)));
    Blit(source, destination, *Material);
}

} // namespace game
