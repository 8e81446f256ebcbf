/*
 * Drives the buggy, car and bike that a player can mount, with their differences held in a
 * VehicleTraits record per class. The frame tick turns the controls into a steering value, a motor
 * torque, a brake torque and a speed cap; the physics tick then applies these to the wheels and
 * the body. IsMounted decides whether a vehicle is governed by its rider or held parked. Crashes
 * wear down the health of vehicles that have it, and at zero the vehicle lets its rider go and is
 * replaced by its Ragdoll. A separate component throws the pieces of a wreck apart.
 */
#include "game/setpieces/vehicles/Vehicle.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float DrivingSpeed = 0.1f;   ///< forward speed above which X brakes rather than reverses
constexpr float HeldSteerRate = 1;     ///< per second, while X is held at speed
constexpr float HeadlightOn = 2, BrakeLightOn = 4, GlowOn = 1.5f, EngineLightOn = 2;
// Rates for Ease: 20 closes a third of the remaining difference in a frame of 1/60 second.
constexpr float HeadlightEase = 20, BrakeLightEase = 25, SoundEase = 10;
constexpr float HandleTurn = 1.25f;    ///< of the steering wheel, against the wheels' angle
constexpr float BikeLean = -25;        ///< degrees at full stick
constexpr float ParkedBrake = 500;
constexpr float BoostedTopSpeed = 80;  ///< miles per hour
constexpr float TopSpeedRate = 40;     ///< miles per hour per second
constexpr float BoosterBurn = 1, BoosterRest = 1.5f, DoubleTap = 0.25f; ///< seconds
constexpr float SmokeBelow = 20;       ///< health
constexpr float TractionStep = 10;
// A crash costs health by how hard it strikes: the speed at which the vehicle meets a wall or a heavy thing, past what
// a landing or a scrape gives. Things much lighter than the vehicle are rammed aside for nothing.
constexpr float CrashSpeed = 8;       ///< units per second along the contact's normal
// A strike at 20 units per second costs (20 - 8) * 1.5 = 18.
constexpr float HealthPerUnit = 1.5f; ///< of health, per unit per second beyond `CrashSpeed`
constexpr float DentRest = 0.5f;      ///< seconds in which one crash counts once
constexpr float LightShare = 0.5f;    ///< of the vehicle's mass, below which a loose body costs nothing
// Overturned and nearly still for this long, a driven vehicle is set back on its wheels, this far up: lying on its
// roof it could go nowhere, with the camera inside its body.
constexpr float UpsetTilt = 0.3f;   ///< of its up along world up, below which it counts as overturned
constexpr float UpsetSpeed = 2;     ///< units per second
constexpr float UpsetWait = 1.2f;   ///< seconds
constexpr float RightingLift = 1;   ///< units
constexpr float YawAllowance = 0.3f;   ///< radians per second of turn beyond what a bike's steering gives
constexpr float SideSlipTaken = 0.4f;  ///< of a grounded bike's sideways speed, each step: its tyres hold the line

void Ease(float& value, float goal, float rate) { value = Lerp(value, goal, rate * DeltaTime()); }

} // namespace

ENGINE_REGISTER(Vehicle);
ENGINE_REGISTER(Buggy);
ENGINE_REGISTER(Car);
ENGINE_REGISTER(Bike);
ENGINE_REGISTER(ExplodeVehicle);

