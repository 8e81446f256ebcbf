#pragma once

#include "engine/scene/Layer.h"

namespace engine::physics {

/// Which layers meet, from data/settings/physics.json.
class LayerMatrix {
public:
    LayerMatrix();

    LayerMask Meeting(Layer layer) const { return Rows[layer.Index()]; }

    /// What queries see unless they name their layers: all but "Ignore Raycast" and the layers listed as "unqueried".
    static LayerMask QueriedByDefault();

private:
    std::array<LayerMask, Layer::Count> Rows;
};

} // namespace engine::physics
