// Writes depth only, as the sun sees it.

#ifdef VERTEX
#include "include/Instance.glsl"

uniform mat4 LightViewProjection;

void main() { gl_Position = LightViewProjection * vec4(PlacedPosition(), 1.0); }
#endif

#ifdef FRAGMENT
void main() {}
#endif