void Vehicle::Register(ClassTable<Vehicle>& table) {
    table.Base<Gimmick>();
    table.Field("_Rigidbody", &Vehicle::_Rigidbody);
    table.Field("MaxHP", &Vehicle::MaxHP);
    table.Field("Wheels", &Vehicle::Wheels);
    table.Field("AxleMotor", &Vehicle::AxleMotor);
    table.Field("AxleSteer", &Vehicle::AxleSteer);
    table.Field("AxleBrake", &Vehicle::AxleBrake);
    table.Field("AntiRoll", &Vehicle::AntiRoll);
    table.Field("MaxMotorTorque", &Vehicle::MaxMotorTorque);
    table.Field("BoosterTorque", &Vehicle::BoosterTorque);
    table.Field("MaxBrakeTorque", &Vehicle::MaxBrakeTorque);
    table.Field("MaxReverseTorque", &Vehicle::MaxReverseTorque);
    table.Field("MaxSteeringAngle", &Vehicle::MaxSteeringAngle);
    table.Field("TopSpeed", &Vehicle::TopSpeed);
    table.Field("TractionControl", &Vehicle::TractionControl);
    table.Field("SlipLimit", &Vehicle::SlipLimit);
    table.Field("PlayerPoint", &Vehicle::PlayerPoint);
    table.Field("CenterOfMass", &Vehicle::CenterOfMass);
    table.Field("Ragdoll", &Vehicle::Ragdoll);
    table.Field("BrakeGlow", &Vehicle::BrakeGlow);
    table.Field("Animator", &Vehicle::Animator);
    table.Field("Handle", &Vehicle::Handle);
    table.Field("BikeBody", &Vehicle::BikeBody);
    table.Field("FrontGuards", &Vehicle::FrontGuards);
    table.Field("LeftSuspensions", &Vehicle::LeftSuspensions);
    table.Field("RightSuspensions", &Vehicle::RightSuspensions);
    table.Field("FrontLights", &Vehicle::FrontLights);
    table.Field("RearLights", &Vehicle::RearLights);
    table.Field("EngineLights", &Vehicle::EngineLights);
    table.Field("Smoke", &Vehicle::Smoke);
    table.Field("Audio", &Vehicle::Audio);
    table.Field("IdleEngine", &Vehicle::IdleEngine);
    table.Field("TopSpeedEngine", &Vehicle::TopSpeedEngine);
    table.Field("Brake", &Vehicle::Brake);
    table.Field("ReverseEngine", &Vehicle::ReverseEngine);
    table.Field("EngineTurnOn", &Vehicle::EngineTurnOn);
    table.Field("BoosterSound", &Vehicle::BoosterSound);
    table.ReadOnly("IsMounted", &Vehicle::IsMounted);
    table.ReadOnly("UseFrontLights", &Vehicle::UseFrontLights);
    table.ReadOnly("GoingReverse", &Vehicle::GoingReverse);
    table.ReadOnly("UseBooster", &Vehicle::UseBooster);
    table.ReadOnly("CurrentTopSpeed", &Vehicle::CurrentTopSpeed);
    table.ReadOnly("X", &Vehicle::X);
}

// The record is static, so the buggies share one and it cannot vary from vehicle to vehicle.
const VehicleTraits& Buggy::Traits() const {
    static const VehicleTraits traits{.Label = "Jeep", .SteerFloat = "Jeep Steer", .DriveState = "Jeep",
                                      .DriveTrigger = "On Jeep", .ReverseState = "Jeep Reverse Start",
                                      .ReverseTrigger = "On Jeep Reverse"};
    return traits;
}

// Shares the buggy's rider state and animations. Without health it ignores crashes and has no
// vehicle display, and without sounds TurnWheels skips AdjustTorque as well.
const VehicleTraits& Car::Traits() const {
    static const VehicleTraits traits{.Label = "Jeep", .SteerFloat = "Jeep Steer", .DriveState = "Jeep",
                                      .DriveTrigger = "On Jeep", .ReverseState = "Jeep Reverse Start",
                                      .ReverseTrigger = "On Jeep Reverse", .FreeSteerRate = 5,
                                      .HasBooster = false, .CapsAtTopSpeedAtOnce = true, .HasHealth = false,
                                      .HasSounds = false};
    return traits;
}

// Steering in step means that X changes in the physics tick, and only while the front wheel is
// grounded. The reverse limit cuts the motor once the bike backs at 8 units per second or faster.
const VehicleTraits& Bike::Traits() const {
    static const VehicleTraits traits{.Label = "Bike", .SteerFloat = "Bike Steer", .DriveState = "Bike",
                                      .DriveTrigger = "On Bike", .ReverseState = "Bike Reverse Start",
                                      .ReverseTrigger = "On Bike Reverse", .FreeSteerRate = 2,
                                      .SteersInStep = true, .CenterEveryStep = true, .ReverseLimit = -8,
                                      .HasBooster = false, .HasSounds = false, .BikeRoll = true};
    return traits;
}

void Buggy::Register(ClassTable<Buggy>& table) {
    table.Base<Vehicle>();
    table.Method("StateJeepStart", &Buggy::StateJeepStart);
}

