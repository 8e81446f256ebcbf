// Deep snow: _Displacement deep on the ground that the tile's mesh gives, and pushed down where something pressed it.
// A tile's texture coordinate is its place within the tile, and _DispTex holds, over the tile's ground plan, how much
// of the depth is pressed out (0 to 1, in red). The tile's meshes are cut finely as they load, so the pictures of the
// snow's own look are read at the vertices; ES 3.0 has no tessellation stage to read _TessellationEdgeLength.
uniform sampler2D _DispTex;
uniform float _Displacement; // = 0.2
uniform vec2 _TileSize; // = 10 10
uniform sampler2D _DispMap;  // how deep the snow lies, as a share of _Displacement (red); none is all of it
uniform vec4 _SnowColor; // = 1 1 1 1
uniform sampler2D _SnowTex, _DetailTex; // the fresh snow's colour, and a finer pattern over it
uniform vec4 _GroundColor; // = 1 1 1 1
uniform sampler2D _GroundTex; // the colour of snow pressed down to the ground
uniform sampler2D _NormalMap, _DetailNormalMap; // the snow's relief, and a finer one over it, read 4 times as often
uniform float _BumpScale, _DetailBumpScale;

float PressedAt(vec2 st) { return texture(_DispTex, vec2(st.x, 1.0 - st.y)).r; }

// The tilt of a normal map across the tile's ground plan, in x and z.
vec2 Relief(sampler2D map, vec2 st, float scale) { return (texture(map, st).rg * 2.0 - 1.0) * scale; }

void PressSnow() {
    const float reach = 0.01;
    float pressed = PressedAt(VertexUv);
    Position.y += (1.0 - pressed) * _Displacement * texture(_DispMap, VertexUv).r;
    // The walls of a track lean toward it, so that it reads under the sun.
    float alongX = (PressedAt(VertexUv + vec2(reach, 0.0)) - PressedAt(VertexUv - vec2(reach, 0.0))) * _Displacement;
    float alongZ = (PressedAt(VertexUv - vec2(0.0, reach)) - PressedAt(VertexUv + vec2(0.0, reach))) * _Displacement;
    vec2 relief = Relief(_NormalMap, VertexUv, _BumpScale) + Relief(_DetailNormalMap, VertexUv * 4.0, _DetailBumpScale);
    Normal = normalize(Normal + vec3(alongX / (2.0 * reach * _TileSize.x) + relief.x, 0.0,
                                     alongZ / (2.0 * reach * _TileSize.y) + relief.y));
    // Packed snow is a little bluer than fresh, and takes the ground's colour.
    vec3 fresh = _SnowColor.rgb * texture(_SnowTex, VertexUv).rgb * texture(_DetailTex, VertexUv * 4.0).rgb;
    vec3 trodden = _GroundColor.rgb * texture(_GroundTex, VertexUv).rgb * vec3(0.72, 0.78, 0.92);
    Tint.rgb *= mix(fresh, trodden, pressed);
    EyeOffset = Eye - Position;
    gl_Position = ViewProjection * vec4(Position, 1.0);
}
