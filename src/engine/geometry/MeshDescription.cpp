/*
 * Builds a mesh from a data record. Mesh::FromData calls Described, which takes text as a
 * reference to a mesh asset and leads a record through fixed stages: ShapeOf picks a builder,
 * CheckKeys rejects unknown keys, the builder makes the geometry, Finish alters its vertices and
 * Placed sets copies of it in space. Parts calls Described again for each of its entries, so a
 * part is finished and placed by its own record before the record around it does the same to the
 * whole.
 */
#include "engine/core/Format.h"
#include "engine/data/Codec.h"
#include "engine/geometry/Shapes.h"
#include "engine/scene/Placement.h"

#include <algorithm>

namespace engine {
namespace {

Mesh Described(const Data& data);

// The count is checked after each part, so a long list stops soon after it crosses the limit, and
// the error points at the part that crossed it.
Mesh Parts(const Data& data) {
    Mesh whole;
    for (const Data& part : data.Require("parts").Items()) {
        whole.Append(Described(part));
        shapes::ExpectFewVertices(part, whole.Vertices.size());
    }
    return whole;
}

// Returns a copy because Finish changes vertices in place, and the asset may have other users.
Mesh Included(const Data& data) {
    const auto source = Decoded<Asset<Mesh>>(data);
    if (!source) data.Fail("a mesh is needed");
    Mesh copy;
    copy.Append(*source);
    return copy;
}

struct Shape {
    std::string_view Name;
    Mesh (*Build)(const Data&);
    // What the shape accepts beyond CommonKeys. A key that a builder starts to read has to be
    // added here too, or CheckKeys rejects it.
    std::vector<std::string_view> Keys;
};

const Shape Shapes[] = {
    {"box", shapes::Box, {"size", "radius", "steps"}},
    {"quad", shapes::Quad, {"size"}},
    {"sphere", shapes::Sphere, {"radius", "sides", "arc"}},
    {"capsule", shapes::Capsule, {"radius", "height", "sides", "arc"}},
    {"cylinder", shapes::Cylinder, {"radius", "top", "height", "bevel", "sides", "arc"}},
    {"cone", shapes::Cone, {"radius", "height", "sides", "arc"}},
    {"torus", shapes::Torus, {"radius", "tube", "sides", "tubeSides", "arc"}},
    {"lathe", shapes::Lathe, {"profile", "closed", "smooth", "sides", "arc"}},
    {"extrusion", shapes::Extrusion, {"profile", "smooth", "depth"}},
    {"sweep",
     shapes::Sweep,
     {"track", "from", "to", "profile", "closed", "smooth", "radius", "sides", "taper", "step", "bend"}},
    {"terrain",
     shapes::Terrain,
     {"size", "center", "cell", "level", "slope", "noise", "hills", "follow", "steep", "cover"}},
};
// These two are recognised by the presence of their key, not by a name under "shape", and so stand
// outside the table.
const Shape Compound{"parts", Parts, {"parts"}};
const Shape Reference{"mesh", [](const Data& data) { return Included(data.Require("mesh")); }, {"mesh"}};

constexpr std::string_view CommonKeys[] = {"shape", "tint", "glow",  "rough",  "flat",     "inside",
                                           "on",    "row",  "scale", "mirror", "position", "rotation"};

// "parts" is looked for first. A record with both "parts" and "mesh" becomes a Compound, and
// CheckKeys then fails on "mesh", which is not among its keys.
const Shape& ShapeOf(const Data& data) {
    if (data.Find("parts")) return Compound;
    if (data.Find("mesh")) return Reference;
    const Data& name = data.Require("shape");
    const auto* shape = std::ranges::find(Shapes, name.Text(), &Shape::Name);
    if (shape == std::end(Shapes)) name.Fail(Format("unknown shape \"{}\"", name.Text()));
    return *shape;
}

// A key passes if it is in either list. "height" on a box fails, for instance, since a box takes
// just size, radius and steps besides the common keys.
void CheckKeys(const Data& data, const Shape& shape) {
    for (const auto& [key, value] : data.Members()) {
        if (std::ranges::count(shape.Keys, key.Text()) + std::ranges::count(CommonKeys, key.Text()) == 0) {
            value.Fail(Format("unknown key of a {} mesh", shape.Name));
        }
    }
}

Bounds BoundsOf(const Mesh& mesh) {
    Bounds bounds;
    for (const Mesh::Vertex& vertex : mesh.Vertices) bounds.Include(vertex.Position);
    return bounds;
}

/// Dents the surface by noise of the position alone, so that vertices which coincide stay together.
void Roughen(Mesh& mesh, float amount) {
    // The frequency shrinks as the mesh grows, so small and large meshes get dents of the same
    // proportion: a diagonal of 14 gives 0.5. The lower bound keeps a mesh without extent from
    // dividing by zero.
    const float frequency = 7 / Max(Length(BoundsOf(mesh).Size()), ShortestDirection);
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        const Vector3 p = vertex.Position * frequency + Vector3{31.3f, 47.7f, 59.1f};
        const Vector3 noise{PerlinNoise(p.y + p.x / 2, p.z), PerlinNoise(p.z + p.y / 2, p.x),
                            PerlinNoise(p.x + p.z / 2, p.y)};
        // Noise of 0.5 leaves an axis where it was, and 0.75 moves it by `amount`. The distance is
        // in the mesh's own units and does not grow with its size.
        vertex.Position += (noise * 2 - Vector3::One) * (2 * amount);
    }
}

/// A gradient runs from the lowest point to the highest.
void Paint(Mesh& mesh, const Gradient& tint) {
    const Bounds bounds = BoundsOf(mesh);
    for (Mesh::Vertex& vertex : mesh.Vertices) {
        // Multiplies, so colours that came from an outline or from parts show through. Heights are
        // those before placement, as Finish runs ahead of Placed.
        vertex.Tint = vertex.Tint * tint.Evaluate(InverseLerp(bounds.Low.y, bounds.High.y, vertex.Position.y));
    }
}

// Reversing the whole list also reverses the winding within each triangle: 0 1 2, 3 4 5 becomes 5
// 4 3, 2 1 0. Normals and winding have to turn together.
void TurnInsideOut(Mesh& mesh) {
    for (Mesh::Vertex& vertex : mesh.Vertices) vertex.Normal = -vertex.Normal;
    std::ranges::reverse(mesh.Indices);
}

// The order matters. Roughen moves vertices, so Paint has to measure heights after it. Roughen
// also leaves the normals as they were, which is why "rough" makes "flat" the default. A glow
// replaces what the parts had, whereas a tint multiplies it.
void Finish(Mesh& mesh, const Data& data) {
    if (const Data* rough = data.Find("rough")) Roughen(mesh, rough->Float());
    if (const Data* tint = data.Find("tint")) Paint(mesh, Decoded<Gradient>(*tint));
    if (const Data* glow = data.Find("glow")) {
        for (Mesh::Vertex& vertex : mesh.Vertices) vertex.Glow = glow->Float();
    }
    if (DecodedOr(data, "flat", data.Find("rough") != nullptr)) mesh.Facet();
    if (DecodedOr(data, "inside", false)) TurnInsideOut(mesh);
}

Mesh Placed(const Mesh& mesh, const Data& data) {
    Placement base;
    base.Read(data);
    const int copies = CountCopies(data);
    // Checked before the first copy is made, so that 2,000 vertices times 600 copies fail here
    // without the memory being taken.
    shapes::ExpectFewVertices(data, mesh.Vertices.size() * copies);

    Mesh all;
    for (int copy = 0; copy < copies; ++copy) {
        const Placement place = PlaceCopy(data, base, copy);
        const Matrix4 matrix = Matrix4::Compose(place.At.Position, place.At.Rotation, place.Scale);
        all.Append(mesh, matrix);
        if (DecodedOr(data, "mirror", false)) all.Append(mesh, Matrix4::Compose({}, {}, {-1, 1, 1}) * matrix);
    }
    return all;
}

Mesh Described(const Data& data) {
    // Plain text has no keys, so it skips finishing and placement.
    if (data.IsText()) return Included(data);
    const Shape& shape = ShapeOf(data);
    CheckKeys(data, shape);
    Mesh mesh = shape.Build(data);
    Finish(mesh, data);
    return Placed(mesh, data);
}

} // namespace

std::shared_ptr<Mesh> Mesh::FromData(const Data& data) {
    auto mesh = std::make_shared<Mesh>(Described(data));
    const auto isFinite = [](const Vertex& vertex) { return IsFinite(vertex.Position); };
    // Large sizes or scales can overflow to infinity at any stage, so positions are tested once,
    // after the last placement and before Commit.
    if (!std::ranges::all_of(mesh->Vertices, isFinite)) data.Fail("this mesh is too large");
    // Repeated appending can leave spare capacity, which a finished mesh would otherwise hold on
    // to.
    mesh->Vertices.shrink_to_fit();
    mesh->Indices.shrink_to_fit();
    mesh->Commit();
    return mesh;
}

} // namespace engine
