// Deep snow: _Displacement deep on the ground that the tile's mesh gives, and pushed down where something pressed it.
// A tile's texture coordinate is its place within the tile, and _DispTex holds, over the tile's ground plan, how much
// of the depth is pressed out (0 to 1, in red).
uniform sampler2D _DispTex;
uniform float _Displacement; // = 0.2
uniform vec2 _TileSize; // = 10 10
uniform vec4 _SnowColor; // = 1 1 1 1

float PressedAt(vec2 st) { return texture(_DispTex, vec2(st.x, 1.0 - st.y)).r; }

void PressSnow() {
    const float reach = 0.01;
    float pressed = PressedAt(VertexUv);
    Position.y += (1.0 - pressed) * _Displacement;
    // The walls of a track lean toward it, so that it reads under the sun.
    float alongX = (PressedAt(VertexUv + vec2(reach, 0.0)) - PressedAt(VertexUv - vec2(reach, 0.0))) * _Displacement;
    float alongZ = (PressedAt(VertexUv - vec2(0.0, reach)) - PressedAt(VertexUv + vec2(0.0, reach))) * _Displacement;
    Normal = normalize(Normal + vec3(alongX / (2.0 * reach * _TileSize.x), 0.0, alongZ / (2.0 * reach * _TileSize.y)));
    // Packed snow is a little bluer than fresh.
    Tint.rgb *= _SnowColor.rgb * mix(vec3(1.0), vec3(0.72, 0.78, 0.92), pressed);
    EyeOffset = Eye - Position;
    gl_Position = ViewProjection * vec4(Position, 1.0);
}
