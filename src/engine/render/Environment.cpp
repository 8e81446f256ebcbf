#include "engine/render/Environment.h"

#include "engine/scene/ClassTable.h"

namespace engine {

void Environment::Register(ClassTable<Environment>& table) {
    table.Field("Zenith", &Environment::Zenith);
    table.Field("Horizon", &Environment::Horizon);
    table.Field("CloudColor", &Environment::CloudColor);
    table.Field("CloudCover", &Environment::CloudCover);
    table.Field("Stars", &Environment::Stars);
    table.Field("AmbientSky", &Environment::AmbientSky);
    table.Field("AmbientGround", &Environment::AmbientGround);
    table.Field("RimColor", &Environment::RimColor);
    table.Field("FogStart", &Environment::FogStart);
    table.Field("FogEnd", &Environment::FogEnd);
    table.Field("FogDensity", &Environment::FogDensity);
    table.Field("PointLights", &Environment::PointLights);
}
ENGINE_REGISTER(Environment);

} // namespace engine
