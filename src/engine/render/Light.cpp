#include "engine/render/Light.h"

#include "engine/scene/ClassTable.h"

namespace engine {

void Light::Register(ClassTable<Light>& table) {
    table.Field("Type", &Light::Type);
    table.Field("Color", &Light::Color);
    table.Field("Intensity", &Light::Intensity);
    table.Field("Range", &Light::Range);
    table.Field("CastShadows", &Light::CastShadows);
}
ENGINE_REGISTER(Light);

} // namespace engine
