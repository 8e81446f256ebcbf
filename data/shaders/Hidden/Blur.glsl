// One step of a soft blur in two passes: 0 across, 1 up, each over five taps _BlurSize apart.
// passes: 2
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform vec4 _BlurSize; // = 0.01 0.01 0 0

void main() {
    vec2 stride = PASS == 0 ? vec2(_BlurSize.x, 0.0) : vec2(0.0, _BlurSize.y);
    Result = texture(_MainTex, Uv) * 0.36 + (texture(_MainTex, Uv - stride) + texture(_MainTex, Uv + stride)) * 0.23 +
             (texture(_MainTex, Uv - 2.0 * stride) + texture(_MainTex, Uv + 2.0 * stride)) * 0.09;
}
#endif
