// For the glow controller's buffer: each surface that it draws is one flat patch of its object's "_GlowColor".
#include "include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#endif

#ifdef FRAGMENT
uniform vec4 _GlowColor; // = 0 0 0 0

void main() { Result = vec4(_GlowColor.rgb, 1.0); }
#endif
