// Ambient occlusion from the scene's depth: the share of nearby points around each pixel that stand in front of its
// surface. QUALITY is 1 to 3, which sets the samples.
#include "include/FullScreen.glsl"
#include "include/Depth.glsl"

#ifdef FRAGMENT
uniform float _Radius; // = 0.6
uniform float _Strength; // = 1

#if QUALITY >= 3
const int Samples = 12;
#elif QUALITY == 2
const int Samples = 8;
#else
const int Samples = 4;
#endif

void main() {
    float raw = RawDepth(Uv);
    if (raw >= 0.9999) {
        Result = vec4(1.0);
        return;
    }
    vec3 point = ViewPoint(Uv);
    vec3 normal = normalize(cross(dFdx(point), dFdy(point)));
    if (normal.z > 0.0) normal = -normal;

    // A different turn of the spiral at each pixel, which the upscale smooths.
    float turn = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    float reach = _Radius / (point.z * 2.0 * _DepthParams.w);
    float hidden = 0.0;
    for (int i = 0; i < Samples; ++i) {
        float along = (float(i) + 0.5) / float(Samples);
        float angle = turn + float(i) * 2.3998;
        vec2 offset = vec2(cos(angle), sin(angle)) * reach * along;
        vec3 toSample = ViewPoint(Uv + offset * vec2(_DepthParams.w / _DepthParams.z, 1.0)) - point;
        float squared = dot(toSample, toSample);
        float inRange = step(squared, 4.0 * _Radius * _Radius);
        hidden += inRange * max(dot(toSample, normal) - 0.01 * point.z, 0.0) / (squared + 0.01);
    }
    float open = max(1.0 - 2.0 * _Strength * hidden / float(Samples), 0.0);
    Result = vec4(vec3(open * open), 1.0);
}
#endif
