// For the glow camera: a surface whose renderer has a "_GlowOutline" is one flat patch of that colour, and any other is
// black, so that it hides what glows behind it.
#include "include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#endif

#ifdef FRAGMENT
uniform vec4 _GlowOutline; // = 0 0 0 0

void main() { Result = vec4(_GlowOutline.rgb * _GlowOutline.a, 1.0); }
#endif
