#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A run of floats in a vertex. Attributes take their shader locations in the order in which they are listed.
struct VertexAttribute {
    int Floats;
    std::size_t Offset;
};

/// Triangles in GL's memory. Needs a context from the start.
class VertexArray {
public:
    VertexArray(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    /// Pass `std::as_bytes(std::span(vertices))`.
    void SetVertices(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);

    void Bind() const;

    /// Draws `count` of the indices, or of the vertices when there are none, and counts the call.
    void Draw(int first, int count, int instances = 1) const;

private:
    GlObject Array, Vertices, Indices;
};

/// Shaders put out colours that are premultiplied by alpha.
void SetBlendMode(BlendMode mode);

} // namespace engine
