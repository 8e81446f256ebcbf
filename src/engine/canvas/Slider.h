#pragma once

#include "engine/canvas/CanvasRect.h"

namespace engine {

/// Shows a value from 0 to 1 by stretching a bar and moving a handle across their parents, from the left.
class Slider : public CanvasRect {
public:
    Ref<CanvasRect> Bar;    ///< may be none
    Ref<CanvasRect> Handle; ///< may be none

    float Value() const { return Share; }
    void SetValue(float value);

    void OnLoaded() override;
    static void Register(ClassTable<Slider>& table);

private:
    void PlaceParts();

    float Share = 0;
};

} // namespace engine
