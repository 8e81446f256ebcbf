// The light that falls on a surface. A software renderer pays for each uniform that a fragment reads, and for each
// varying at every triangle, on one thread: the vertices work out what is linear, as long as it takes few numbers.
// The renderer defines FLAT_LAMPS where it reads uniforms dearly and has varyings to spare: the vertices then hand the
// point lights on, beyond the 15 rows of four varyings that OpenGL ES 3.0 promises.

VARYING vec3 Shade; // the light that reaches where the sun does not
flat VARYING vec4 Sun; // rgb: the sun's colour; a: ShadowStrength. Flat, as the fog is
#ifdef SHADOWS
// Where the point lies in each cascade's tile of the shadows' atlas: the vertices place it in all four, which is
// linear, so that a fragment only picks one and reads no uniform for it.
VARYING vec4 NearTiles; // xy in the first cascade, zw in the second
VARYING vec4 FarTiles;  // in the third and the fourth
VARYING vec4 InLight;   // x: the depth as the sun sees it; yzw: how far past the ends of the first three cascades
VARYING float Fading;   // above 0 over the last quarter of the shadows' distance, where they fade
#endif

#if defined(POINT_LIGHTS) && defined(FLAT_LAMPS)
// A component of four lights in each: their places, how fast they fall off, and their colours.
flat VARYING vec4 LampX, LampY, LampZ, LampFalloff, LampRed, LampGreen, LampBlue;
#ifdef MORE_POINT_LIGHTS
flat VARYING vec4 MoreLampX, MoreLampY, MoreLampZ, MoreLampFalloff, MoreLampRed, MoreLampGreen, MoreLampBlue;
#endif
#endif

#ifdef VERTEX
void HandOnLamps() {
#if defined(POINT_LIGHTS) && defined(FLAT_LAMPS)
    mat4 colors = transpose(PointColors);
    LampX = PointX;
    LampY = PointY;
    LampZ = PointZ;
    LampFalloff = PointFalloff;
    LampRed = colors[0];
    LampGreen = colors[1];
    LampBlue = colors[2];
#ifdef MORE_POINT_LIGHTS
    colors = transpose(MorePointColors);
    MoreLampX = MorePointX;
    MoreLampY = MorePointY;
    MoreLampZ = MorePointZ;
    MoreLampFalloff = MorePointFalloff;
    MoreLampRed = colors[0];
    MoreLampGreen = colors[1];
    MoreLampBlue = colors[2];
#endif
#endif
}

void LightVertex(vec3 normal) {
    HandOnLamps();
    Shade = mix(AmbientGround, AmbientSky, normal.y * 0.5 + 0.5) + FillColor * (0.4 * Saturate(dot(normal, ToFill)));
    Sun = vec4(SunColor, ShadowStrength);
#ifdef SHADOWS
    vec3 light = (ToLight * vec4(Position, 1.0)).xyz;
    float depth = -dot(EyeOffset, EyeForward);
    NearTiles = vec4(light.xy * ShadowTiles[0].xy + ShadowTiles[0].zw, light.xy * ShadowTiles[1].xy + ShadowTiles[1].zw);
    FarTiles = vec4(light.xy * ShadowTiles[2].xy + ShadowTiles[2].zw, light.xy * ShadowTiles[3].xy + ShadowTiles[3].zw);
    InLight = vec4(light.z, depth - ShadowSplits.xyz);
    Fading = 4.0 * depth / ShadowSplits.w - 3.0;
#endif
}
#endif

#ifdef FRAGMENT
#ifdef SHADOWS
uniform sampler2DShadow ShadowDepths;

// 1 in the sun and 0 in shadow.
float Sunshine() {
    vec2 at = InLight.y > 0.0 ? NearTiles.zw : NearTiles.xy;
    at = InLight.z > 0.0 ? FarTiles.xy : at;
    at = InLight.w > 0.0 ? FarTiles.zw : at;

    // A filtered tap compares the four texels around the point and blends the answers: a penumbra a texel wide. The
    // coarsest map's texels are so large that it takes two, a texel and a half apart across the light, to soften
    // their steps; a tap is dear on a software renderer.
#ifdef COARSE_SHADOWS
    vec2 step = 0.75 / vec2(textureSize(ShadowDepths, 0));
    float lit = 0.5 * (textureLod(ShadowDepths, vec3(at - step, InLight.x), 0.0) +
                       textureLod(ShadowDepths, vec3(at + step, InLight.x), 0.0));
#else
    float lit = textureLod(ShadowDepths, vec3(at, InLight.x), 0.0);
#endif
    return Saturate(1.0 - Sun.a * (1.0 - lit) + max(Fading, 0.0));
}
#else
float Sunshine() { return 1.0; }
#endif

#ifdef POINT_LIGHTS
// How much of each of four lights reaches the point.
vec4 LampShares(vec4 atX, vec4 atY, vec4 atZ, vec4 falloff, vec3 normal) {
    vec4 x = atX - Position.x, y = atY - Position.y, z = atZ - Position.z;
    vec4 squares = x * x + y * y + z * z + 1e-4;
    vec4 reach = max(1.0 - squares * falloff, 0.0);
    vec4 facing = (x * normal.x + y * normal.y + z * normal.z) * inversesqrt(squares);
    return reach * reach * clamp(facing * 0.7 + 0.3, 0.0, 1.0);
}
#endif

// MORE_POINT_LIGHTS adds the fifth to eighth lights, which only a scene that asks for them has.
vec3 PointLight(vec3 normal) {
#if defined(POINT_LIGHTS) && defined(FLAT_LAMPS)
    vec4 share = LampShares(LampX, LampY, LampZ, LampFalloff, normal);
    vec3 light = vec3(dot(LampRed, share), dot(LampGreen, share), dot(LampBlue, share));
#ifdef MORE_POINT_LIGHTS
    share = LampShares(MoreLampX, MoreLampY, MoreLampZ, MoreLampFalloff, normal);
    light += vec3(dot(MoreLampRed, share), dot(MoreLampGreen, share), dot(MoreLampBlue, share));
#endif
    return light;
#elif defined(POINT_LIGHTS)
    vec3 light = (PointColors * LampShares(PointX, PointY, PointZ, PointFalloff, normal)).rgb;
#ifdef MORE_POINT_LIGHTS
    light += (MorePointColors * LampShares(MorePointX, MorePointY, MorePointZ, MorePointFalloff, normal)).rgb;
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
    vec3 lit = Shade + Sun.rgb * sun * max(1.08 - Shade, 0.2);
    return lit + PointLight(normal) * max(1.0 - lit, 0.1);
}
#endif
