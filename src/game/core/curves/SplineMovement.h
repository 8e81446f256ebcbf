#pragma once

#include "game/Engine.h"

namespace game {

class BezierCurve;

/// Moves its object along a named curve at a steady speed. Without that curve, the object stays where it is.
class SplineMovement : public Component {
public:
    ENGINE_NESTED_ENUM(Action, Stop, Reset)
    ENGINE_NESTED_ENUM(Path, None, CommonPathObj)

    float Speed = 0;    ///< units per second
    std::string Spline; ///< the curve's object
    Action FinishAction = Action::Stop;
    Path PathType = Path::None; ///< `CommonPathObj` looks under "Stage/Splines/common_path_obj"
    bool ApplyRotation = false;
    float Progress = 0; ///< the fraction of the curve behind the object

    void SetParameters(float speed, std::string_view spline);

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<SplineMovement>& table);

private:
    Ref<BezierCurve> Curve;
};

} // namespace game