void Car::Register(ClassTable<Car>& table) {
    table.Base<Vehicle>();
    table.Method("StateJeepStart", &Car::StateJeepStart);
}

void Bike::Register(ClassTable<Bike>& table) {
    table.Base<Vehicle>();
    table.Method("StateBikeStart", &Bike::StateBikeStart);
}

StateMachine::PlayerState Buggy::DriveState() { return STATE(*this, StateJeep); }
StateMachine::PlayerState Car::DriveState() { return STATE(*this, StateJeep); }
StateMachine::PlayerState Bike::DriveState() { return STATE(*this, StateBike); }

void Vehicle::OnLoaded() {
    const bool isBike = Traits().BikeRoll;
    // Later code indexes Wheels without checking, so a wrong count is refused here. A bike gets no
    // AxleInfos, and TurnWheels handles its two wheels directly.
    if (Wheels.Count() != (isBike ? 2 : 4)) throw DataError(isBike ? "a bike needs two wheels" : "needs four wheels");
    if (isBike) return;
    for (int axle = 0; axle < 2; ++axle) {
        const auto flag = [&](const List<bool>& list) { return list.HasIndex(axle) && list[axle]; };
        // Wheels are listed in left and right pairs, front axle first: axle 1 takes wheels 2 and
        // 3. A flag missing from the data counts as false, and a missing AntiRoll as 0, which
        // turns the roll bar off.
        AxleInfos.push_back({Wheels[2 * axle], Wheels[2 * axle + 1], flag(AxleMotor), flag(AxleSteer), flag(AxleBrake),
                             AntiRoll.HasIndex(axle) ? AntiRoll[axle] : 0});
    }
}

void Vehicle::OnStarted() {
    _Rigidbody->SetCenterOfMass(CenterOfMass);
    // With a torque of 1000 and a TractionControl of 0.3 this starts at 700, and AdjustTorque
    // moves it from there.
    CurrentTorque = MaxMotorTorque - MaxMotorTorque * TractionControl;
    // Counts as the end of a burn, so the booster is not ready for the first 1.5 seconds.
    BoosterTime = Now();
}

// Negative while the vehicle rolls backward; sideways sliding does not count.
float Vehicle::ForwardSpeed() const { return Dot(_Rigidbody->Velocity(), Forward()); }

// Tests the button alone, so the brake lights also shine while X is reversing the vehicle.
bool Vehicle::Braking() const { return IsMounted && Controls().XButton.Holding; }

// Mounting

void Vehicle::OnVolumeStay(Collider& other) {
    const Ref<PlayerBase> player = GetPlayer(other);
    if (!player || !player->Is(PlayerBase::Prefab::umbrek)) return;
    // The press is read in its per-step form here, unlike the per-frame one that Govern uses to
    // dismount.
    if (IsMounted || !Inputs().WentDownForStep(Key::L)) return;
    IsMounted = true;
    if (Traits().HasSounds && Audio) Audio->PlayOneShot(EngineTurnOn);
    if (Traits().HasHealth && player->HUD) player->HUD->OpenVehicleUI(MostHealth);
    TakeOver(*player, DriveState());
}

void Vehicle::SeatDriver() {
    if (!PM) return;
    PlayerBase& player = Rider();
    player.SetState(Traits().Label);
    // The world pose is kept on seating, so the rotation is zeroed just below and Drive zeroes the
    // position.
    Seat(PlayerPoint, {.KeepWorldPose = true, .Hold = Seating::Body::Kinematic, .CapsuleOff = true});
    player.Object().SetLocalRotation(Quaternion::Identity);
}

void Vehicle::Drive() {
    if (!PM) return;
    PlayerBase& player = Rider();
    const VehicleTraits& traits = Traits();
    HoldRider(traits.Label);
    player.Animator->SetFloat(traits.SteerFloat, X);
    if (!GoingReverse) {
        // Clearing the flag lets the reverse animation start again next time. While reversing,
        // exchange returns false only on the first call, so the animation is requested once per
        // spell.
        ReverseRequested = false;
        player.PlayAnimation(traits.DriveState, traits.DriveTrigger);
    } else if (!std::exchange(ReverseRequested, true)) {
        player.PlayAnimation(traits.ReverseState, traits.ReverseTrigger);
    }
    if (player.Object().LocalPosition() != Vector3::Zero) player.Object().SetLocalPosition(Vector3::Zero);
    player.GeneralMeshRotation = player.Rotation();
}

