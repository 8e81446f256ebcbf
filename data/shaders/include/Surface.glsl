// What the shaders of meshes and quads share. The renderer defines TEXTURED, BLENDED, ADDITIVE, TWO_SIDED, SHADOWS
// and POINT_LIGHTS where they apply.
#include "include/View.glsl"

uniform vec4 _Color; // = 1 1 1 1
uniform vec4 _TintColor; // = 1 1 1 1
uniform vec4 _Uv; // = 1 1 0 0
uniform vec2 _Scroll;
uniform float _Glow;
uniform float _Intensity; // = 1
uniform float _Fresnel;
uniform sampler2D _MainTex;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 Position;
VARYING vec3 EyeOffset;
VARYING vec3 Normal;
VARYING vec2 Uv;
VARYING vec4 Tint;
// What the fog takes from the view, handed on by the vertices: a software renderer pays several times as much for a
// uniform that each fragment reads as for a flat varying, which a chip hardly pays for. FogDensity stays a uniform:
// Lit with shadows uses the 15 rows of four varyings that OpenGL ES 3.0 promises.
flat VARYING vec4 FogZenith;  // rgb: Zenith; a: FogPerUnit
flat VARYING vec4 FogHorizon; // rgb: Horizon; a: FogStart

#ifdef VERTEX
#include "include/Instance.glsl"
#ifdef SNOW_DISPLACEMENT
#include "include/SnowPress.glsl"
#endif

void PlaceVertex() {
    Position = PlacedPosition();
    EyeOffset = Eye - Position;
    Normal = PlacedNormal();
#ifdef TWO_SIDED
    Normal = faceforward(Normal, -EyeOffset, Normal);
#endif
    Uv = VertexUv * _Uv.xy + _Uv.zw - _Scroll * Time;
    Tint = VertexTint * _TintColor;
    FogZenith = vec4(Zenith, FogPerUnit);
    FogHorizon = vec4(Horizon, FogStart);
#ifdef SNOW_DISPLACEMENT
    PressSnow();
#endif
    gl_Position = ViewProjection * vec4(Position, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 Result;

struct Sight {
    vec3 ToEye;
    float Range, PerRange;
};

Sight SightOfFragment() {
    float square = dot(EyeOffset, EyeOffset), inverse = inversesqrt(square);
    return Sight(EyeOffset * inverse, square * inverse, inverse);
}

// The share of opacity that _Fresnel leaves. `edge` is 0 face on and 1 edge on.
float FresnelOpacity(float edge) {
    float kept = _Fresnel > 0.0 ? edge * edge * 1.4 + 0.06 : (1.0 - edge) * (1.0 - edge);
    return mix(1.0, Saturate(kept), abs(_Fresnel));
}

// Fogs a straight colour and writes it as the blend mode wants it. The picture's alpha is 1 less the glow.
void Emit(vec3 color, float opacity, float glow, Sight sight) {
    float fog = FogAt(sight.Range, vec3(FogHorizon.a, FogZenith.a, FogDensity));
#if defined(ADDITIVE)
    Result = vec4(color, Saturate(glow + 0.3)) * (opacity * (1.0 - fog));
#else
    color = mix(color, SkyColor(FogZenith.rgb, FogHorizon.rgb, -sight.ToEye.y), fog);
    float dullness = 1.0 - Saturate(glow) * (1.0 - fog);
#if defined(BLENDED)
    Result = vec4(color, 1.0) * Saturate(opacity);
#else
    Result = vec4(color, dullness);
#endif
#endif
}
#endif
