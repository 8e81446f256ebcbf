// Two soft tones, a rim and a highlight: the look of painted wood. docs/drawing.md lists the properties.
#include "include/Surface.glsl"
#include "include/Lighting.glsl"

VARYING vec4 Emission; // light added to the surface; alpha is how much its own colour shines
VARYING vec2 AlongSun; // how far Normal and EyeOffset reach toward the sun
flat VARYING vec4 Glint; // rgb: the highlight's colour; a: _Rim. Flat, as the fog is
flat VARYING vec3 RimShine; // RimColor

uniform float _Gloss; // = 0.15
uniform float _Rim; // = 1

#ifdef VERTEX
uniform float _EmissionGain; // = 1
uniform vec3 _GlowColor; // = 1 1 1
uniform float _GlowInt;
uniform vec3 _ExtFresColor; // = 1 1 1
uniform float _ExtFresThre;
uniform float _ExtFresPower; // = 1
uniform vec3 _ExtGlowColor; // = 1 1 1
uniform float _ExtPulseSpd;
uniform vec3 _OutlineColor; // = 1 1 1
uniform float _OutlineInt;

vec3 Aura(float edge) {
    float pulse = 0.5 - abs(fract(Time * _ExtPulseSpd) - 0.5);
    float spread = edge / (edge + max(_ExtFresPower, 0.01) * (1.0 - edge));
    vec3 outline = _OutlineColor / max(1.0, max(_OutlineColor.r, max(_OutlineColor.g, _OutlineColor.b)));
    return mix(_ExtFresColor, _ExtGlowColor, pulse) * (_ExtFresThre * spread) + outline * (_OutlineInt * edge * edge * edge);
}

void main() {
    PlaceVertex();
    LightVertex(Normal);
    AlongSun = vec2(dot(Normal, ToSun), dot(EyeOffset, ToSun));
#ifndef PATTERN
    Tint *= _Color;
#endif
    float edge = 1.0 - Saturate(abs(dot(Normal, normalize(EyeOffset))));
    Emission = vec4(Aura(edge) + _GlowColor * (_GlowInt * 0.25), (VertexGlow + _Glow) * _Intensity * _EmissionGain);
    Glint = vec4(SunColor * _Gloss, _Rim);
    RimShine = RimColor;
}
#endif

#ifdef FRAGMENT
#include "include/Noise.glsl"
#ifdef PATTERN
#include "include/Patterns.glsl"
#endif

#ifdef SNOW_DISPLACEMENT
uniform float _Smoothness; // = 0.5; deep snow glints by it in place of _Gloss
uniform float _Metallic;   // how much the snow's own colour tints its glint
#endif

// 0 on a flat face, where a rim would wash out the whole of it, and 1 on anything that is round.
float Roundness(float range) {
    vec3 change = fwidth(Normal);
    return Saturate((change.x + change.y + change.z) * 2500.0 / (range + 4.0));
}

// A broad, soft-edged spot where the surface mirrors the sun. Takes the cosines between the normal, the sun and the eye.
float Highlight(float normalSun, float normalEye, float sunEye) {
    float alignment = 2.0 * normalSun * normalEye - sunEye;
    float spot = Saturate(alignment * 7.0 - 5.9);
    return spot * spot * (3.0 - 2.0 * spot);
}

#ifdef SAND_MASK
uniform float _MaskInt; // = 2

// Sand that settles as _MaskInt falls from 2 (the whole heap) to 0 (none): it thins in drifts, with a fine speckle
// so that no hard line shows.
void SettleSand() {
    float drift = Saturate((Noise(Position.xz * 0.09).r - 0.25) * 2.0);
    float speckle = Hash(floor(Position.xz * 9.0));
    if (0.65 * drift + 0.35 * speckle >= _MaskInt * 0.5) discard;
}
#endif

#ifdef FOOTPRINTS
#include "include/Footprints.glsl"
#endif

#ifdef CUBEREF
uniform samplerCube _Cube; // the stage's surroundings
uniform float _CubeInt;    // = 0.5
uniform float _CubeTint;   // how much the surface's own colour tints what it mirrors: 1 for metal, 0 for glass
#endif

// PLANARREF is on while the option shows reflections; only a surface that a reflection serves is MIRRORED. Any
// other would read an empty mirror in every pixel for nothing.
#if defined(PLANARREF) && defined(MIRRORED)
uniform sampler2D _ReflectionTex; // the mirror image, as the picture is laid out; clear where there is none
uniform vec4 _ReflectionTexel;    // 1 / width and height of the picture
uniform float _ReflectionInt;     // = 0
#endif

void main() {
#ifdef SAND_MASK
    SettleSand();
#endif
    Sight sight = SightOfFragment();
    float toUnit = inversesqrt(dot(Normal, Normal) + 1e-12);
    vec3 normal = Normal * toUnit;

    vec4 paint = vec4(1.0);
    float glow = Emission.a;
#ifdef PATTERN
    paint = _Color;
    glow += ApplyPattern(paint, normal) * _PatternGlow * _Intensity;
#endif
    paint *= Tint;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, Uv);
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef FOOTPRINTS
    paint.rgb *= 1.0 - 0.3 * Footprint(Position);
#endif

    float facing = AlongSun.x * toUnit;
    float sun = smoothstep(0.02, 0.24, facing) * Sunshine();
    float edge = 1.0 - Saturate(dot(normal, sight.ToEye));

    vec3 light = Illumination(normal, sun * (0.68 + 0.32 * facing));
    vec3 color = paint.rgb * (mix(light, vec3(1.0), Saturate(glow)) + 0.2 * glow);
#ifdef SNOW_DISPLACEMENT
    vec3 glint = mix(Sun.rgb, Sun.rgb * paint.rgb, _Metallic) * (_Smoothness * 0.3);
#else
    vec3 glint = Glint.rgb;
#endif
    color += glint * (Highlight(facing, 1.0 - edge, AlongSun.y * sight.PerRange) * sun * 0.55);
#ifndef PATTERN
    float rim = smoothstep(0.45, 0.8, edge) * Roundness(sight.Range) * Glint.a * (0.75 + 0.25 * normal.y);
    color += RimShine * rim * (paint.rgb + 0.4);
#endif
#ifdef CUBEREF
    // Shiny things mirror the stage's surroundings, the more so toward grazing angles.
    vec3 surroundings = texture(_Cube, reflect(-sight.ToEye, normal)).rgb * mix(vec3(1.0), paint.rgb, _CubeTint);
    color = mix(color, surroundings, _CubeInt * (0.35 + 0.65 * edge * edge));
#endif
#if defined(PLANARREF) && defined(MIRRORED)
    // A glossy floor mirrors what stands above it, more toward grazing angles.
    vec4 mirrored = texture(_ReflectionTex, gl_FragCoord.xy * _ReflectionTexel.xy);
    color = mix(color, mirrored.rgb, mirrored.a * _ReflectionInt * (0.5 + 0.5 * edge));
#endif
    glow += max(Emission.r, max(Emission.g, Emission.b));
    Emit(color + Emission.rgb, paint.a * FresnelOpacity(edge), glow, sight);
}
#endif
