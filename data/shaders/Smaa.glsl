// The first half of SMAA: marks the edges of each pixel where the brightness steps, red for the left side and green
// for the bottom. The last pass over the scene blends along them (include/SmaaBlend.glsl).
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    float center = Luma(texelFetch(_MainTex, here, 0).rgb);
    float left = Luma(texelFetch(_MainTex, max(here - ivec2(1, 0), 0), 0).rgb);
    float below = Luma(texelFetch(_MainTex, max(here - ivec2(0, 1), 0), 0).rgb);
    vec2 steps = step(vec2(0.1), abs(vec2(left, below) - center));
    Result = vec4(steps, 0.0, 1.0);
}
#endif
