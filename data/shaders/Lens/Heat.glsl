// Hot air shimmering before the lens, strongest toward the bottom of the picture.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform float _Intensity; // = 0
uniform float _Time;

void main() {
    float rise = (1.2 - Uv.y) * _Intensity * 0.008;
    vec2 shimmer = vec2(sin(Uv.y * 90.0 - _Time * 9.0) + sin(Uv.x * 47.0 + _Time * 5.0) * 0.5, 0.0) * rise;
    vec4 scene = texture(_MainTex, Uv + shimmer);
    Result = vec4(scene.rgb * (1.0 + vec3(0.08, 0.03, -0.02) * _Intensity), scene.a);
}
#endif
