// What all surfaces of one view share. ViewUniforms.cpp fills it in.

layout(std140) uniform View {
    mat4 ViewProjection;
    vec3 Eye;
    float Time;
    vec3 EyeForward;
    float Stars;
    vec3 ToSun;
    float FogStart;
    vec3 ToFill;
    float FogPerUnit;
    vec3 SunColor, FillColor, AmbientSky, AmbientGround, RimColor, Zenith, Horizon;
    vec4 Cloud; // alpha is the cover
    mat4 ToLight;
    vec4 ShadowSplits;
    vec4 ShadowTiles[4];
    vec4 PointX, PointY, PointZ, PointFalloff; // of four lights
    mat4 PointColors;
    float PatternTexel;    // the finest detail of a pattern
    float PatternIsotropy; // the share of a pixel's long side that blurs its short side too
    float ShadowStrength;  // 0 to 1
    float FogDensity;      // per unit; 0 for fog that grows from FogStart to its end
    vec4 MorePointX, MorePointY, MorePointZ, MorePointFalloff; // of the fifth to eighth lights, where a scene has them
    mat4 MorePointColors;
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// The clear sky in a direction, given as the y of a unit vector, between the colours straight up and at the horizon.
vec3 SkyColor(vec3 zenith, vec3 horizon, float height) {
    float low = 1.0 - Saturate(height);
    return mix(zenith, horizon, low * low * low * low);
}
vec3 SkyColor(float height) { return SkyColor(Zenith, Horizon, height); }

// How much of a surface the fog hides, 0 to 1. `air` holds FogStart, FogPerUnit and FogDensity.
float FogAt(float range, vec3 air) {
    float depth = Saturate((range - air.x) * air.y);
    float linear = depth * (0.6 + depth * (1.8 - 1.4 * depth));
    float dense = 1.0 - exp2(-1.4427 * air.z * max(range - air.x, 0.0));
    return max(linear, dense);
}
float FogAt(float range) { return FogAt(range, vec3(FogStart, FogPerUnit, FogDensity)); }
