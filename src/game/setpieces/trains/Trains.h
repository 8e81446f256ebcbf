#pragma once

#include "game/objects/ObjectBase.h"
#include "game/player/camera/CameraParameters.h"

namespace engine {
class AudioSource;
class Renderer;
} // namespace engine

namespace game {

class BezierCurve;

/// A car of a train, which follows its locomotive's track a fixed fraction behind it. A passenger car eases its
/// speed as its locomotive does; a freight car carries loads in its slots; a bomb car is dropped on cue, blinks for a
/// second and blows apart.
class Cargo : public Component {
public:
    static constexpr float WheelTurn = 75;  ///< degrees per unit of speed and second
    static constexpr float RunVolume = 0.75f;
    static constexpr float SplinterHeight = 4.25f;
    static constexpr float SplinterSpeed = 25;

    Ref<AudioSource> TrainRunSource;
    List<Ref<SceneObject>> Wheels;
    bool IsFreightCargo = false;
    List<Asset<Template>> ObjectToSpawn; ///< the loads to choose from
    List<Ref<SceneObject>> Points;       ///< the load slots
    std::string CargoID;                 ///< a "1" per slot to fill
    bool IsGorvtrainBomb = false;
    Asset<Template> ExplosionFX, FireHazard, SplinterFX;
    List<Asset<Template>> SplinterObjs;
    Asset<Template> BrokenObj;
    Ref<engine::Renderer> Renderer;
    Ref<BezierCurve> Curve;
    float Speed = 0;
    float SplineSpeed = 0;
    float Progress = 0;
    bool Loop = false;
    bool StartProgress = false;
    bool Dropped = false; ///< its bomb routine has begun

    bool IsPassengerCar() const { return !IsFreightCargo && !IsGorvtrainBomb; }

    /// Drops a bomb car, once; other cars take no notice.
    void CutBomb();

    void OnStarted() override;
    void LateFrameTick() override;
    static void Register(ClassTable<Cargo>& table);

private:
    void Load();
    Routine BombExplode();
    void Splinter();
};

/// What the three locomotives share: their track, their cars and their sounds.
class Locomotive : public ObjectBase {
public:
    static constexpr float EaseRate = 5;
    static constexpr float TurnRate = 10;

    // Placement.
    std::string Path;
    float Speed = 0;
    float InitialProgress = 0;
    int Num = 1; ///< counts the locomotive
    bool Loop = false;

    Asset<Template> CargoObj;
    List<Ref<SceneObject>> Wheels;
    Ref<AudioSource> HornSource;
    Ref<AudioSource> TrainRunSource;
    float CargoOffset = 0; ///< the spacing of the cars, as a fraction of the track

    Ref<BezierCurve> Curve;
    float Progress = 0;
    bool StartProgress = false;
    List<Ref<Cargo>> JointedCargos; ///< front to back

    void Go();
    void Horn();

    static void Register(ClassTable<Locomotive>& table);

    /// Starts a running sound at a random point of its clip.
    static void StartRunSound(const Ref<AudioSource>& source);

    /// Places the object on the curve at `progress`, turning toward the track, and eases the running sound. To
    /// `glide`, a kinematic body travels there through the next step and pushes what stands in its way; otherwise,
    /// as on its first placing or on going round the track again, it is put there at once.
    static void Follow(Component& body, const BezierCurve& curve, float progress, const Ref<AudioSource>& sound,
                       bool running, bool glide);

    static void TurnWheels(const List<Ref<SceneObject>>& wheels, float degrees);

protected:
    bool HasTrack() const;
    void FindTrack();
    Ref<Cargo> SpawnCar(float progress);
    void StopAll();
};

/// The passenger train, which eases into and out of its speed, and which an event can blow up, at the cost of the
/// player's life.
class Train : public Locomotive {
public:
    Vector3 camera; ///< where the event camera stands
    List<Ref<SceneObject>> Renderers; ///< the whole model, then the wreck
    Asset<Template> FrontCoverBrk;
    Ref<SceneObject> FrontCoverBrkPoint;
    List<Asset<Template>> WindowsBrk; ///< for `PartBPoints`, then for `PartCPoints`
    List<Ref<SceneObject>> PartBPoints, PartCPoints;
    Ref<AudioSource> StopSource;
    float SplineSpeed = 0;
    bool Bombed = false;

    void Stop();
    void Camera();
    void Bomb();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Train>& table);

private:
    CameraRequest EventCamera;
};

/// A goods train, which runs at its full speed at once, and whose cars carry loads chosen at random.
class Freight : public Locomotive {
public:
    int StartHalfway = 0; ///< 1: at the middle of the track, wherever it stands
    std::string On1, On2, On3, On4, On5, On6, On7, On8, On9, On10; ///< the loads of each car; `On1` is the locomotive's

    void Stop();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Freight>& table);
};

/// The villain's train, which speeds away from a player who comes near, and drops its rear cars as bombs on cue.
class Gorvtrain : public Locomotive {
public:
    static constexpr float RadiusPerCar = 37.5f;
    static constexpr float RadiusLostPerCar = 27.3f;
    static constexpr float EscapeSpeed = 120;
    static constexpr float SpeedRate = 3;

    Ref<SceneObject> Player;
    float PlayerRadius = 0;
    float FinalSpeed = 0;

    void Cut();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Gorvtrain>& table);
};

} // namespace game
