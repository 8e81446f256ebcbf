/*
 * Draws one oversized triangle that covers the whole clip square from -1 to 1, with its vertices
 * kept in a shared service.
 */
#include "engine/render/gl/FullScreen.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

struct CoveringTriangle {
    CoveringTriangle() {
        constexpr std::array<Vector2, 3> corners{{{-1, -1}, {-1, 3}, {3, -1}}};
        Triangle.SetVertices(std::as_bytes(std::span(corners)));
    }

    VertexArray Triangle{sizeof(Vector2), {{2, 0}}};
};

} // namespace

void DrawFullScreen() { Service<CoveringTriangle>().Triangle.Draw(0, 3); }

} // namespace engine
