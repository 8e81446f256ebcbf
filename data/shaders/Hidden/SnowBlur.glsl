// Softens the rims of the tracks in the snow. 0 copies (or halves), 1 quarters, 2 and 3 are the two halves of one
// blur step, across and up. _MyDepthTex is the picture read. Quartering keeps the deepest of its texels, and a blur
// step never makes a point shallower than it was, so that the bed of a narrow track stays as deep as what pressed
// it, however often it is blurred: the blur only slopes the snow around it.
// passes: 4
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MyDepthTex;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MyDepthTex, 0));
    if (PASS == 0) {
        Result = texture(_MyDepthTex, Uv);
    } else if (PASS == 1) {
        // The deepest of the sixteen texels under this one.
        ivec2 size = textureSize(_MyDepthTex, 0);
        ivec2 first = ivec2(Uv * vec2(size)) - 2;
        vec4 deepest = vec4(0.0);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) deepest = max(deepest, texelFetch(_MyDepthTex, clamp(first + ivec2(x, y), ivec2(0), size - 1), 0));
        }
        Result = deepest;
    } else {
        vec2 stride = PASS == 2 ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
        vec4 here = texture(_MyDepthTex, Uv);
        vec4 blurred = here * 0.36 + (texture(_MyDepthTex, Uv - stride) + texture(_MyDepthTex, Uv + stride)) * 0.23 +
                       (texture(_MyDepthTex, Uv - 2.0 * stride) + texture(_MyDepthTex, Uv + 2.0 * stride)) * 0.09;
        Result = max(here, blurred);
    }
}
#endif
