// What a snow camera sees: its depth, 0 at the near clip to 1 at the far one, packed into red, green and blue.
#include "include/Surface.glsl"

#ifdef VERTEX
void main() { PlaceVertex(); }
#endif

#ifdef FRAGMENT
void main() {
    float depth = gl_FragCoord.z * 255.0;
    float high = floor(depth), middle = floor(fract(depth) * 255.0);
    Result = vec4(high / 255.0, middle / 255.0, fract(fract(depth) * 255.0), 1.0);
}
#endif
