// Smears each pixel along the way that its point crossed the picture since the last frame, as the camera moved.
#include "include/FullScreen.glsl"
#include "include/Depth.glsl"

#ifdef FRAGMENT
uniform vec4 _ToWorld0, _ToWorld1, _ToWorld2, _ToWorld3; // columns: from this frame's clip space to the world
uniform vec4 _Before0, _Before1, _Before2, _Before3;     // columns: from the world to the last frame's clip space
uniform float _Shutter; // = 0.5

const int MostSamples = 6;

void main() {
    vec4 clip = vec4(Uv * 2.0 - 1.0, RawDepth(Uv) * 2.0 - 1.0, 1.0);
    vec4 world = mat4(_ToWorld0, _ToWorld1, _ToWorld2, _ToWorld3) * clip;
    vec4 before = mat4(_Before0, _Before1, _Before2, _Before3) * (world / world.w);
    vec2 moved = (Uv - (before.xy / before.w * 0.5 + 0.5)) * _Shutter;
    float span = length(moved);
    moved *= min(span, 0.05) / max(span, 1e-5);

    // Taps at most a pixel apart read the smear as the filtering would between them, so a short smear takes fewer, and
    // a pixel that moved under a quarter of a pixel is read once, as it stands.
    float pixels = length(moved * TexelSize.zw);
    int samples = pixels < 0.25 ? 1 : min(int(ceil(pixels)) + 1, MostSamples);
    if (samples == 1) {
        Result = vec4(texture(_MainTex, Uv).rgb, 1.0);
        return;
    }
    vec3 sum = vec3(0.0);
    if (pixels < float(MostSamples - 1)) {
        for (int i = 0; i < samples; ++i) sum += texture(_MainTex, Uv - moved * (float(i) / float(samples - 1) - 0.5)).rgb;
    } else {
        // Taps a pixel or more apart read the nearest texel each, which the software renderer reads at a fraction of
        // the cost of a filtered tap: along a smear that long the half pixel between them does not show.
        ivec2 last = ivec2(TexelSize.zw) - 1;
        vec2 at = (Uv + moved * 0.5) * TexelSize.zw, step = -moved * TexelSize.zw / float(MostSamples - 1);
        for (int i = 0; i < MostSamples; ++i, at += step) sum += texelFetch(_MainTex, clamp(ivec2(at), ivec2(0), last), 0).rgb;
    }
    Result = vec4(sum / float(samples), 1.0);
}
#endif
