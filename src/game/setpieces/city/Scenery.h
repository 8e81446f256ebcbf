#pragma once

#include "game/Engine.h"
#include "game/setpieces/FlyBillboardParams.h"

namespace engine {
class Collider;
class Light;
class ParticleSystem;
} // namespace engine

namespace game {

class BezierCurve;

/// A building that blows up `Time` seconds after its cue: the explosion template stands where the building does.
class BldgExplode : public Component {
public:
    float Time = 0; ///< seconds from the cue
    Asset<Template> Prefab;
    bool IsTriggered = false;
    bool Explode = false;
    float StartTime = 0;

    void OnEventSignal();

    void FrameTick() override;
    static void Register(ClassTable<BldgExplode>& table);
};

/// A glass tower whose panes burst `Time` seconds after its cue and which catches fire at twice that: its fire hurts
/// and its light flickers for as long as the scene lasts.
class GlassBuild : public Component {
public:
    static constexpr float FlickerRate = 15;      ///< radians per second
    static constexpr Vector2 FlickerLight{2, 4}; ///< intensity, dim and bright

    float Time = 0; ///< seconds from the cue to the burst
    Ref<SceneObject> ModelObj; ///< the burst model, inactive until then
    Ref<engine::Collider> HurtCollider;
    Ref<engine::Light> Light;
    List<Ref<engine::ParticleSystem>> FX;
    bool IsTriggered = false;
    bool Explode = false;
    bool Fire = false;
    float StartTime = 0;

    void OnEventSignal();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<GlassBuild>& table);
};

/// A billboard torn loose, which flies along a spline of the scene, tumbling, and is gone at its end. The stage's
/// events create it at the origin and name its spline.
class FlyBillboard : public Component {
public:
    static constexpr float TumbleDegrees = 25; ///< at most, about each axis, per frame
    static constexpr float TumbleScale = 0.001f; ///< of a position, as read by the noise

    float Speed = 0; ///< units per second along the spline
    std::string Spline; ///< the name of the object that carries it
    Ref<BezierCurve> Curve;
    float Progress = 0; ///< 0 to 1

    void OnActorCreate(const FlyBillboardParams& params);

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<FlyBillboard>& table);
};

/// A conveyor of background buildings: `Rate` copies, evenly spaced, slide from `StartPos` to `EndPos` and start over.
class ScrollBuild : public Component {
public:
    static constexpr float MirrorAbove = 0.25f; ///< of a uniform draw: three copies in four are mirrored

    Asset<Template> Building;
    Vector3 StartPos, EndPos; ///< world positions
    float Speed = 0; ///< units per second
    int Rate = 0; ///< copies
    List<Ref<SceneObject>> Buildings;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<ScrollBuild>& table);
};

} // namespace game
