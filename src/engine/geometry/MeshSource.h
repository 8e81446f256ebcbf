#pragma once

#include "engine/geometry/Mesh.h"

namespace engine {

/// A component that shows a mesh, which a collider on the same object may take for its shape.
class MeshSource {
public:
    virtual Asset<Mesh> SourceMesh() const = 0;

protected:
    ~MeshSource() = default;
};

} // namespace engine
