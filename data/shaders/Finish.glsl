// The last pass over the scene, with the keywords FXAA, SMAA, BLOOM, GRADING, OCCLUSION, SHAFTS, CHROMATIC and FLARE.
// With SPREAD, the occlusion is spread from half size keeping to each surface, as its best quality has it.
// With EDGES it also finds the edges that SMAA blends along, and a pass with SMAA then finishes the pixels at them.
#define HANDS_ON
#include "include/FullScreen.glsl"
#include "include/Depth.glsl"

uniform float _BloomIntensity;
uniform vec3 _Gain;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

flat VARYING vec4 Grade; // rgb: _Gain; a: _Vignette
flat VARYING vec3 Tone; // _Contrast, _Saturation and _BloomIntensity
flat VARYING ivec2 LastTexel; // of _MainTex

#ifdef VERTEX
void HandOn() {
    Grade = vec4(_Gain, _Vignette);
    Tone = vec3(_Contrast, _Saturation, _BloomIntensity);
    LastTexel = ivec2(TexelSize.zw) - 1;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _GlowTex;
uniform sampler2D _OcclusionTex, _ShaftTex;
uniform float _Aberration; // how far red and blue part at the corners, in hundredths of the picture
uniform vec4 _FlareAt;     // the sun in the picture, and its brightness
uniform vec4 _FlareColor;

#ifdef SPREAD
#include "include/OcclusionSpread.glsl"
#endif

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

vec3 Texel(ivec2 pixel) { return texelFetch(_MainTex, pixel, 0).rgb; }

#ifdef FXAA
// Blurs along edges, which leaves straight ones sharp and softens their steps. It reads five unfiltered texels and
// does not search along the edge, which a software renderer would pay for at every pixel.
vec3 SceneColor() {
    ivec2 here = ivec2(gl_FragCoord.xy), low = max(here - 1, 0), high = min(here + 1, LastTexel);
    vec3 center = Texel(here);
    vec3 west = Texel(ivec2(low.x, here.y)), east = Texel(ivec2(high.x, here.y));
    vec3 south = Texel(ivec2(here.x, low.y)), north = Texel(ivec2(here.x, high.y));
    vec4 contrast = abs(vec4(Luma(west), Luma(east), Luma(south), Luma(north)) - Luma(center));
    float sideways = contrast.x + contrast.y, total = sideways + contrast.z + contrast.w;
    vec3 along = 0.5 * mix(west + east, south + north, sideways / (total + 1e-4));
    return mix(center, along, min(total * 6.0, 0.66));
}
#elif defined(SMAA)
#include "include/SmaaBlend.glsl"
vec3 SceneColor() { return SmaaColor(); }
#elif defined(EDGES)
#include "include/SmaaEdges.glsl"
vec3 SceneColor() { return FindEdges(); }
#else
vec3 SceneColor() { return Texel(ivec2(gl_FragCoord.xy)); }
#endif

vec3 Graded(vec3 color) {
    vec2 fromCenter = Uv - 0.5;
    float corner = 2.0 * dot(fromCenter, fromCenter);
    color *= Grade.rgb * (1.0 - Grade.a * corner * corner);
    return (mix(vec3(Luma(color)), color, Tone.y) - 0.5) * Tone.x + 0.5;
}

#ifdef FLARE
// Rings of light that the lens makes of the sun when it is in view, strung along the line through the centre.
vec3 Flare() {
    float visible = step(0.9999, RawDepth(clamp(_FlareAt.xy, 0.0, 1.0))) * _FlareAt.z;
    vec2 aspect = vec2(TexelSize.z * TexelSize.y, 1.0);
    vec2 axis = vec2(0.5) - _FlareAt.xy;
    float light = 0.35 * exp(-6.0 * length((Uv - _FlareAt.xy) * aspect));
    const vec4 along = vec4(0.45, 0.9, 1.3, 1.7), sizes = vec4(0.05, 0.025, 0.08, 0.04);
    for (int i = 0; i < 4; ++i) {
        float distance = length((Uv - _FlareAt.xy - axis * along[i]) * aspect);
        light += 0.12 * (1.0 - smoothstep(sizes[i] * 0.7, sizes[i], distance));
    }
    return _FlareColor.rgb * light * visible;
}
#endif

void main() {
    vec3 color = SceneColor();
#ifdef CHROMATIC
    vec2 part = (Uv - 0.5) * _Aberration * 0.02;
    color.r = texture(_MainTex, Uv - part).r;
    color.b = texture(_MainTex, Uv + part).b;
#endif
#if defined(OCCLUSION) && defined(SPREAD)
    color *= SpreadOcclusion();
#elif defined(OCCLUSION)
    color *= texture(_OcclusionTex, Uv).r;
#endif
#ifdef SHAFTS
    color += texture(_ShaftTex, Uv).rgb;
#endif
#ifdef FLARE
    color += Flare();
#endif
#ifdef BLOOM
    color += texture(_GlowTex, Uv).rgb * Tone.z * (1.2 - 0.9 * color);
#endif
#ifdef GRADING
    color = Graded(color);
#endif
    Result = vec4(color, 1.0);
}
#endif
