// Softens how deep the snow is pressed. 0 copies (or halves), 1 quarters, 2 and 3 are the two halves of one blur
// step, across and up. _MyDepthTex is the picture read.
// passes: 4
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MyDepthTex;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MyDepthTex, 0));
    if (PASS == 0) {
        Result = texture(_MyDepthTex, Uv);
    } else if (PASS == 1) {
        // Four bilinear taps: the mean of the sixteen texels under this one.
        Result = (texture(_MyDepthTex, Uv + texel * vec2(-1.0, -1.0)) + texture(_MyDepthTex, Uv + texel * vec2(1.0, -1.0)) +
                  texture(_MyDepthTex, Uv + texel * vec2(-1.0, 1.0)) + texture(_MyDepthTex, Uv + texel * vec2(1.0, 1.0))) * 0.25;
    } else {
        vec2 stride = PASS == 2 ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
        Result = texture(_MyDepthTex, Uv) * 0.36 + (texture(_MyDepthTex, Uv - stride) + texture(_MyDepthTex, Uv + stride)) * 0.23 +
                 (texture(_MyDepthTex, Uv - 2.0 * stride) + texture(_MyDepthTex, Uv + 2.0 * stride)) * 0.09;
    }
}
#endif
