#pragma once

#include "game/core/curves/RailData.h"

namespace game {

class BezierCurve;

/// The line that a grinding player rides: one curve, or the middle between two.
class RailSystem : public Component {
public:
    ENGINE_NESTED_ENUM(Mode, Single, Dual)

    /// Where a rider joins the rail.
    struct Place {
        float Time = 0;      ///< along the rail, 0 to 1
        float Direction = 1; ///< 1 along the rail, -1 against it
    };

    Ref<BezierCurve> bezierCurve;   ///< found on this object when left out
    Ref<BezierCurve> bezierCurve_R; ///< a twin rail's second curve; to the right of travel, or the rider hangs below
    Mode SplineMode = Mode::Single;
    float ColliderWidth = 0.2f;  ///< stage data may give it; nothing reads it
    List<RailData> RailPathData; ///< evenly spaced from end to end, about one unit apart

    /// Zero when a curve is missing. Such a rail cannot be ridden.
    float Length() const;

    /// At a fraction of the length. Beyond either end it holds that end.
    RailData GetRailData(float time) const;

    /// Evenly spaced samples from end to end, at least `distance` apart.
    List<RailData> GetRailDataArray(float distance) const;
    const List<RailData>& GetRailPathData() const { return RailPathData; }

    /// The tangents of the first curve alone, spaced in the same way.
    List<Vector3> TangentArray(float distance) const;

    /// The place nearest to `position`, for a rider who faces `heading`. Beyond an end it leads inward from that end.
    Place Locate(Vector3 position, Vector3 heading) const;

    void OnLoaded() override;
    void OnStarted() override;
    static void Register(ClassTable<RailSystem>& table);

private:
    bool HasCurves() const;
};

} // namespace game
