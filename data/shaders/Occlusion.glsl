// Ambient occlusion from the scene's depth. Around each pixel, pairs of points opposite one another are compared
// with it: on a flat surface the inverse of the distance changes evenly across the picture, so a pair whose mean
// stands nearer than the pixel marks a crease or a corner. QUALITY is 1 to 3, which sets the pairs. Pass 0 finds
// the occlusion at half size, with the distance of each texel's point in green and blue; passes 1 and 2 blur it across
// and then up, keeping to each surface, and pass that distance on. At the best quality the last pass over the scene
// spreads it over the whole picture, also keeping to each surface (include/OcclusionSpread.glsl).
// passes: 3
#include "include/FullScreen.glsl"
#include "include/Depth.glsl"
#include "include/PackedDistance.glsl"

#ifdef FRAGMENT
uniform float _Radius; // = 0.6
uniform float _Strength; // = 1

#if QUALITY >= 3
const int Pairs = 6;
#elif QUALITY == 2
const int Pairs = 4;
#else
const int Pairs = 2;
#endif

#if PASS == 0
// The depth that the rasteriser stores steps a little from row to row on a floor seen aslant, which reads as a
// slight crease at each step: shallower ones than this share of the distance shade nothing.
const float CreaseFloor = 0.02;

void main() {
    float raw = texelFetch(_DepthTex, DepthTexel(Uv), 0).r;
    // The distance that rides along is that of the point at the texel's centre, as the spread reads it.
    vec2 halfSize = vec2(textureSize(_DepthTex, 0) / 2);
    vec2 carried = PackDistance(ViewDistance(RawDepth((floor(gl_FragCoord.xy) + 0.5) / halfSize)));
    if (raw >= 0.9999) {
        Result = vec4(1.0, carried, 1.0);
        return;
    }
    float distance = ViewDistance(raw);
    float inverse = 1.0 / distance;

    // A different turn at each pixel, which the upscale smooths.
    float turn = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    float reach = min(_Radius / (distance * 2.0 * _DepthParams.w), 0.06);
    vec2 aspect = vec2(_DepthParams.w / _DepthParams.z, 1.0);
    // The pairs are read whole texels either side of the pixel's own texel: points that each snapped to their own
    // texel would stand unevenly about it, and a floor seen aslant would shade in bands.
    ivec2 size = textureSize(_DepthTex, 0), centre = DepthTexel(Uv);
    // Each pair turns on from the last by the same angle: one sine and cosine for the pixel, which a software renderer
    // pays dearly for, and a turn of the vector for each pair.
    float hidden = 0.0;
    vec2 along = vec2(cos(turn), sin(turn));
    float between = 3.1416 / float(Pairs);
    mat2 next = mat2(cos(between), sin(between), -sin(between), cos(between));
    // The inverse of a distance is linear in the raw depth, so each tap is read as an inverse, with no division: a
    // tap of inverse a stands within twice the radius of the pixel's distance d where |1 - a d| <= 2 radius a.
    float nearInverse = 1.0 / _DepthParams.x, rawToInverse = nearInverse - 1.0 / _DepthParams.y;
    for (int i = 0; i < Pairs; ++i) {
        vec2 offset = along * aspect * reach * (0.35 + 0.65 * float(i + 1) / float(Pairs));
        along = next * along;
        ivec2 apart = ivec2(round(offset * vec2(size)));
        float a = nearInverse - rawToInverse * texelFetch(_DepthTex, clamp(centre + apart, ivec2(0), size - 1), 0).r;
        float b = nearInverse - rawToInverse * texelFetch(_DepthTex, clamp(centre - apart, ivec2(0), size - 1), 0).r;
        float crease = (0.5 * (a + b) - inverse) * distance;
        float near =
            step(abs(1.0 - a * distance), _Radius * 2.0 * a) * step(abs(1.0 - b * distance), _Radius * 2.0 * b);
        hidden += near * clamp((crease - CreaseFloor) * 8.0, 0.0, 1.0);
    }
    float open = 1.0 - _Strength * 0.8 * hidden / float(Pairs);
    Result = vec4(open, carried, 1.0);
}
#else
// Each pixel turns its pairs its own way, which leaves a fine grain: five taps along a line even it out. A tap that
// stands much nearer or farther than the pixel lies on another surface and counts for little, so that the shade of
// a crease does not spread onto what stands before it.
// The taps fall on texel centres of a picture of the pass's own size, and are read unfiltered.
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy), texel = PASS == 1 ? ivec2(1, 0) : ivec2(0, 1), last = ivec2(TexelSize.zw) - 1;
    vec4 own = texelFetch(_MainTex, here, 0);
    float distance = UnpackDistance(own.gb);
    float perTolerance = 1.0 / (0.05 * distance + 0.05);
    float total = 0.0, weights = 0.0;
    for (int i = -2; i <= 2; ++i) {
        vec4 tap = texelFetch(_MainTex, clamp(here + texel * i, ivec2(0), last), 0);
        float gap = abs(UnpackDistance(tap.gb) - distance);
        float weight = (i == 0 ? 1.0 : (abs(i) == 1 ? 0.7 : 0.35)) * max(1.0 - gap * perTolerance, 0.02);
        total += tap.r * weight;
        weights += weight;
    }
    Result = vec4(total / weights, own.gb, 1.0);
}
#endif
#endif
