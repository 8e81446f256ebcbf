#pragma once

#include "engine/canvas/PointerArea.h"

namespace engine {

/// An on-screen stick that appears wherever a finger lands in its rectangle.
class FloatingStick : public PointerArea {
public:
    Ref<SceneObject> Base;   ///< a child; moved to where the finger lands
    Ref<SceneObject> Handle; ///< a child of `Base`; follows the finger
    float Range = 80;        ///< canvas units from the centre to full tilt
    float DeadZone = 0.1f;   ///< a smaller tilt reads as none
    bool HideAtRest = true;  ///< otherwise `Base` goes back to where it stood

    /// Positive to the right and up; no longer than 1.
    Vector2 Tilt() const { return CurrentTilt; }

    void OnPointerDown(int finger, Vector2 place) override;
    void OnPointerMoved(int finger, Vector2 place) override;
    void OnPointerUp(int finger) override;
    void OnCreated() override { Rest(); }
    static void Register(ClassTable<FloatingStick>& table);

private:
    void Rest();

    std::optional<int> Steering; ///< the finger that holds the stick
    Vector2 Center;
    Vector3 BaseShift; ///< from where `Base` rests
    Vector2 CurrentTilt;
};

} // namespace engine
