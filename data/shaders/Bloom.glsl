// Pass 0 shrinks the scene to the light of what glows; passes 1 and 2 blur that across and up.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
#if PASS == 0
vec3 GlowAt(float x, float y) {
    vec4 texel = texture(_MainTex, Uv + vec2(x, y) * TexelSize.xy);
    return texel.rgb * (1.0 - texel.a);
}

void main() { Result = vec4((GlowAt(-1.0, -1.0) + GlowAt(1.0, -1.0) + GlowAt(-1.0, 1.0) + GlowAt(1.0, 1.0)) * 0.25, 1.0); }
#else
vec4 Pair(vec2 offset) { return texture(_MainTex, Uv - offset) + texture(_MainTex, Uv + offset); }

// Nine texels of a bell curve in five filtered samples. The first blur reads a picture of twice its own size.
void main() {
    vec2 stride = PASS == 1 ? vec2(2.0 * TexelSize.x, 0.0) : vec2(0.0, TexelSize.y);
    Result = texture(_MainTex, Uv) * 0.227 + Pair(stride * 1.385) * 0.316 + Pair(stride * 3.231) * 0.070;
}
#endif
#endif
