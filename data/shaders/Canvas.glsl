// The screen's canvases.

#ifdef VERTEX
layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 VertexUv;
layout(location = 2) in vec4 VertexTint;
layout(location = 3) in float VertexReading;
uniform vec2 PixelToClip;
out vec2 Uv;
out vec4 Tint;
flat out float Reading;

void main() {
    gl_Position = vec4(Position * PixelToClip - 1.0, 0.0, 1.0);
    Uv = VertexUv;
    Tint = VertexTint;
    Reading = VertexReading;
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