void Vehicle::Dismount() {
    if (!IsMounted) return;
    IsMounted = false;
    // The player and the riding state are read before ReleaseRider, which may change both. Only
    // someone who was still riding is sent into the air state.
    const Ref<PlayerBase> player = PM ? PM->Base : nullptr;
    if (player && Traits().HasHealth && player->HUD) player->HUD->CloseVehicleUI();
    const bool wasRiding = IsRiding();
    ReleaseRider();
    if (player && wasRiding) player->SetMachineState("StateAir");
}

// Crashes

void Vehicle::OnContactEnter(const Contact& contact) {
    if (!Traits().HasHealth || !IsMounted || contact.Points.empty() || Since(DentedAt) < DentRest) return;
    const auto body = contact.OtherObject().GetComponent<RigidBody>();
    // Something without a body, such as a wall, goes on to the damage below, and so does a
    // kinematic one whatever its mass. A loose body of 400 against a vehicle of 1000 costs
    // nothing.
    if (body && !body->IsKinematic() && body->Mass() < LightShare * _Rigidbody->Mass()) return;
    // Only the speed along the normal counts, so scraping fast along a wall stays cheap.
    const float impact = Abs(Dot(contact.RelativeVelocity, contact.Points[0].Normal));
    if (impact <= CrashSpeed) return;
    // Despite its name, MaxHP is the health now left; MostHealth is the ceiling. Reaching 0 here
    // has no effect until FrameTick sees it. The rest period starts only after a strike that cost
    // something.
    MaxHP = Max(MaxHP - (impact - CrashSpeed) * HealthPerUnit, 0.0f);
    DentedAt = Now();
}

// Each frame

float Vehicle::SteerRate() const {
    // At rate 5 the wheel goes from centre to full lock in 0.2 seconds, but with X held at speed
    // it takes a whole second.
    return Controls().XButton.Holding && ForwardSpeed() > DrivingSpeed ? HeldSteerRate : Traits().FreeSteerRate;
}

void Vehicle::Steer(float rate, float dt) {
    const VehicleTraits& traits = Traits();
    // When the input does not count, X drifts back to centre at the same rate instead of keeping
    // its last value.
    bool counts = IsMounted;
    if (traits.SteersInStep) counts = counts && Wheels[0]->IsGrounded();
    X = MoveTowards(X, counts ? Controls().LeftStick.X : 0, rate * dt);
}

void Vehicle::FrameTick() {
    const VehicleTraits& traits = Traits();
    // A hit, a death or another object has taken the rider away.
    if (IsMounted && PM) {
        // Kept before the call below, which may clear PM, so that the display can still be closed.
        const Ref<PlayerBase> rider = PM->Base;
        if (LetGoOfLostRider(traits.Label)) {
            IsMounted = false;
            if (traits.HasHealth && rider && rider->HUD) rider->HUD->CloseVehicleUI();
        }
    }

    if (!traits.SteersInStep) Steer(SteerRate(), DeltaTime());
    if (Handle) {
        const Vector3 angles = EulerAngles(Handle->LocalRotation());
        // The angle is set from X rather than added to, so it cannot drift: X 0.5 with a limit of
        // 30 gives -18.75 degrees.
        Handle->SetLocalRotation(Euler(angles.x, angles.y, -X * MaxSteeringAngle * HandleTurn));
    }
    LightUp();
    if (traits.HasSounds) {
        PlayEngine();
        Screech();
    }
    if (traits.HasHealth) {
        // Clamping comes first, so that the test for exactly 0 further down catches health that
        // has fallen below it.
        MaxHP = Clamp(MaxHP, 0.0f, MostHealth);
        for (const auto& smoke : Smoke) smoke->Emitting = MaxHP < SmokeBelow;
    }

    if (IsMounted) Govern();
    else Park();

    if (traits.HasHealth && MaxHP == 0) {
        // The rider must be released before the vehicle is destroyed, since the rider is seated on
        // it.
        Dismount();
        Instantiate(Ragdoll, Position(), Rotation());
        Destroy(Object());
    }
}

