/*
 * Draws slot 0 and any further slots at one pose. Slot 0 lives in the renderer's own members, the
 * others in `MoreSlots`, so each step handles the two in turn and skips slots without a mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassTable.h"

namespace engine {

PropertyBlock& MeshRenderer::Properties(int slot) {
    // Slot 1 is `MoreSlots[0]`. Slot 0 looks for index -1, finds none and so gets `Block`.
    return MoreSlots.HasIndex(slot - 1) ? MoreSlots[slot - 1].Properties : Block;
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds box = Mesh ? Mesh->LocalBounds() : Bounds{};
    for (const Slot& slot : MoreSlots) {
        if (slot.Mesh) box.Include(slot.Mesh->LocalBounds());
    }
    // The boxes are joined in the object's own space and transformed once, together.
    return box.Transformed(Object().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) const {
    const Matrix4 placement = list.DrawnMatrix(Object());
    if (Mesh) list.AddMesh(*Mesh, Material.Get(), Block, placement);
    for (const Slot& slot : MoreSlots) {
        if (slot.Mesh) list.AddMesh(*slot.Mesh, slot.Material.Get(), slot.Properties, placement);
    }
}

void MeshRenderer::Slot::Register(ClassTable<Slot>& table) {
    table.Field("Mesh", &Slot::Mesh);
    table.Field("Material", &Slot::Material);
    table.Field("Properties", &Slot::Properties);
}

void MeshRenderer::Register(ClassTable<MeshRenderer>& table) {
    table.Base<Renderer>();
    table.Field("Mesh", &MeshRenderer::Mesh);
    table.Field("MoreSlots", &MeshRenderer::MoreSlots);
}
ENGINE_REGISTER(MeshRenderer);

} // namespace engine
