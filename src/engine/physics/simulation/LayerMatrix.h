#pragma once

#include "engine/scene/Layer.h"

namespace engine::physics {

/// Which layers meet, from data/settings/physics.json.
class LayerMatrix {
public:
    /// When the settings are damaged, that is logged once, as malformed data, and every layer meets every other.
    LayerMatrix();

    /// For the data check: throws a `DataError` when the settings are damaged.
    static void Check();

    LayerMask Meeting(Layer layer) const { return Rows[layer.Index()]; }

    /// What queries see unless they name their layers: all but "Ignore Raycast" and the layers listed as "unqueried".
    LayerMask QueriedByDefault() const { return Queried; }

private:
    struct Unread {};
    explicit LayerMatrix(Unread);
    void Read();

    std::array<LayerMask, Layer::Count> Rows;
    LayerMask Queried;
};

} // namespace engine::physics