void Vehicle::LightUp() {
    for (const auto& light : FrontLights) Ease(light->Intensity, UseFrontLights ? HeadlightOn : 0, HeadlightEase);
    for (const auto& light : RearLights) Ease(light->Intensity, Braking() ? BrakeLightOn : 0, BrakeLightEase);
    for (const auto& light : EngineLights) Ease(light->Intensity, IsMounted ? EngineLightOn : 0, HeadlightEase);
    if (BrakeGlow) {
        PropertyBlock& lamps = BrakeGlow->Properties();
        const float now = lamps.GetFloat("_EmissionGain");
        lamps.SetFloat("_EmissionGain", Lerp(now, Braking() ? GlowOn : 0, BrakeLightEase * DeltaTime()));
    }
}

void Vehicle::PlayEngine() {
    if (TopSpeed == 0) return; // the pitch is measured against it
    const float speed = ForwardSpeed();
    const float pitch = Abs(2 * speed / TopSpeed);
    const bool forward = IsMounted && !GoingReverse;
    if (IdleEngine) {
        IdleEngine->Pitch = Min(pitch + 0.8f, 1.4f);
        // The two engine sounds cross over with speed: at 4 units per second the idle plays at 0.6
        // and the other at 0.4, and from 10 on only the latter is heard.
        if (forward) IdleEngine->Volume = 1 - Clamp01(speed * 0.1f);
        else Ease(IdleEngine->Volume, 0, SoundEase);
    }
    if (TopSpeedEngine) {
        TopSpeedEngine->Pitch = Min(pitch + 0.5f, 1.4f);
        if (forward) TopSpeedEngine->Volume = Clamp01(speed * 0.1f);
        else Ease(TopSpeedEngine->Volume, 0, SoundEase);
    }
    if (ReverseEngine) {
        ReverseEngine->Pitch = pitch + 0.5f;
        Ease(ReverseEngine->Volume, IsMounted && GoingReverse ? 1 : 0, SoundEase);
    }
}

void Vehicle::Screech() {
    if (!Brake || AxleInfos.Count() < 2) return;
    const AxleInfo& rear = AxleInfos[1];
    float goal = 0;
    if (IsMounted) {
        WheelHit left, right;
        const bool leftDown = rear.LeftWheel->GetGroundHit(left), rightDown = rear.RightWheel->GetGroundHit(right);
        // Screeches when X is held and a rear wheel stands still, or when a grounded rear wheel
        // slips past the limit. The hits are read only for wheels that reported ground.
        if (Controls().XButton.Holding && (rear.LeftWheel->Rpm() == 0 || rear.RightWheel->Rpm() == 0)) goal = 1;
        else if (((leftDown && left.ForwardSlip >= SlipLimit) || (rightDown && right.ForwardSlip >= SlipLimit)) &&
                 CurrentTorque >= 0) {
            goal = 1;
        }
    }
    Ease(Brake->Volume, goal, SoundEase);
}

// The first tap of A opens a window of 0.25 seconds, and a second tap inside it fires the booster.
// The window is counted down after the press is handled, so a tap gets its full length less the
// current frame.
void Vehicle::Arm() {
    const GameInput& input = Controls();
    if (input.AButton.Pressed && !UseBooster && Since(BoosterTime) > BoosterRest) {
        if (ButtonCooler > 0 && ButtonCount == 1) {
            UseBooster = true;
            BoosterTime = Now();
            if (Animator) Animator->SetTrigger("On Booster");
            if (Audio) Audio->PlayOneShot(BoosterSound);
        } else {
            ButtonCooler = DoubleTap;
            ++ButtonCount;
        }
    }
    if (ButtonCooler > 0) ButtonCooler -= DeltaTime();
    else ButtonCount = 0;

    if (UseBooster && Since(BoosterTime) > BoosterBurn) {
        UseBooster = false;
        // BoosterTime marks the start of a burn and then its end, so the rest of 1.5 seconds runs
        // from here.
        BoosterTime = Now();
        if (Animator) Animator->SetTrigger("On Booster Hide");
    }
}

