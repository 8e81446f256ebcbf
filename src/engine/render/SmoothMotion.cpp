/*
 * Registers the one field of a component that holds settings and no behaviour.
 */
#include "engine/render/SmoothMotion.h"

#include "engine/scene/ClassTable.h"

namespace engine {

void SmoothMotion::Register(ClassTable<SmoothMotion>& table) { table.Field("Follows", &SmoothMotion::Follows); }
ENGINE_REGISTER(SmoothMotion);

} // namespace engine
