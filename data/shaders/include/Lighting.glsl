// The light that falls on a surface. A software renderer pays for each uniform that a fragment reads, and for each
// varying at every triangle, on one thread: the vertices work out what is linear, as long as it takes few numbers.

VARYING vec3 Shade; // the light that reaches where the sun does not
#ifdef SHADOWS
VARYING vec4 InLight; // the point as the sun sees it; w is its depth in the view
#endif

#ifdef VERTEX
void LightVertex(vec3 normal) {
    Shade = mix(AmbientGround, AmbientSky, normal.y * 0.5 + 0.5) + FillColor * (0.4 * Saturate(dot(normal, ToFill)));
#ifdef SHADOWS
    InLight = vec4((ToLight * vec4(Position, 1.0)).xyz, -dot(EyeOffset, EyeForward));
#endif
}
#endif

#ifdef FRAGMENT
#ifdef SHADOWS
uniform sampler2DShadow ShadowDepths;

// 1 in the sun and 0 in shadow.
float Sunshine() {
    vec4 tile = mix(ShadowTiles[0], ShadowTiles[1], bvec4(InLight.w > ShadowSplits.x));
    tile = mix(tile, ShadowTiles[2], bvec4(InLight.w > ShadowSplits.y));
    tile = mix(tile, ShadowTiles[3], bvec4(InLight.w > ShadowSplits.z));

    // Shadows fade over the last quarter of their distance.
    float faded = max(4.0 * InLight.w / ShadowSplits.w - 3.0, 0.0);
    // Two filtered taps, a texel and a half apart across the light, soften the steps of the map's texels into a
    // narrow penumbra: each compares the four texels around it and blends the answers.
    vec2 at = InLight.xy * tile.xy + tile.zw;
    vec2 step = 0.75 / vec2(textureSize(ShadowDepths, 0));
    float lit = 0.5 * (textureLod(ShadowDepths, vec3(at - step, InLight.z), 0.0) +
                       textureLod(ShadowDepths, vec3(at + step, InLight.z), 0.0));
    return Saturate(1.0 - ShadowStrength * (1.0 - lit) + faded);
}
#else
float Sunshine() { return 1.0; }
#endif

#ifdef POINT_LIGHTS
vec3 FourPointLights(vec4 atX, vec4 atY, vec4 atZ, vec4 falloff, mat4 colors, vec3 normal) {
    vec4 x = atX - Position.x, y = atY - Position.y, z = atZ - Position.z;
    vec4 squares = x * x + y * y + z * z + 1e-4;
    vec4 reach = max(1.0 - squares * falloff, 0.0);
    vec4 facing = (x * normal.x + y * normal.y + z * normal.z) * inversesqrt(squares);
    return (colors * (reach * reach * clamp(facing * 0.7 + 0.3, 0.0, 1.0))).rgb;
}
#endif

// MORE_POINT_LIGHTS adds the fifth to eighth lights, which only a scene that asks for them has.
vec3 PointLight(vec3 normal) {
#ifdef POINT_LIGHTS
    vec3 light = FourPointLights(PointX, PointY, PointZ, PointFalloff, PointColors, normal);
#ifdef MORE_POINT_LIGHTS
    light += FourPointLights(MorePointX, MorePointY, MorePointZ, MorePointFalloff, MorePointColors, normal);
#endif
    return light;
#else
    return vec3(0.0);
#endif
}

// The sun takes a surface from the colour of shade to a little over full brightness. Lamps fill what headroom is
// left, so that a pale surface in the sun warms rather than burns to white, and its pattern still shows to the edge
// of the light's reach; in shade and at night they keep nearly their full strength.
vec3 Illumination(vec3 normal, float sun) {
    vec3 lit = Shade + SunColor * sun * max(1.08 - Shade, 0.2);
    return lit + PointLight(normal) * max(1.0 - lit, 0.1);
}
#endif
