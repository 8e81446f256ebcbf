// Streaks the picture toward its centre, more toward the edges: the rush of speed.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform float _Samples; // = 16
uniform float _EffectAmount; // = 2
uniform float _Radius; // = 0

void main() {
    vec2 toCenter = vec2(0.5) - Uv;
    float reach = max(length(toCenter) - _Radius, 0.0) * _EffectAmount * 0.02;
    vec2 stride = normalize(toCenter + 1e-6) * reach / max(_Samples, 1.0);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (float i = 0.0; i < 32.0; i += 1.0) {
        if (i >= _Samples) break;
        sum += texture(_MainTex, Uv + stride * i);
        count += 1.0;
    }
    Result = sum / max(count, 1.0);
}
#endif
