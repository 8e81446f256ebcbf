// Adds the blurred glow around the shapes of the glowing things, but not over them, to the finished picture.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _GlowPrePassTex, _GlowBlurredTex;
uniform float _Intensity; // = 2

void main() {
    vec4 scene = texture(_MainTex, Uv);
    vec4 shape = texture(_GlowPrePassTex, Uv), spread = texture(_GlowBlurredTex, Uv);
    float glowing = step(0.004, max(shape.r, max(shape.g, shape.b)));
    vec3 outline = max(spread.rgb - shape.rgb, 0.0) * (1.0 - glowing) * _Intensity;
    Result = vec4(scene.rgb + outline, scene.a);
}
#endif
