// Adds the blurred glow around the shapes of the glowing things, but not over them, to the finished picture.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _GlowPrePassTex, _GlowBlurredTex;
uniform float _Intensity; // = 2

// The scene and the shapes are the size of the picture, and are read unfiltered, which a software renderer does at a
// fraction of the cost.
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 scene = texelFetch(_MainTex, here, 0);
    vec4 shape = texelFetch(_GlowPrePassTex, here, 0), spread = texture(_GlowBlurredTex, Uv);
    float glowing = step(0.004, max(shape.r, max(shape.g, shape.b)));
    vec3 outline = max(spread.rgb - shape.rgb, 0.0) * (1.0 - glowing) * _Intensity;
    Result = vec4(scene.rgb + outline, scene.a);
}
#endif
