#include "engine/data/Codec.h"
#include "engine/geometry/Shapes.h"

namespace engine::shapes {
namespace {

struct RoundedBox {
    Vector3 Core; ///< half the size of the box that is left without the rounding
    float Radius = 0;
    int Steps = 0; ///< for each face's half of a rounded edge

    /// A line of vertices across a face: the side of the core at which it lies, and how far its normal leans there.
    struct Line {
        float Side, Lean;
    };

    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        for (int step = Steps; step >= 0; --step) lines.push_back({-1, -Tan(InverseLerp(0, Steps, step) * Pi / 4)});
        for (int step = Steps; step >= 0; --step) lines.push_back({1, -lines[step].Lean});
        return lines;
    }

    void AddFace(Mesh& mesh, Vector3 outward, Vector3 up) const {
        const Vector3 right = Cross(outward, up);
        const std::size_t first = mesh.Vertices.size();
        const std::vector<Line> lines = Lines();
        for (const Line row : lines) {
            for (const Line column : lines) {
                const Vector3 normal = Normalized(outward + right * column.Lean + up * row.Lean);
                const Vector3 position = Scale(outward + right * column.Side + up * row.Side, Core) + normal * Radius;
                mesh.Vertices.push_back({position, normal, {Dot(position, right), Dot(position, up)}});
            }
        }
        JoinRows(mesh, first, lines.size());
    }
};

} // namespace

Mesh Box(const Data& data) {
    const Vector3 half = Abs(DecodedOr(data, "size", Vector3::One)) / 2;
    const float radius = Clamp(DecodedOr(data, "radius", 0.0f), 0.0f, Min(half.x, Min(half.y, half.z)));
    const RoundedBox box{half - Vector3::One * radius, radius, radius > 0 ? ReadCount(data, "steps", 1, 1, 8) : 0};

    Mesh mesh;
    for (const Vector3 side : {Vector3::Left, Vector3::Right, Vector3::Back, Vector3::Forward}) {
        box.AddFace(mesh, side, Vector3::Up);
    }
    for (const Vector3 side : {Vector3::Up, Vector3::Down}) box.AddFace(mesh, side, Vector3::Forward);
    return mesh;
}

Mesh Quad(const Data& data) {
    const Vector2 size = DecodedOr(data, "size", Vector2{1, 1});
    Mesh mesh;
    for (const Vector2 uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        mesh.Vertices.push_back({{(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y, 0}, Vector3::Back, uv});
    }
    JoinRows(mesh, 0, 2);
    return mesh;
}

} // namespace engine::shapes
