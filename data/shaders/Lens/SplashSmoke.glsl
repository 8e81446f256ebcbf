// Spray and mist drifting over the lens in three layers that move their own ways. Pass 0 finds where it lies, at a
// fraction of the size; pass 1 lays it over the scene.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform vec4 _UVOffsetA, _UVOffsetB, _UVOffsetC;
uniform vec4 _SmokeColor; // = 0.92 0.96 1 0.35

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Puffs(vec2 at) {
    vec2 cell = floor(at), f = fract(at);
    f = f * f * (3.0 - 2.0 * f);
    float n = mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), f.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), f.x), f.y);
    return smoothstep(0.55, 0.95, n);
}

#if PASS == 0
// How much smoke lies over each pixel, which changes slowly across the picture: found at a fraction of the size.
void main() {
    vec2 aspect = vec2(TexelSize.z * TexelSize.y, 1.0);
    float smoke = Puffs((Uv + _UVOffsetA.xy) * aspect * 3.0) * 0.5 +
                  Puffs((Uv + _UVOffsetB.xy) * aspect * 5.0) * 0.3 +
                  Puffs((Uv + _UVOffsetC.xy) * aspect * 1.5) * 0.4;
    float edge = smoothstep(0.25, 0.75, length(Uv - 0.5) * 1.4);
    Result = vec4(clamp(smoke * edge, 0.0, 1.0), 0.0, 0.0, 1.0);
}
#else
// Lays the smoke over the scene, which is the size of the picture.
uniform sampler2D _SmokeTex;

void main() {
    vec4 scene = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    Result = vec4(mix(scene.rgb, _SmokeColor.rgb, texture(_SmokeTex, Uv).r * _SmokeColor.a), scene.a);
}
#endif
#endif
