/*
 * Gathers the matching mesh renderers once, in `OnLoaded`, and drives them from then on: each late
 * tick enables them and writes the group's properties into theirs.
 */
#include "engine/render/RendererGroup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ClassTable.h"

namespace engine {

ENGINE_REGISTER(RendererGroup);

void RendererGroup::Register(ClassTable<RendererGroup>& table) {
    table.Base<Renderer>();
    table.Field("Root", &RendererGroup::Root);
    table.Field("Tags", &RendererGroup::Tags);
}

void RendererGroup::OnLoaded() {
    for (const auto& part : (Root ? *Root : Object()).GetComponentsInChildren<MeshRenderer>(Search::All)) {
        if (Tags.empty() || Tags.Contains(part->Object().Tag())) Parts.push_back(part);
    }
    // A group that loads disabled hides its parts here, as its own tick would only show them.
    ShowParts(IsEnabled());
}

void RendererGroup::LateFrameTick() {
    // Every frame, since another group may have hidden a part that this one shares.
    ShowParts(true);
    for (const Ref<Renderer>& part : Parts) {
        if (!part) continue;
        PropertyBlock& own = part->Properties();
        // The group's value replaces a part's under the same key; keys that the group lacks stay
        // as they are.
        for (const PropertyBlock::Entry& entry : Block.Entries()) own.SetVector(entry.Key, entry.Value);
    }
}

void RendererGroup::ShowParts(bool shown) const {
    for (const Ref<Renderer>& part : Parts) {
        if (part) part->SetEnabled(shown);
    }
}

} // namespace engine
