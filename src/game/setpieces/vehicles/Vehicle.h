#pragma once

#include "game/objects/Gimmick.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Light;
class ParticleSystem;
class RigidBody;
class Renderer;
class WheelCollider;
} // namespace engine

namespace game {

/// One axle: its two wheels, what they do, and the stiffness of the bar that keeps the body from rolling.
struct AxleInfo {
    Ref<WheelCollider> LeftWheel, RightWheel;
    bool Motor = false;
    bool Steer = false;
    bool Brake = false;
    float AntiRoll = 0; ///< force per unit of difference in the springs' travel
};

/// What tells the three vehicles apart.
struct VehicleTraits {
    Name Label;        ///< the rider's state
    Name SteerFloat;   ///< of the rider's animator
    Name DriveState, DriveTrigger, ReverseState, ReverseTrigger;
    float FreeSteerRate = 3; ///< per second, toward the stick; 1 while braking or reversing at speed
    bool SteersInStep = false; ///< the stick is read in the physics step, and only with the front wheel down
    bool CenterEveryStep = false;
    float ReverseLimit = -15; ///< forward speed past which reversing stops pushing
    bool HasBooster = true;
    bool CapsAtTopSpeedAtOnce = false; ///< the cap is the top speed while driven, without easing up to it
    bool HasHealth = true;             ///< health, smoke, wreck and the vehicle panel
    bool HasSounds = true;
    bool BikeRoll = false; ///< the body leans into the steering
};

/// A vehicle that the rival drives: the stick steers, A drives (twice quickly, the booster), X brakes and reverses,
/// Y switches the headlights, and the keys L and K get on and off. Parked, it holds its brakes, and its speed cap,
/// which starts at 0, keeps a vehicle that has never been driven from being pushed about.
class Vehicle : public Gimmick {
public:
    static constexpr float MilesPerHour = 2.2369363f; ///< for one unit per second
    static constexpr float MostHealth = 40;

    Ref<RigidBody> _Rigidbody;
    float MaxHP = MostHealth;
    List<AxleInfo> AxleInfos; ///< built from `Wheels` and the axle lists: [0] front, [1] rear
    List<Ref<WheelCollider>> Wheels; ///< front left, front right, rear left, rear right; a bike's front and rear
    List<bool> AxleMotor, AxleSteer, AxleBrake;
    List<float> AntiRoll;
    float MaxMotorTorque = 0;
    float BoosterTorque = 0;
    float MaxBrakeTorque = 0;
    float MaxReverseTorque = 0;
    float MaxSteeringAngle = 0; ///< degrees at full stick
    float TopSpeed = 0;         ///< miles per hour
    float TractionControl = 0;  ///< 0 to 1
    float SlipLimit = 0;        ///< forward slip at which a wheel counts as spinning
    Ref<SceneObject> PlayerPoint;
    Vector3 CenterOfMass;
    Asset<Template> Ragdoll;
    Ref<Renderer> BrakeGlow; ///< glows with the brake lights
    Ref<engine::Animator> Animator;
    Ref<SceneObject> Handle;           ///< the steering wheel
    Ref<SceneObject> BikeBody;         ///< what leans on a bike
    List<Ref<SceneObject>> FrontGuards; ///< follow the front wheels, and steer
    List<Ref<SceneObject>> LeftSuspensions, RightSuspensions;
    List<Ref<Light>> FrontLights, RearLights, EngineLights;
    List<Ref<ParticleSystem>> Smoke;
    Ref<AudioSource> Audio;
    Ref<AudioSource> IdleEngine, TopSpeedEngine, Brake, ReverseEngine;
    Asset<AudioClip> EngineTurnOn, BoosterSound;

    bool IsMounted = false;
    bool UseFrontLights = false;
    bool GoingReverse = false;
    bool UseBooster = false;
    float CurrentTorque = 0;
    float MotorTorque = 0, BrakeTorque = 0;
    float X = 0; ///< smoothed steering, -1 to 1
    float BoosterTime = 0;
    float ButtonCooler = 0.25f;
    float CurrentTopSpeed = 0; ///< miles per hour
    int ButtonCount = 0;
    bool ReverseRequested = false;

    virtual const VehicleTraits& Traits() const = 0;

    /// The state that the rider runs.
    virtual StateMachine::PlayerState DriveState() = 0;

    /// Along the vehicle's own forward, in units per second.
    float ForwardSpeed() const;

    /// Gets the rider off, as the key K does.
    void Dismount();

    void OnLoaded() override;
    void OnStarted() override;
    void FrameTick() override;
    void PhysicsTick() override;
    void OnVolumeStay(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Vehicle>& table);

protected:
    void SeatDriver();
    void Drive();

private:
    void Steer(float rate, float dt);
    float SteerRate() const;
    void LightUp();
    void PlayEngine();
    void Screech();
    void Govern();
    void Arm();
    void Park();
    void TurnWheels();
    void KeepYawToSteering(float angle, float wheelbase);
    void RollBar(const AxleInfo& axle);
    void ShowParts();
    void AdjustTorque(float forwardSlip);
    void CapSpeed();
    bool Braking() const;

    float DentedAt = -1e9f; ///< seconds, when a crash last cost health
    float UpsetSince = -1;  ///< seconds, since when it has lain on its side or roof; below 0 while upright

    /// Sets a driven vehicle back on its wheels once it has lain overturned for a moment.
    void RightItself();
};

class Buggy final : public Vehicle {
public:
    const VehicleTraits& Traits() const override;
    void StateJeepStart() { SeatDriver(); }
    void StateJeep() { Drive(); }
    StateMachine::PlayerState DriveState() override;
    static void Register(ClassTable<Buggy>& table);
};

class Car final : public Vehicle {
public:
    const VehicleTraits& Traits() const override;
    void StateJeepStart() { SeatDriver(); }
    void StateJeep() { Drive(); }
    StateMachine::PlayerState DriveState() override;
    static void Register(ClassTable<Car>& table);
};

class Bike final : public Vehicle {
public:
    const VehicleTraits& Traits() const override;
    void StateBikeStart() { SeatDriver(); }
    void StateBike() { Drive(); }
    StateMachine::PlayerState DriveState() override;
    static void Register(ClassTable<Bike>& table);
};

/// What is left of a vehicle: its parts fly apart, and are gone after a while.
class ExplodeVehicle : public Component {
public:
    float MaxAngularSpeed = 15;
    float ExplosionForce = 5;
    float ExplosionForceRadius = 5;
    Asset<Template> ExplosionFX;

    void OnStarted() override;
    static void Register(ClassTable<ExplodeVehicle>& table);
};

} // namespace game
