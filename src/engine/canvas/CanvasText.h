#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/TextStyle.h"

namespace engine {

/// A label. Its text is UTF-8, and may hold line breaks, `<sprite=N>` and `<color=#RRGGBB>` ... `</color>`.
class CanvasText : public Graphic, public TextStyle {
public:
    std::string Text;

    void Paint(Painter& painter) override;
    static void Register(ClassTable<CanvasText>& table);
};

} // namespace engine
