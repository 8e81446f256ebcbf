// The view from under water: the picture sways, and turns blue-green and dim.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform float _Intensity; // = 0
uniform float _Time;

void main() {
    vec2 sway = vec2(sin(Uv.y * 23.0 + _Time * 2.1), cos(Uv.x * 19.0 + _Time * 1.7)) * (0.006 * _Intensity);
    vec4 scene = texture(_MainTex, Uv + sway);
    vec3 water = vec3(0.05, 0.32, 0.42) + scene.rgb * vec3(0.35, 0.6, 0.7);
    Result = vec4(mix(scene.rgb, water, 0.75 * _Intensity), scene.a);
}
#endif
