// The first half of SMAA, in the pass that finishes every pixel: marks the edges of each pixel where the brightness
// steps, red for the left side and green for the bottom, in the pass's second picture; the second half blends along
// them (include/SmaaBlend.glsl). The depth that it leaves is 0 where the pixel or the one to its right or above has an
// edge, which is where the blend changes anything, and 1 elsewhere, so that the blend can redo those pixels alone.

layout(location = 1) out vec4 Edges;

// The colour of the pixel, read once for both halves.
vec3 FindEdges() {
    ivec2 here = ivec2(gl_FragCoord.xy), high = LastTexel;
    vec3 color = texelFetch(_MainTex, here, 0).rgb;
    float center = Luma(color);
    float left = Luma(texelFetch(_MainTex, max(here - ivec2(1, 0), 0), 0).rgb);
    float below = Luma(texelFetch(_MainTex, max(here - ivec2(0, 1), 0), 0).rgb);
    float right = Luma(texelFetch(_MainTex, min(here + ivec2(1, 0), high), 0).rgb);
    float above = Luma(texelFetch(_MainTex, min(here + ivec2(0, 1), high), 0).rgb);
    vec2 steps = step(vec2(0.1), abs(vec2(left, below) - center));
    vec2 beyond = step(vec2(0.1), abs(vec2(right, above) - center));
    Edges = vec4(steps, 0.0, 1.0);
    gl_FragDepth = 1.0 - max(max(steps.x, steps.y), max(beyond.x, beyond.y));
    return color;
}
