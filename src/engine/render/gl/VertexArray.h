#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A run of floats in a vertex. Attributes take their shader locations in the order in which they are listed.
struct VertexAttribute {
    int Floats;
    std::size_t Offset;
};

/// The columns of an instance's placement, which take the locations after the five that a vertex may have.
using Instance = std::array<Vector3, 4>;

/// A run of the `Instance`s in a buffer.
struct InstanceRange {
    const GlObject& Buffer;
    int First, Count;
};

/// Triangles in GL's memory. Needs a context from the start.
///
/// All of them share GL's default vertex array object. Instancing has to repoint one for each call anyway, and Mesa
/// compiles every shader a second time, in the middle of play, once such an object has changed a few times.
class VertexArray {
public:
    VertexArray(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    /// Pass `std::as_bytes(std::span(vertices))`.
    void SetVertices(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// Draws `count` of the indices, or of the vertices when there are none, and counts the call.
    void Draw(int first, int count) const;
    void Draw(int first, int count, const InstanceRange& instances) const;

private:
    void Submit(int first, int count, int instances) const;

    std::size_t VertexSize;
    std::vector<VertexAttribute> Attributes;
    GlObject Vertices{GlObject::Kind::Buffer}, Indices;
};

/// Shaders put out colours that are premultiplied by alpha.
void SetBlendMode(BlendMode mode);

} // namespace engine
