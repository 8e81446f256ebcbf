#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/geometry/Outline.h"

// The shapes by which data describes a mesh. Each reads its own keys of the record, as docs/meshes.md lists them.

namespace engine::shapes {

Mesh Box(const Data& data);
Mesh Quad(const Data& data);

Mesh Lathe(const Data& data);
Mesh Sphere(const Data& data);
Mesh Capsule(const Data& data);
Mesh Cylinder(const Data& data);
Mesh Cone(const Data& data);
Mesh Torus(const Data& data);

Mesh Sweep(const Data& data);
Mesh Extrusion(const Data& data);
Mesh Terrain(const Data& data);

// What the shapes are built with.

/// A whole number of the record that must lie within the bounds.
int ReadCount(const Data& record, Name key, int fallback, int least, int most);

/// Rejects a description that would make a mesh of so many vertices, if that is more than any stage needs.
void ExpectFewVertices(const Data& record, std::size_t count);

/// A list of points of the record, with its "smooth" applied.
Outline ReadOutline(const Data& record, Name key, bool closed);

/// Adds a triangle, wound to face the way that its vertices' normals do. One without area is left out.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

/// Joins the vertices from `first` on, which lie in rows of `columns`, into a surface.
void JoinRows(Mesh& mesh, std::size_t first, std::size_t columns);

} // namespace engine::shapes
