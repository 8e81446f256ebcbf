// Spreads the occlusion, found at half size, over the whole picture in the last pass over the scene, which reads the
// scene's depth (include/Depth.glsl). Of the four nearest texels of the half-size occlusion, each weighs as in a
// filtered read and by how near its own point, whose distance it carries, stands to the pixel's, so that a crease's
// shade keeps to its surface and no seam of the coarse texels shows.

#include "include/PackedDistance.glsl"

float OcclusionTap(vec2 texel, float weight, float distance, float perTolerance, inout float weights) {
    vec2 size = vec2(textureSize(_OcclusionTex, 0));
    vec3 tap = texelFetch(_OcclusionTex, ivec2(clamp(texel, vec2(0.0), size - 1.0)), 0).rgb;
    float gap = abs(UnpackDistance(tap.gb) - distance);
    weight *= max(1.0 - gap * perTolerance, 0.001);
    weights += weight;
    return tap.r * weight;
}

float SpreadOcclusion() {
    vec2 at = Uv * vec2(textureSize(_OcclusionTex, 0)) - 0.5;
    vec2 base = floor(at), f = at - base;
    float distance = ViewDistance(RawDepth(Uv));
    float perTolerance = 1.0 / (0.05 * distance + 0.05);
    float weights = 0.0;
    float total = OcclusionTap(base, (1.0 - f.x) * (1.0 - f.y), distance, perTolerance, weights) +
                  OcclusionTap(base + vec2(1.0, 0.0), f.x * (1.0 - f.y), distance, perTolerance, weights) +
                  OcclusionTap(base + vec2(0.0, 1.0), (1.0 - f.x) * f.y, distance, perTolerance, weights) +
                  OcclusionTap(base + vec2(1.0, 1.0), f.x * f.y, distance, perTolerance, weights);
    return total / max(weights, 1e-6);
}
