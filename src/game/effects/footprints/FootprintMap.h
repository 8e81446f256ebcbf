#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace game {

class DistanceMapPainter;

/// Draws the prints of a painted map into "_FootprintMap", which ground drawn with the keyword FOOTPRINTS reads, each
/// time a print is added. The map covers the 40 by 40 units about this object, and holds for each texel near a print
/// where it lies across that print (red and blue) and the print's heading (green).
class FootprintMap : public Component {
public:
    Ref<DistanceMapPainter> Painter;
    Ref<engine::Camera> Eye; ///< draws the painter's prints, and nothing else
    int Resolution = 512;    ///< texels along each side

    void OnStarted() override;
    void LateFrameTick() override;
    void OnDestroyed() override;
    void OnPrepareToDraw() override;
    static void Register(ClassTable<FootprintMap>& table);

private:
    void Publish(float texels) const;

    std::shared_ptr<engine::RenderTexture> Map;
    int DrawnPrints = -1;
};

} // namespace game
