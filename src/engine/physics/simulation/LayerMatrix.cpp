/*
 * Builds a symmetric table of which layers meet, and the mask that queries use by default.
 * Everything starts out allowed and each rule only takes bits away, so the order of the rules does
 * not matter.
 */
#include "engine/physics/simulation/LayerMatrix.h"

#include "engine/core/Failure.h"
#include "engine/data/Codec.h"

namespace engine::physics {

LayerMatrix::LayerMatrix(Unread) {
    Rows.fill(LayerMask::All());
    Queried = ~LayerMask{"Ignore Raycast"};
}

LayerMatrix::LayerMatrix() : LayerMatrix(Unread{}) {
    try {
        // May throw with some rules already applied, which is why the handler resets the whole
        // table.
        Read();
    } catch (const DataError& damage) {
        *this = LayerMatrix(Unread{});
        LogFailure("Every layer meets every other, since the layer rules are damaged", damage);
    }
}

// Avoids the default constructor, which would catch the error instead of passing it on.
void LayerMatrix::Check() { LayerMatrix(Unread{}).Read(); }

void LayerMatrix::Read() {
    const Document* settings = Resources::Current().FindDocument("settings/physics.json");
    if (!settings) return;

    settings->Root().AllowOnly({"rules", "unqueried"});
    for (const Data& rule : settings->Root().Require("rules").Items()) {
        rule.AllowOnly({"layer", "meets"});
        const Layer layer = Decoded<Layer>(rule.Require("layer"));
        const LayerMask meets = Decoded<LayerMask>(rule.Require("meets"));
        Rows[layer.Index()] = Rows[layer.Index()] & meets;
        // Keeps the table symmetric. If layer 2 meets only 0 and 1, row 2 keeps those bits at
        // most, and row 3 loses bit 2.
        for (int other = 0; other < Layer::Count; ++other) {
            if (!(meets.Bits >> other & 1u)) Rows[other] = Rows[other] & ~LayerMask{layer};
        }
    }
    if (const Data* unqueried = settings->Root().Find("unqueried")) {
        Queried = Queried & ~Decoded<LayerMask>(*unqueried);
    }
}

} // namespace engine::physics
