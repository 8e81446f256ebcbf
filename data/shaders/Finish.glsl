// The last pass over the scene, with the keywords FXAA, BLOOM and GRADING.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _GlowTex;
uniform float _BloomIntensity;
uniform vec3 _Gain;
uniform float _Contrast;
uniform float _Saturation;
uniform float _Vignette;

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

#ifdef FXAA
float LumaAt(float x, float y) { return Luma(texture(_MainTex, Uv + vec2(x, y) * TexelSize.xy).rgb); }

// Finds the direction of an edge from the four corners of the pixel, and blurs along it.
vec3 SceneColor() {
    float rising = LumaAt(0.5, 0.5) - LumaAt(-0.5, -0.5), falling = LumaAt(-0.5, 0.5) - LumaAt(0.5, -0.5);
    vec2 along = vec2(rising + falling, falling - rising);
    float contrast = max(abs(along.x), abs(along.y));
    vec2 reach = along * (clamp(contrast * 14.0 - 0.4, 0.0, 0.75) / (contrast + 1e-4)) * TexelSize.xy;
    return 0.5 * (texture(_MainTex, Uv - reach).rgb + texture(_MainTex, Uv + reach).rgb);
}
#else
vec3 SceneColor() { return texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb; }
#endif

vec3 Graded(vec3 color) {
    vec2 fromCenter = Uv - 0.5;
    float corner = 2.0 * dot(fromCenter, fromCenter);
    color *= _Gain * (1.0 - _Vignette * corner * corner);
    return (mix(vec3(Luma(color)), color, _Saturation) - 0.5) * _Contrast + 0.5;
}

void main() {
    vec3 color = SceneColor();
#ifdef BLOOM
    color += texture(_GlowTex, Uv).rgb * _BloomIntensity * (1.2 - 0.9 * color);
#endif
#ifdef GRADING
    color = Graded(color);
#endif
    Result = vec4(color, 1.0);
}
#endif
