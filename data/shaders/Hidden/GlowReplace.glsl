// For the glow camera: a surface whose renderer has a "_GlowOutline" is one flat patch of that colour, and any other is
// black, so that it hides what glows behind it; drawn against the scene's depth, only the glowing ones are drawn.
#include "include/Surface.glsl"

#ifdef VERTEX
// Against the scene's depth, a glowing surface must pass where the scene drew it: its depth is nudged toward the eye
// by a few steps of a 24-bit depth.
void main() {
    PlaceVertex();
    gl_Position.z -= 4e-6 * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform vec4 _GlowOutline; // = 0 0 0 0

void main() { Result = vec4(_GlowOutline.rgb * _GlowOutline.a, 1.0); }
#endif
