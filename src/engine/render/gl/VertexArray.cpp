#include "engine/render/gl/VertexArray.h"

#include "engine/render/Render.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace engine {

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : Array(GlObject::Kind::VertexArray), Vertices(GlObject::Kind::Buffer) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, Vertices.Id());
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

void VertexArray::SetVertices(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, Vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
    if (!Indices) Indices = GlObject(GlObject::Kind::Buffer);
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::Bind() const { glBindVertexArray(Array.Id()); }

void VertexArray::Draw(int first, int count, int instances) const {
    Bind();
    if (Indices) {
        const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, first, count, instances);
    }
    DrawStats& stats = Service<DrawStats>();
    ++stats.DrawCalls;
    stats.Triangles += static_cast<long long>(count / 3) * instances;
}

void SetBlendMode(BlendMode mode) {
    if (mode == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);

    // Added light lowers the picture's alpha, which makes it bloom.
    if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    else glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine
