// Smears each pixel along the way that its point crossed the picture since the last frame, as the camera moved.
#include "include/Depth.glsl"

uniform sampler2D _MainTex;
uniform vec4 TexelSize; // 1 / width, 1 / height, width and height of _MainTex

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 Uv;
// Where the point at this pixel stood in the last frame's clip space (x, y and w) had it lain at the near clip, and how
// far that moves for each unit of the raw depth. The way from this frame's clip space to the last one's is linear, so
// the corners hand both on, and a pixel reads no matrix.
VARYING vec3 BeforeAtNear;
flat VARYING vec3 BeforePerDepth;

#ifdef VERTEX
layout(location = 0) in vec2 Corner;
uniform vec4 _Reproject0, _Reproject1, _Reproject2, _Reproject3; // columns: from this frame's clip space to the last's

void main() {
    mat4 reproject = mat4(_Reproject0, _Reproject1, _Reproject2, _Reproject3);
    BeforeAtNear = (reproject * vec4(Corner, -1.0, 1.0)).xyw;
    BeforePerDepth = 2.0 * _Reproject2.xyw;
    Uv = Corner * 0.5 + 0.5;
    gl_Position = vec4(Corner, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
layout(location = 0) out vec4 Result;
uniform float _Shutter; // = 0.5

const int MostSamples = 6;

void main() {
    // The depth and the picture are the size of the target, so each pixel reads its own texel of both unfiltered.
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec3 before = BeforeAtNear + texelFetch(_DepthTex, here, 0).r * BeforePerDepth;
    vec2 moved = (Uv - (before.xy / before.z * 0.5 + 0.5)) * _Shutter;
    float span = length(moved);
    moved *= min(span, 0.05) / max(span, 1e-5);

    // Taps at most a pixel apart read the smear as the filtering would between them, so a short smear takes fewer, and
    // a pixel that moved under a quarter of a pixel is read once, as it stands.
    float pixels = length(moved * TexelSize.zw);
    int samples = pixels < 0.25 ? 1 : min(int(ceil(pixels)) + 1, MostSamples);
    if (samples == 1) {
        Result = vec4(texelFetch(_MainTex, here, 0).rgb, 1.0);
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
