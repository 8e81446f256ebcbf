// One print on the footprint map: where each texel lies across the print's square, and the heading that the painter
// gave it in green. See include/Footprints.glsl.
#include "include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#endif

#ifdef FRAGMENT
void main() { Result = vec4(Uv.x, Tint.g, Uv.y, 1.0); }
#endif
