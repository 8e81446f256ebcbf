/*
 * Registers five effect components with the engine; only the two reflections expose a field, their
 * texture size, while the other three have empty tables.
 */
#include "game/effects/OptionalEffects.h"

namespace game {

ENGINE_REGISTER(SurfaceReflection);
ENGINE_REGISTER(SurfaceReflectionArea);
ENGINE_REGISTER(RadialBlur);
ENGINE_REGISTER(GlowPrePass);
ENGINE_REGISTER(GlowComposite);

void SurfaceReflection::Register(ClassTable<SurfaceReflection>& table) {
    table.Field("m_TextureSize", &SurfaceReflection::m_TextureSize);
}

void SurfaceReflectionArea::Register(ClassTable<SurfaceReflectionArea>& table) {
    table.Field("m_TextureSize", &SurfaceReflectionArea::m_TextureSize);
}

} // namespace game
