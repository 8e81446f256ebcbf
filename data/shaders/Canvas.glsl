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
in vec2 Uv;
in vec4 Tint;
flat in float Reading;
uniform sampler2D _MainTex;
out vec4 Result;

// A glyph's field runs from 0 to 1 over 24 pixels of a page that is 2048 wide.
const float FieldPerUv = 2048.0 / 24.0;

// A reading of 0 shows the texture, and one below 0 is solid. Any other is the edge of a distance field, which is
// blurred over one pixel of the screen, but never so far that the field's empty corners show.
void main() {
    vec4 texel = texture(_MainTex, Uv);
    float pixel = length(vec4(dFdx(Uv), dFdy(Uv))) * (FieldPerUv * 0.7071);
    float cover = clamp((texel.a - Reading) / max(min(pixel, 2.0 * Reading), 1e-4) + 0.5, 0.0, 1.0);
    Result = Tint * (Reading == 0.0 ? texel : vec4(cover));
}
#endif
