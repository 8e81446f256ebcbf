// The light that falls on a surface. Whatever is linear across a triangle is worked out at its vertices, because a
// software renderer pays for each uniform that a fragment reads.

VARYING vec3 Shade; // the light that reaches where the sun does not
#ifdef SHADOWS
VARYING vec4 NearTiles, FarTiles; // the point in each of the four cascades
VARYING vec4 PastSplits;          // positive beyond each of three cascades; w runs to 1 as shadows fade
VARYING float LightDepth;
#endif

#ifdef VERTEX
void LightVertex(vec3 normal) {
    Shade = mix(AmbientGround, AmbientSky, normal.y * 0.5 + 0.5) + FillColor * (0.4 * Saturate(dot(normal, ToFill)));
#ifdef SHADOWS
    vec3 seen = (ToLight * vec4(Position, 1.0)).xyz;
    NearTiles = seen.xyxy * vec4(ShadowTiles[0].xy, ShadowTiles[1].xy) + vec4(ShadowTiles[0].zw, ShadowTiles[1].zw);
    FarTiles = seen.xyxy * vec4(ShadowTiles[2].xy, ShadowTiles[3].xy) + vec4(ShadowTiles[2].zw, ShadowTiles[3].zw);
    LightDepth = seen.z;

    // Shadows fade over the last quarter of their distance.
    float depth = -dot(EyeOffset, EyeForward);
    PastSplits = vec4(depth - ShadowSplits.xyz, 4.0 * depth / ShadowSplits.w - 3.0);
#endif
}
#endif

#ifdef FRAGMENT
#ifdef SHADOWS
uniform sampler2DShadow ShadowDepths;

// 1 in the sun and 0 in shadow.
float Sunshine() {
    vec2 at = mix(NearTiles.xy, NearTiles.zw, bvec2(PastSplits.x > 0.0));
    at = mix(at, FarTiles.xy, bvec2(PastSplits.y > 0.0));
    at = mix(at, FarTiles.zw, bvec2(PastSplits.z > 0.0));
    return Saturate(textureLod(ShadowDepths, vec3(at, LightDepth), 0.0) + max(PastSplits.w, 0.0));
}
#else
float Sunshine() { return 1.0; }
#endif

vec3 PointLight(vec3 normal) {
#ifdef POINT_LIGHTS
    vec4 x = PointX - Position.x, y = PointY - Position.y, z = PointZ - Position.z;
    vec4 squares = x * x + y * y + z * z + 1e-4;
    vec4 reach = max(1.0 - squares * PointFalloff, 0.0);
    vec4 facing = (x * normal.x + y * normal.y + z * normal.z) * inversesqrt(squares);
    return (PointColors * (reach * reach * clamp(facing * 0.7 + 0.3, 0.0, 1.0))).rgb;
#else
    return vec3(0.0);
#endif
}

// The sun takes a surface from the colour of shade to a little over full brightness.
vec3 Illumination(vec3 normal, float sun) { return Shade + SunColor * sun * max(1.08 - Shade, 0.2) + PointLight(normal); }
#endif
