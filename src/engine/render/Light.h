#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(LightType, Directional, Point)

/// A directional light shines along its object's forward. The brightest is the sun, which casts the shadows and
/// shows in the sky; the next fills in. Of the point lights, a view takes the few that are nearest.
class Light : public Component {
public:
    LightType Type = LightType::Point;
    engine::Color Color;
    float Intensity = 1;
    float Range = 10; ///< units at which a point light has faded out
    bool CastShadows = true;

    static void Register(ClassTable<Light>& table);
};

} // namespace engine
