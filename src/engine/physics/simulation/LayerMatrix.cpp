#include "engine/physics/simulation/LayerMatrix.h"

#include "engine/data/Codec.h"

namespace engine::physics {

LayerMatrix::LayerMatrix() {
    Rows.fill(LayerMask::All());
    const Document* settings = Resources::Current().FindDocument("settings/physics.json");
    if (!settings) return;

    settings->Root().AllowOnly({"rules", "unqueried"});
    for (const Data& rule : settings->Root().Require("rules").Items()) {
        rule.AllowOnly({"layer", "meets"});
        const Layer layer = Decoded<Layer>(rule.Require("layer"));
        const LayerMask meets = Decoded<LayerMask>(rule.Require("meets"));
        Rows[layer.Index()] = Rows[layer.Index()] & meets;
        for (int other = 0; other < Layer::Count; ++other) {
            if (!(meets.Bits >> other & 1u)) Rows[other] = Rows[other] & ~LayerMask{layer};
        }
    }
}

LayerMask LayerMatrix::QueriedByDefault() {
    LayerMask hidden{"Ignore Raycast"};
    const Document* settings = Resources::Current().FindDocument("settings/physics.json");
    if (const Data* unqueried = settings ? settings->Root().Find("unqueried") : nullptr) {
        hidden = hidden | Decoded<LayerMask>(*unqueried);
    }
    return ~hidden;
}

} // namespace engine::physics
