// The colour of a fragment of a canvas, premultiplied.

uniform sampler2D _MainTex;

// A glyph's field runs from 0 to 1 over 24 pixels of a page that is 2048 wide.
const float FieldPerUv = 2048.0 / 24.0;

// A reading of 0 shows the texture, and one below 0 is solid. Any other is the edge of a distance field, which is
// blurred over one pixel of the screen, but never so far that the field's empty corners show.
vec4 Painted(vec2 uv, vec4 tint, float reading) {
    vec4 texel = texture(_MainTex, uv);
    float pixel = length(vec4(dFdx(uv), dFdy(uv))) * (FieldPerUv * 0.7071);
    float cover = clamp((texel.a - reading) / max(min(pixel, 2.0 * reading), 1e-4) + 0.5, 0.0, 1.0);
    return tint * (reading == 0.0 ? texel : vec4(cover));
}
