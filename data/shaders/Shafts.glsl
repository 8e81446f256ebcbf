// Light scattered in the air toward the eye: each pixel marches toward the sun across the picture to find how much of
// the way the sun is unhidden, and takes light by the phase of the scattering and by how much air lies before it.
// Drawn small and spread over the scene.
#include "include/FullScreen.glsl"
#include "include/Depth.glsl"

#ifdef FRAGMENT
uniform vec4 _SunUv;     // the sun in the picture, 0 to 1; z is 1 when it is in front of the camera
uniform vec4 _SunView;   // toward the sun, in the camera's space
uniform vec4 _SunColor;
uniform vec4 _Scatter;   // scattering, Mie g, the share of the picture that a ray crosses at most, noise intensity
uniform vec4 _Noise;     // scale, offset, and the scroll
uniform float _SampleCount; // = 64
uniform float _Clock; // seconds

const float Unseen = 0.5 / 255.0; // light that no byte of the picture would show

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

float ValueNoise(vec2 at) {
    vec2 cell = floor(at), f = fract(at);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), f.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), f.x), f.y);
}

void main() {
    vec3 ray = normalize(vec3((Uv * 2.0 - 1.0) * _DepthParams.zw, 1.0));
    float cosine = dot(ray, _SunView.xyz);
    float g = _Scatter.y;
    float phase = (1.0 - g * g) / pow(1.0 + g * g - 2.0 * g * cosine, 1.5) * 0.25;

    // Near ground takes too little of the light to show, however much of the way to the sun is clear: half a step of
    // a byte at the most, with the noise at its brightest. It is spared the march.
    float air = 1.0 - exp2(-ViewDistance(RawDepth(Uv)) * 0.005);
    float most = _Scatter.x * phase * air * _SunUv.z * max(max(_SunColor.r, _SunColor.g), _SunColor.b);
#ifdef NOISE
    most *= max(_Scatter.w * 0.01 + _Noise.y, 0.0);
#endif
    if (most < Unseen) {
        Result = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }

    vec2 toSun = _SunUv.xy - Uv;
    float span = length(toSun);
    vec2 stride = toSun * (min(span, _Scatter.z) / max(span, 1e-4)) / _SampleCount;
    float jitter = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    vec2 at = Uv + stride * jitter;
    float gathered = 0.0;
    for (float i = 0.0; i < _SampleCount; i += 1.0) {
        gathered += step(0.9999, RawDepth(at));
        at += stride;
    }
    float light = gathered / _SampleCount * _Scatter.x * phase * air * _SunUv.z;
#ifdef NOISE
    light *= max(ValueNoise(Uv * 40.0 * _Noise.x + _Noise.zw * _Clock) * _Scatter.w * 0.01 + _Noise.y, 0.0);
#endif
    Result = vec4(_SunColor.rgb * light, 1.0);
}
#endif
