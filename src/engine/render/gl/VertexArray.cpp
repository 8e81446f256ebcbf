/*
 * Keeps vertices and optional indices in GL buffers and draws them as triangles. Each Draw first
 * settles the instance locations, then Submit points the vertex locations at this object's buffer,
 * issues the call and adds to the statistics. Attribute state outlives a draw, so every draw sets
 * or disables all nine locations.
 */
#include "engine/render/gl/VertexArray.h"

#include "engine/render/Render.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr GLuint VertexLocations = 5, InstanceLocations = std::tuple_size_v<Instance>;

/// Reads the attribute from the array buffer that is bound.
void Feed(GLuint location, VertexAttribute attribute, std::size_t stride) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, location < VertexLocations ? 0 : 1);
    // GL ties the pointer to the buffer bound at this moment, so a caller binds first and may bind
    // another afterwards.
    glVertexAttribPointer(location, attribute.Floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(attribute.Offset));
}

} // namespace

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : VertexSize(vertexSize), Attributes(attributes) {}

void VertexArray::SetVertices(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, Vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
    // Made on first use; from then on Submit draws by index.
    if (!Indices) Indices = GlObject(GlObject::Kind::Buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::Draw(int first, int count) const {
    // An earlier instanced draw may have left these enabled, reading from its own buffer.
    for (GLuint column = 0; column < InstanceLocations; ++column) glDisableVertexAttribArray(VertexLocations + column);
    Submit(first, count, 1);
}

void VertexArray::Draw(int first, int count, const InstanceRange& instances) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances.Buffer.Id());
    for (GLuint column = 0; column < InstanceLocations; ++column) {
        // The call takes no first instance, so the offset carries it: with 12-byte columns, First
        // 2 and column 1 give 2 * 48 + 12 = 108.
        const std::size_t offset = instances.First * sizeof(Instance) + column * sizeof(Vector3);
        Feed(VertexLocations + column, {3, offset}, sizeof(Instance));
    }
    Submit(first, count, instances.Count);
}

void VertexArray::Submit(int first, int count, int instances) const {
    glBindBuffer(GL_ARRAY_BUFFER, Vertices.Id());
    for (GLuint location = 0; location < VertexLocations; ++location) {
        if (location < Attributes.size()) Feed(location, Attributes[location], VertexSize);
        else glDisableVertexAttribArray(location);
    }
    if (Indices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices.Id());
        // Counted in bytes here: a first of 6 becomes 24.
        const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, first, count, instances);
    }
    DrawStats& stats = Service<DrawStats>();
    ++stats.DrawCalls;
    // Widened before the multiplication, so that many instances do not overflow an int.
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
