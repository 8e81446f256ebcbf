// A canvas in the world. It is unlit, and fades out in the fog.
#include "include/View.glsl"

#ifdef VERTEX
#include "include/Instance.glsl"
out vec2 Uv;
out vec4 Tint;
flat out float Reading;

void main() {
    vec3 position = PlacedPosition();
    gl_Position = ViewProjection * vec4(position, 1.0);
    Uv = VertexUv;
    Tint = VertexTint * (1.0 - FogAt(distance(Eye, position)));
    Reading = VertexGlow;
}
#endif

#ifdef FRAGMENT
#include "include/Painted.glsl"
in vec2 Uv;
in vec4 Tint;
flat in float Reading;
out vec4 Result;

void main() { Result = Painted(Uv, Tint, Reading); }
#endif