void Vehicle::Govern() {
    const VehicleTraits& traits = Traits();
    const GameInput& input = Controls();
    if (traits.HasBooster) Arm();

    const float speed = ForwardSpeed();
    // The order sets the priority: a running booster beats A, A beats X, and with none of them the
    // vehicle coasts.
    if (UseBooster) {
        MotorTorque = BoosterTorque;
        GoingReverse = false;
    } else if (input.AButton.Holding) {
        MotorTorque = MaxMotorTorque;
        GoingReverse = false;
    } else if (speed < DrivingSpeed && input.XButton.Holding) {
        GoingReverse = true;
        // Past the limit the motor stops pushing, but the vehicle still counts as reversing. With
        // a limit of -8 there is torque at -5 and none at -9.
        MotorTorque = speed > traits.ReverseLimit ? -MaxReverseTorque : 0;
    } else {
        GoingReverse = false;
        MotorTorque = 0;
    }

    // After a boost the cap sinks by 40 miles per hour each second, so from 80 to 60 takes half a
    // second. Dropping it at once would make CapSpeed cut the speed with a jolt.
    if (UseBooster) CurrentTopSpeed = BoostedTopSpeed;
    else if (traits.CapsAtTopSpeedAtOnce) CurrentTopSpeed = TopSpeed;
    else CurrentTopSpeed = MoveTowards(CurrentTopSpeed, TopSpeed, TopSpeedRate * DeltaTime());

    // Below the driving speed X reverses, and a brake there would hold a standing vehicle that shivers forward.
    BrakeTorque = speed > DrivingSpeed && input.XButton.Holding && !UseBooster ? MaxBrakeTorque : 0;
    if (input.YButton.Pressed) UseFrontLights = !UseFrontLights;
    if (traits.HasHealth && PM && PM->Base->HUD) PM->Base->HUD->HealthDisplay = MaxHP;
    if (Inputs().WentDown(Key::K)) Dismount();
}

// Runs each frame without a rider and overwrites what Govern last set, so a vehicle left at full
// throttle stops driving. CurrentTopSpeed is kept, and CapSpeed goes on applying it.
void Vehicle::Park() {
    UseFrontLights = GoingReverse = UseBooster = false;
    MotorTorque = 0;
    BrakeTorque = ParkedBrake;
}

// Each physics step

void Vehicle::PhysicsTick() {
    const VehicleTraits& traits = Traits();
    if (traits.CenterEveryStep) _Rigidbody->SetCenterOfMass(CenterOfMass);
    if (traits.SteersInStep) Steer(SteerRate(), StepLength);
    RightItself();
    ShowParts();
    TurnWheels();
    // Last, so that it sees the velocity as RightItself and KeepYawToSteering have left it.
    CapSpeed();
}

void Vehicle::RightItself() {
    // An up component of 0.3 is a tilt of about 73 degrees. If any one condition lapses, the wait
    // starts over; -1 means that no wait is running.
    const bool isUpset = IsMounted && Up().y < UpsetTilt && Length(_Rigidbody->Velocity()) < UpsetSpeed;
    if (!isUpset) {
        UpsetSince = -1;
        return;
    }
    if (UpsetSince < 0) UpsetSince = Now();
    if (Since(UpsetSince) < UpsetWait) return;
    // A vehicle standing on its nose or tail has no level forward direction, so its up direction,
    // which is then level, gives the heading.
    const Vector3 heading = Helper::MakePlanar(Forward()) != Vector3::Zero ? Helper::MakePlanar(Forward())
                                                                          : Helper::MakePlanar(Up());
    SetPosition(Position() + Vector3::Up * RightingLift);
    SetRotation(LookRotation(heading));
    // Without clearing both velocities it could go on tumbling from its new pose.
    _Rigidbody->SetVelocity(Vector3::Zero);
    _Rigidbody->SetAngularVelocity(Vector3::Zero);
    UpsetSince = -1;
}

