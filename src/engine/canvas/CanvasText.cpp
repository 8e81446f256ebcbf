/*
 * Paints a string in its rectangle: the typesetter gets the component itself as the style, along
 * with its tint, area and pivot.
 */
#include "engine/canvas/CanvasText.h"

#include "engine/Scene.h"
#include "engine/canvas/drawing/Typesetter.h"

namespace engine {

ENGINE_REGISTER(CanvasText);

void CanvasText::Register(ClassTable<CanvasText>& table) {
    table.Base<Graphic>();
    TextStyle::Register(table);
    table.Field("Text", &CanvasText::Text);
}

void CanvasText::Paint(Painter& painter) { Typesetter::Paint(painter, Text, *this, Tint, LocalArea(), Pivot()); }

} // namespace engine
