#include "game/core/curves/BezierCurve.h"
#include "game/core/curves/KnotEditing.h"
#include "game/objects/TriggerBox.h"
#include "game/objects/paths/PathSystem.h"

namespace game {

/// One of a lane's triggers.
class PathVolume : public Component {
public:
    Ref<PathSystem> Path;

    void OnVolumeStay(Collider& other) override { Path->OnVolumeStay(other); }
    static void Register(ClassTable<PathVolume>&) {}
};

ENGINE_REGISTER(PathVolume);

/// Lays the path on this object along a stretch of track, and gives it triggers from end to end. Without a track the
/// path keeps the edges that it has.
class PathLane : public Component {
public:
    Asset<engine::Track> Track; ///< in this object's space
    float From = 0;             ///< distance along the track
    std::optional<float> To;    ///< the track's end when left out
    float Width = 6;

    void OnLoaded() override {
        if (!Track) return;
        const float to = To.value_or(Track->Length());
        if (!(0 <= From && From < to && to <= Track->Length() + 1)) throw DataError("a lane must run along its track");
        const auto path = GetComponent<PathSystem>();
        path->LeftSpline->SetKnots(KnotsAlong(*Track, From, to, Vector3::Right * -Width / 2));
        path->RightSpline->SetKnots(KnotsAlong(*Track, From, to, Vector3::Right * Width / 2));
    }

    void OnStarted() override {
        const auto path = GetComponent<PathSystem>();
        const int last = path->CenterPathArray.position.Count() - 1;
        const int stride = RoundToInt(TriggerLength / 2 / Clamp(path->Distance, 0.01f, TriggerLength / 2));
        for (int first = 0; first < last; first += stride) AddTrigger(*path, first, Min(first + 2 * stride, last));
    }

    static void Register(ClassTable<PathLane>& table) {
        table.Field("Track", &PathLane::Track);
        table.Field("From", &PathLane::From);
        table.Field("To", &PathLane::To);
        table.Field("Width", &PathLane::Width);
    }

private:
    /// Only a stay hands the player over, so even the fastest runner must spend two steps in one box.
    static constexpr float TriggerLength = 8;
    static constexpr float TriggerHeight = 2;
    /// The boxes stand on the running side of the lane, dipping this far below it: one astride it would take in a
    /// player who lands on its back, such as a flier whose gauge runs out over a loop, and run him upside down.
    static constexpr float TriggerDip = 0.25f;

    void AddTrigger(PathSystem& path, int first, int last) {
        const PathData& centre = path.CenterPathArray;
        const Vector3 chord = centre.position[last] - centre.position[first];
        const int middle = (first + last) / 2;
        const float width = Distance(path.LeftPathArray.position[middle], path.RightPathArray.position[middle]);
        const Vector3 normal = centre.normal[middle];
        const Vector3 middleOfBox = centre.position[first] + chord / 2 + normal * (TriggerHeight / 2 - TriggerDip);
        SceneObject& box =
            AddTriggerBox(Object(), middleOfBox, LookRotation(chord, normal), {width, TriggerHeight, Length(chord)});
        box.AddComponent<PathVolume>()->Path = path;
    }
};

ENGINE_REGISTER(PathLane);

} // namespace game
