// The light that falls on a fragment of a surface.

#ifdef SHADOWS
uniform sampler2DShadow ShadowDepths;

// 1 in the sun and 0 in shadow.
float Sunshine(vec3 point) {
    float depth = dot(point - Eye, EyeForward);
    vec4 tile = mix(ShadowTiles[0], ShadowTiles[1], bvec4(depth > ShadowSplits.x));
    tile = mix(tile, ShadowTiles[2], bvec4(depth > ShadowSplits.y));
    tile = mix(tile, ShadowTiles[3], bvec4(depth > ShadowSplits.z));
    vec3 seen = (ToLight * vec4(point, 1.0)).xyz;
    float lit = textureLod(ShadowDepths, vec3(seen.xy * tile.xy + tile.zw, seen.z), 0.0);

    // Shadows fade over the last quarter of their distance.
    return Saturate(lit + max(depth * (4.0 / ShadowSplits.w) - 3.0, 0.0));
}
#else
float Sunshine(vec3 point) { return 1.0; }
#endif

vec3 PointLight(vec3 point, vec3 normal) {
#ifdef POINT_LIGHTS
    vec4 x = PointX - point.x, y = PointY - point.y, z = PointZ - point.z;
    vec4 squares = x * x + y * y + z * z + 1e-4;
    vec4 reach = max(1.0 - squares * PointFalloff, 0.0);
    vec4 facing = (x * normal.x + y * normal.y + z * normal.z) * inversesqrt(squares);
    return (PointColors * (reach * reach * clamp(facing * 0.7 + 0.3, 0.0, 1.0))).rgb;
#else
    return vec3(0.0);
#endif
}

// The sun takes a surface from the colour of shade to a little over full brightness.
vec3 Illumination(vec3 point, vec3 normal, float sun) {
    vec3 shade = mix(AmbientGround, AmbientSky, normal.y * 0.5 + 0.5);
    shade += FillColor * (0.4 * Saturate(dot(normal, ToFill)));
    return shade + SunColor * sun * max(1.08 - shade, 0.2) + PointLight(point, normal);
}
