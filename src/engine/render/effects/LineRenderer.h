#pragma once

#include "engine/math/FloatCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/effects/EffectLook.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A ribbon through given points that faces the camera.
class LineRenderer : public Component {
public:
    List<Vector3> Points;
    bool UseWorldSpace = true;
    float Width = 0.3f;
    FloatCurve WidthCurve; ///< from the first point (0) to the last (1); without keys, 1
    Gradient Colors;       ///< from the first point (0) to the last (1)
    Color Tint;            ///< multiplies the colours
    EffectSprite Sprite = EffectSprite::Dot;
    EffectBlend Blend = EffectBlend::Additive;

    static void Register(ClassTable<LineRenderer>& table);
};

} // namespace engine
