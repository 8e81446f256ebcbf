// The attributes of a vertex, and the placement of its instance.

layout(location = 0) in vec3 VertexPosition;
layout(location = 1) in vec3 VertexNormal;
layout(location = 2) in vec2 VertexUv;
layout(location = 3) in vec4 VertexTint;
layout(location = 4) in float VertexGlow;
layout(location = 5) in mat4x3 Placement;

vec3 PlacedPosition() { return Placement * vec4(VertexPosition, 1.0); }

// Stays square to the surface under an uneven scale. Zero for a vertex that has no normal.
vec3 PlacedNormal() {
    mat3 axes = mat3(Placement);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = axes * (VertexNormal / max(squares, 1e-12));
    return normal * inversesqrt(max(dot(normal, normal), 1e-20));
}
