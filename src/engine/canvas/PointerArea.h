#pragma once

#include "engine/canvas/CanvasRect.h"

namespace engine {

/// A rectangle that fingers can press. A finger belongs to the topmost area that it lands on, until it lifts.
class PointerArea : public CanvasRect {
public:
    Name Down;               ///< the message sent when the first finger lands
    Name Up;                 ///< the message sent when the last one lifts
    int Value = 0;           ///< the argument of both
    Ref<SceneObject> Target; ///< receives them; by default this object
    float Reach = 0;         ///< canvas units beyond the rectangle that still count

    bool IsPressed() const { return Fingers > 0; }

    // Places are in the object's own space.
    bool Covers(Vector2 place) const;
    virtual void OnPointerDown(int finger, Vector2 place);
    virtual void OnPointerMoved(int /*finger*/, Vector2 /*place*/) {}

    /// Also comes when the area is hidden or disabled under a finger.
    virtual void OnPointerUp(int finger);

    void OnDisabled() override;
    static void Register(ClassTable<PointerArea>& table);

private:
    void Tell(Name message);

    int Fingers = 0;
};

} // namespace engine
