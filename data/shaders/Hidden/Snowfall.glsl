// Fresh snow that slowly fills the tracks: pass 0 lifts the lowest points that pressed the snow (packed depth, as the
// snow cameras write it) toward the far clip in specks, and pass 1 copies the result back.
// passes: 2
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MyDepthTex;
uniform float _FlakeAmount; // = 0.5
uniform float _FlakeStrength; // = 0.001

float Speck(vec2 uv) { return fract(sin(dot(floor(uv * 512.0), vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
    ivec2 size = textureSize(_MyDepthTex, 0);
    vec4 texel = texelFetch(_MyDepthTex, clamp(ivec2(Uv * vec2(size)), ivec2(0), size - 1), 0);
    if (PASS == 1) {
        Result = texel;
        return;
    }
    float depth = dot(texel.rgb, vec3(1.0, 1.0 / 255.0, 1.0 / 65025.0));
    depth = min(depth + step(1.0 - _FlakeAmount, Speck(Uv)) * _FlakeStrength, 1.0);
    float scaled = depth * 255.0;
    float rest = fract(scaled) * 255.0;
    Result = vec4(floor(scaled) / 255.0, floor(rest) / 255.0, fract(rest), 1.0);
}
#endif
