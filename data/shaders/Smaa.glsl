// Morphological anti-aliasing in two passes. Pass 0 marks the edges of each pixel where the brightness steps: red
// for the left side, green for the bottom. Pass 1 follows each marked edge a few pixels both ways to find where its
// run ends and whether it turns there, and blends the pixel with the one across the edge by the share of it that the
// smooth line through the steps would cover.
// passes: 2
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _SceneTex; // the picture, for pass 1; _MainTex holds the edges then

float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

#if PASS == 0
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    float center = Luma(texelFetch(_MainTex, here, 0).rgb);
    float left = Luma(texelFetch(_MainTex, max(here - ivec2(1, 0), 0), 0).rgb);
    float below = Luma(texelFetch(_MainTex, max(here - ivec2(0, 1), 0), 0).rgb);
    vec2 steps = step(vec2(0.08), abs(vec2(left, below) - center));
    Result = vec4(steps, 0.0, 1.0);
}
#else
const int Reach = 4; // pixels searched each way along an edge

ivec2 Limit;

vec2 EdgesAt(ivec2 pixel) { return texelFetch(_MainTex, clamp(pixel, ivec2(0), Limit), 0).rg; }

// How far a run of edges goes on from `start` along `along`, and whether it turns at that end: an edge across it on
// either side of it.
vec2 RunEnd(ivec2 start, ivec2 along, int channel, ivec2 side, int crossChannel) {
    int length = 0;
    for (int i = 1; i <= Reach; ++i) {
        if (EdgesAt(start + along * i)[channel] < 0.5) break;
        length = i;
    }
    ivec2 past = start + along * (length + 1);
    ivec2 last = start + along * length;
    ivec2 edgeRow = along.x + along.y > 0 ? past : last;
    float turns = max(EdgesAt(edgeRow)[crossChannel], EdgesAt(edgeRow - side)[crossChannel]);
    return vec2(float(length), turns);
}

// The share by which the pixel takes the colour across one edge of a run.
float Coverage(vec2 before, vec2 after) {
    float total = before.x + after.x + 1.0;
    float fromBefore = before.y * max(1.0 - (before.x + 0.5) / total, 0.0);
    float fromAfter = after.y * max(1.0 - (after.x + 0.5) / total, 0.0);
    float nearest = max(1.0 - (min(before.x, after.x) + 0.5) / (0.5 * total + 0.5), 0.0);
    return 0.5 * mix(max(fromBefore, fromAfter), nearest, before.y * after.y);
}

void main() {
    Limit = ivec2(TexelSize.zw) - 1;
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(_SceneTex, here, 0).rgb;
    vec2 own = EdgesAt(here);
    float right = EdgesAt(here + ivec2(1, 0)).r, top = EdgesAt(here + ivec2(0, 1)).g;
    vec3 result = color;
    if (own.r + own.g + right + top > 0.0) {
        ivec2 up = ivec2(0, 1), east = ivec2(1, 0);
        // Vertical edges: the left one at this pixel, the right one at the next.
        if (own.r > 0.5) {
            float share = Coverage(RunEnd(here, -up, 0, east, 1), RunEnd(here, up, 0, east, 1));
            result = mix(result, texelFetch(_SceneTex, max(here - east, 0), 0).rgb, share);
        }
        if (right > 0.5) {
            ivec2 edge = here + east;
            float share = Coverage(RunEnd(edge, -up, 0, east, 1), RunEnd(edge, up, 0, east, 1));
            result = mix(result, texelFetch(_SceneTex, min(edge, Limit), 0).rgb, share);
        }
        if (own.g > 0.5) {
            float share = Coverage(RunEnd(here, -east, 1, up, 0), RunEnd(here, east, 1, up, 0));
            result = mix(result, texelFetch(_SceneTex, max(here - up, 0), 0).rgb, share);
        }
        if (top > 0.5) {
            ivec2 edge = here + up;
            float share = Coverage(RunEnd(edge, -east, 1, up, 0), RunEnd(edge, east, 1, up, 0));
            result = mix(result, texelFetch(_SceneTex, min(edge, Limit), 0).rgb, share);
        }
    }
    Result = vec4(result, 1.0);
}
#endif
#endif
