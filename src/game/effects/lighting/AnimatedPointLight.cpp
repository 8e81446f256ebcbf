/*
 * Drives a light's intensity and range in one of two ways chosen by `EffectType`: random segments
 * that advance in the physics tick, or a pulse worked out from the clock in the frame tick. The
 * random state is made at start, and only for the random type; the physics tick does nothing
 * without it.
 */
#include "game/effects/lighting/AnimatedPointLight.h"

#include "engine/render/Light.h"

namespace game {

ENGINE_REGISTER(AnimatedPointLight);

void Params::Register(ClassTable<Params>& table) {
    table.Field("Min", &Params::Min);
    table.Field("Max", &Params::Max);
    table.Field("TimeMin", &Params::TimeMin);
    table.Field("TimeMax", &Params::TimeMax);
}

void AnimatedPointLight::LightParam::Calculate(float now) {
    TimeStart = now;
    TimeTarget = now + Random().Range(Parameters.TimeMin, Parameters.TimeMax);
    // The new segment begins where the last one was heading, so that the value runs on without a
    // jump.
    ValueStart = ValueTarget;
    ValueTarget = Random().Range(Parameters.Min, Parameters.Max);
}

// A segment of no length jumps straight to its target.
float AnimatedPointLight::LightParam::Evaluate(float now) {
    // `TimeTarget` begins at 0, so the first call with a positive clock already starts a segment.
    if (now > TimeTarget) Calculate(now);
    const float length = TimeTarget - TimeStart;
    Value = length > 0 ? Lerp(ValueStart, ValueTarget, Clamp01((now - TimeStart) / length)) : ValueTarget;
    return Value;
}

void AnimatedPointLight::Register(ClassTable<AnimatedPointLight>& table) {
    table.Field("Light", &AnimatedPointLight::Light);
    table.Field("EffectType", &AnimatedPointLight::EffectType);
    table.Field("_Intensity", &AnimatedPointLight::_Intensity);
    table.Field("_Range", &AnimatedPointLight::_Range);
    table.Field("PingPongMin", &AnimatedPointLight::PingPongMin);
    table.Field("PingPongMax", &AnimatedPointLight::PingPongMax);
    table.Field("PingPongSpeed", &AnimatedPointLight::PingPongSpeed);
    table.Field("RangeMin", &AnimatedPointLight::RangeMin);
    table.Field("RangeMax", &AnimatedPointLight::RangeMax);
    table.Field("RangeSpeed", &AnimatedPointLight::RangeSpeed);
}

void AnimatedPointLight::OnStarted() {
    if (!Light) Light = GetComponent<engine::Light>();
    if (!Light || EffectType != static_cast<int>(Type::Random)) return;
    IntensityParam.emplace(_Intensity, Light->Intensity);
    RangeParam.emplace(_Range, Light->Range);
}

void AnimatedPointLight::PhysicsTick() {
    // `OnStarted` fills both parameters together, so testing one of them covers `RangeParam` too.
    if (!Light || !IntensityParam) return;
    Light->Intensity = IntensityParam->Evaluate(Now());
    Light->Range = RangeParam->Evaluate(Now());
}

void AnimatedPointLight::FrameTick() {
    if (!Light || EffectType != static_cast<int>(Type::PingPong)) return;
    // The absolute cosine swings between 0 and 1 and repeats every pi / speed seconds, about 3.14
    // s at a speed of 1. It is 1, and so gives the maximum, when the clock is at 0.
    Light->Range = Lerp(RangeMin, RangeMax, Abs(Cos(Now() * RangeSpeed)));
    Light->Intensity = Lerp(PingPongMin, PingPongMax, Abs(Cos(Now() * PingPongSpeed)));
}

} // namespace game
