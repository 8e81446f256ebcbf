/*
 * Keeps the material and property block that renderers share, and names the fields they are
 * registered under.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassTable.h"

namespace engine {

void DrawList::AddRenderer(const Renderer& renderer) { renderer.Draw(*this); }

PropertyBlock& Renderer::Properties(int) { return Block; }

Material& Renderer::OwnMaterial() {
    // A material assigned since the last call no longer equals `Copy`, so it is copied afresh.
    // Otherwise the same copy comes back, with the changes made to it so far.
    if (!Copy || Material != Copy) {
        Copy = Material ? std::make_shared<engine::Material>(*Material)
                        : std::make_shared<engine::Material>(DefaultMaterial());
        Material = Copy;
    }
    return *Copy;
}

Material Renderer::DefaultMaterial() const { return engine::Material("Unlit", BlendMode::Alpha); }

void Renderer::Register(ClassTable<Renderer>& table) {
    table.Field("Material", &Renderer::Material);
    table.Field("CastShadows", &Renderer::CastShadows);
    table.Field("DrawDistance", &Renderer::DrawDistance);
    table.Field("Properties", &Renderer::Block);
}
ENGINE_REGISTER(Renderer);

} // namespace engine
