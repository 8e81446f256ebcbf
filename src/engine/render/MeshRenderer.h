#pragma once

#include "engine/geometry/MeshSource.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's pose. Renderers that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer, public MeshSource {
public:
    /// A further mesh with a material and properties of its own.
    struct Slot {
        Asset<engine::Mesh> Mesh;
        Asset<engine::Material> Material;
        PropertyBlock Properties;

        static void Register(ClassTable<Slot>& table);
    };

    Asset<engine::Mesh> Mesh; ///< slot 0
    List<Slot> MoreSlots;     ///< slots 1 and up

    /// A slot that the renderer lacks stands for slot 0.
    PropertyBlock& Properties(int slot = 0) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;
    Asset<engine::Mesh> SourceMesh() const override { return Mesh; }

    static void Register(ClassTable<MeshRenderer>& table);

private:
    engine::Material DefaultMaterial() const override { return engine::Material(); }
};

} // namespace engine