void Vehicle::ShowParts() {
    if (Traits().BikeRoll) {
        if (BikeBody) {
            const Vector3 angles = EulerAngles(BikeBody->LocalRotation());
            BikeBody->SetLocalRotation(Euler(angles.x, angles.y, X * BikeLean));
        }
        return;
    }
    // Only the wheel's position is used, so the part does not spin with it. Wheels without a child
    // object are passed over, as in poseTyre.
    const auto follow = [](const Ref<SceneObject>& part, const WheelCollider& wheel) {
        if (!part || wheel.Object().ChildCount() == 0) return;
        Vector3 place;
        Quaternion turn;
        wheel.GetWorldPose(place, turn);
        part->SetPosition(place);
    };
    for (int side = 0; side < Min(2, FrontGuards.Count()); ++side) {
        follow(FrontGuards[side], *Wheels[side]);
        if (!FrontGuards[side]) continue;
        const Vector3 angles = EulerAngles(FrontGuards[side]->LocalRotation());
        FrontGuards[side]->SetLocalRotation(Euler(angles.x, X * MaxSteeringAngle, angles.z));
    }
    for (int axle = 0; axle < 2; ++axle) {
        if (LeftSuspensions.HasIndex(axle)) follow(LeftSuspensions[axle], *Wheels[2 * axle]);
        if (RightSuspensions.HasIndex(axle)) follow(RightSuspensions[axle], *Wheels[2 * axle + 1]);
    }
}

void Vehicle::TurnWheels() {
    const auto poseTyre = [](const WheelCollider& wheel) {
        if (wheel.Object().ChildCount() == 0) return;
        Vector3 place;
        Quaternion turn;
        wheel.GetWorldPose(place, turn);
        wheel.Object().Child(0).SetPose(place, turn);
    };
    const float angle = X * MaxSteeringAngle;
    if (Traits().BikeRoll) {
        WheelCollider &front = *Wheels[0], &rear = *Wheels[1];
        front.SteerAngle = angle;
        KeepYawToSteering(angle, Distance(front.Position(), rear.Position()));
        // A wheel off the ground gets no torque, which would only spin it up. On a bike the rear
        // wheel alone drives and brakes.
        rear.MotorTorque = rear.IsGrounded() ? MotorTorque : 0;
        rear.BrakeTorque = BrakeTorque;
        poseTyre(front);
        poseTyre(rear);
        return;
    }
    for (const AxleInfo& axle : AxleInfos) {
        for (WheelCollider* wheel : {&*axle.LeftWheel, &*axle.RightWheel}) {
            wheel->SteerAngle = axle.Steer ? angle : 0;
            wheel->MotorTorque = axle.Motor && wheel->IsGrounded() ? MotorTorque : 0;
        }
        if (Traits().HasSounds) {
            WheelHit hit;
            axle.RightWheel->GetGroundHit(hit);
            // Runs once per axle, so CurrentTorque can move twice in a step. Only the right
            // wheel's slip is consulted.
            AdjustTorque(hit.ForwardSlip);
        }
        for (WheelCollider* wheel : {&*axle.LeftWheel, &*axle.RightWheel}) {
            wheel->BrakeTorque = axle.Brake ? BrakeTorque : 0;
            poseTyre(*wheel);
        }
        RollBar(axle);
    }
}

/// A bike turns no faster than its front wheel, rolling at that angle, leads it round, and slides little sideways: with
/// its weight held low to keep it upright, the tyres' pull would otherwise swing it round on the spot until it stopped.
void Vehicle::KeepYawToSteering(float angle, float wheelbase) {
    // The rear wheel must be down, and the wheelbase must be positive because it is divided by
    // below.
    if (wheelbase <= 0 || !Wheels[1]->IsGrounded()) return;
    // At 10 units per second, 30 degrees and a wheelbase of 1.5, this allows 10 * 0.577 / 1.5 +
    // 0.3, about 4.15 radians per second.
    const float most = Abs(ForwardSpeed()) * Tan(Abs(angle) * DegreesToRadians) / wheelbase + YawAllowance;
    const Vector3 spin = _Rigidbody->AngularVelocity(), up = Up();
    const float yaw = Dot(spin, up);
    // Takes off only the excess about the bike's up axis and leaves pitch and roll alone: a yaw of
    // 5 against a limit of 4.15 loses 0.85.
    if (Abs(yaw) > most) _Rigidbody->SetAngularVelocity(spin + up * (Sign(yaw) * most - yaw));
    if (!Wheels[0]->IsGrounded()) return;
    const Vector3 velocity = _Rigidbody->Velocity();
    // With both wheels down, a sideways speed of 5 becomes 3 after one step and 1.8 after two.
    _Rigidbody->SetVelocity(velocity - Right() * (Dot(velocity, Right()) * SideSlipTaken));
}

