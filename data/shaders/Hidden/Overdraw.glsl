// Counts what each pixel shades: every fragment that passes the depth test adds one step of red.
#include "include/View.glsl"

#ifdef VERTEX
#include "include/Instance.glsl"

void main() { gl_Position = ViewProjection * vec4(PlacedPosition(), 1.0); }
#endif

#ifdef FRAGMENT
out vec4 Result;

void main() { Result = vec4(1.0 / 255.0, 0.0, 0.0, 0.0); }
#endif
