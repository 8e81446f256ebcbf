/*
 * Advances a fraction along a curve each frame and places the object there. The curve is looked up
 * once, at the start, so a name set later has no effect.
 */
#include "game/core/curves/SplineMovement.h"

#include "game/core/curves/BezierCurve.h"

namespace game {

ENGINE_REGISTER(SplineMovement);

void SplineMovement::Register(ClassTable<SplineMovement>& table) {
    table.Field("Speed", &SplineMovement::Speed);
    table.Field("Spline", &SplineMovement::Spline);
    table.Field("FinishAction", &SplineMovement::FinishAction);
    table.Field("PathType", &SplineMovement::PathType);
    table.Field("ApplyRotation", &SplineMovement::ApplyRotation);
    table.Field("Progress", &SplineMovement::Progress);
}

void SplineMovement::SetParameters(float speed, std::string_view spline) {
    Speed = speed;
    Spline = spline;
}

void SplineMovement::OnStarted() {
    if (Spline.empty()) return;
    const std::string folder = PathType == Path::CommonPathObj ? "Stage/Splines/common_path_obj/" : "";
    Curve = BezierCurve::Find(folder + Spline);
}

void SplineMovement::FrameTick() {
    if (!Curve) return;
    // Dividing by the length turns units into a fraction: speed 5 on a curve 20 long adds 0.005 in
    // a frame of 0.02 s. A curve without length is skipped to avoid dividing by zero.
    if (Curve->Length() > 0) Progress += Speed / Curve->Length() * DeltaTime();
    // Reset drops any overshoot and starts again at exactly 0.
    if (Progress > 1) Progress = FinishAction == Action::Reset ? 0 : 1;

    SetPosition(Curve->GetPosition(Progress));
    if (ApplyRotation) SetRotation(LookRotation(Curve->GetTangent(Progress)));
}

} // namespace game