void Vehicle::RollBar(const AxleInfo& axle) {
    if (axle.AntiRoll == 0) return;
    // Gives how far the suspension is extended, from 0 when fully pressed in to 1 when hanging
    // free or off the ground. With a radius of 0.4, a suspension distance of 0.2 and ground 0.5
    // below, it is 0.5. The small minimum keeps a zero distance from dividing.
    const auto travel = [](const WheelCollider& wheel, WheelHit& hit) {
        if (!wheel.GetGroundHit(hit)) return 1.0f;
        const float below = -wheel.Object().InverseTransformPoint(hit.Point).y;
        return (below - wheel.Radius) / Max(wheel.SuspensionDistance, 1e-3f);
    };
    WheelHit left, right;
    const float leftTravel = travel(*axle.LeftWheel, left), rightTravel = travel(*axle.RightWheel, right);
    // The side pressed in more is lifted and the other held down. With travels of 0.25 left and
    // 0.75 right and an AntiRoll of 5000, force is -2500: the left is pushed up by 2500 and the
    // right down by as much. A wheel in the air gets no force.
    const float force = (leftTravel - rightTravel) * axle.AntiRoll;
    if (axle.LeftWheel->IsGrounded()) {
        _Rigidbody->AddForceAtPosition(axle.LeftWheel->Object().Up() * -force, axle.LeftWheel->Position());
    }
    if (axle.RightWheel->IsGrounded()) {
        _Rigidbody->AddForceAtPosition(axle.RightWheel->Object().Up() * force, axle.RightWheel->Position());
    }
}

// With a TractionControl of 0.5 each call moves the torque by 5. It may dip just below 0, after
// which the next call raises it again whatever the slip.
void Vehicle::AdjustTorque(float forwardSlip) {
    if (forwardSlip >= SlipLimit && !GoingReverse && CurrentTorque >= 0) {
        CurrentTorque -= TractionStep * TractionControl;
    } else {
        CurrentTorque = Min(MaxMotorTorque, CurrentTorque + TractionStep * TractionControl);
    }
}

// The whole velocity counts, falling included, and its direction is kept: at 75 miles per hour
// under a cap of 60, each component shrinks to 0.8 of its size.
void Vehicle::CapSpeed() {
    const Vector3 velocity = _Rigidbody->Velocity();
    const float speed = Length(velocity) * MilesPerHour;
    if (CurrentTopSpeed < speed) _Rigidbody->SetVelocity(Normalized(velocity) * (CurrentTopSpeed / MilesPerHour));
}

// The wreck

void ExplodeVehicle::Register(ClassTable<ExplodeVehicle>& table) {
    table.Field("MaxAngularSpeed", &ExplodeVehicle::MaxAngularSpeed);
    table.Field("ExplosionForce", &ExplodeVehicle::ExplosionForce);
    table.Field("ExplosionForceRadius", &ExplodeVehicle::ExplosionForceRadius);
    table.Field("ExplosionFX", &ExplodeVehicle::ExplosionFX);
}

void ExplodeVehicle::OnStarted() {
    // Collected before the loop, so moving pieces to another parent does not disturb the walk
    // through them.
    const List<Ref<RigidBody>> bodies = Object().GetComponentsInChildren<RigidBody>();
    if (ExplosionFX) Instantiate(ExplosionFX, Position(), Rotation());
    const Ref<RigidBody> own = GetComponent<RigidBody>();
    for (const Ref<RigidBody>& body : bodies) {
        body->MaxAngularVelocity = MaxAngularSpeed;
        body->SetUseGravity(true);
        body->Drag = 0.1f;
        Destroy(body->Object(), 10);
        // The wreck's own body stays where the blast is centred. If it has none, no piece matches
        // and each one is thrown.
        if (body == own) continue;
        // Pieces leave the wreck's hierarchy before the push, so that they fly on their own
        // instead of following it.
        body->Object().SetParent(Object().Parent());
        body->AddExplosionForce(ExplosionForce, Position(), ExplosionForceRadius, 0, ForceMode::VelocityChange);
    }
}

} // namespace game
