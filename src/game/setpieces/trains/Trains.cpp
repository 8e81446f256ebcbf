/*
 * Moves trains along Bezier curves by advancing a progress fraction toward 1, separately for the
 * locomotive and for each car. At its start a locomotive finds its track, then spawns cars a
 * fraction behind itself and hands them its curve and speed. From then on each car moves itself,
 * so the gaps hold only while car and locomotive use the same speed. Go and StopAll set
 * StartProgress for the whole train, and the ticks act on it. Cars are placed and turned by the
 * same static helpers as locomotives.
 */
#include "game/setpieces/trains/Trains.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/helpers/ExtensionMethods.h"
#include "game/core/helpers/Helper.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

constexpr float BlinkRate = 15;     ///< blinks per second, near enough
constexpr float BlinkSeconds = 1;   ///< before a dropped bomb car blows up
constexpr int EventCameraMode = 3;  ///< a fixed place that looks at a point
constexpr float FreightFollow = 0.9f; ///< of `CargoOffset`, between freight or bomb cars after the first

// Turns units per second into the fraction of the curve covered this frame: speed 20 on a curve
// 400 long gives 0.05 per second. The length must be positive, so callers test it first.
float Advance(const BezierCurve& curve, float speed) { return speed / curve.Length() * DeltaTime(); }

} // namespace

ENGINE_REGISTER(Cargo);
ENGINE_REGISTER(Locomotive);
ENGINE_REGISTER(Train);
ENGINE_REGISTER(Freight);
ENGINE_REGISTER(Gorvtrain);

void Cargo::Register(ClassTable<Cargo>& table) {
    table.Field("TrainRunSource", &Cargo::TrainRunSource);
    table.Field("Wheels", &Cargo::Wheels);
    table.Field("IsFreightCargo", &Cargo::IsFreightCargo);
    table.Field("ObjectToSpawn", &Cargo::ObjectToSpawn);
    table.Field("Points", &Cargo::Points);
    table.Field("CargoID", &Cargo::CargoID);
    table.Field("IsGorvtrainBomb", &Cargo::IsGorvtrainBomb);
    table.Field("ExplosionFX", &Cargo::ExplosionFX);
    table.Field("FireHazard", &Cargo::FireHazard);
    table.Field("SplinterFX", &Cargo::SplinterFX);
    table.Field("SplinterObjs", &Cargo::SplinterObjs);
    table.Field("BrokenObj", &Cargo::BrokenObj);
    table.Field("Renderer", &Cargo::Renderer);
    table.ReadOnly("Progress", &Cargo::Progress);
    table.ReadOnly("StartProgress", &Cargo::StartProgress);
    table.Method("CutBomb", &Cargo::CutBomb);
}

// Curve, Progress and CargoID must have been filled in by the locomotive before this runs: with an
// empty CargoID, Load fills no slot.
void Cargo::OnStarted() {
    if (Curve) Locomotive::Follow(*this, *Curve, Progress, {}, false, false);
    // Follow turns only part of the way in one call, so the car is squared to the track outright.
    if (Curve) SetRotation(LookRotation(Curve->GetTangent(Progress)));
    if (IsFreightCargo) Load();
    Locomotive::StartRunSound(TrainRunSource);
}

/// Slots beyond `Points` stay empty.
void Cargo::Load() {
    if (ObjectToSpawn.empty()) return;
    // Character and slot share an index: with three points, "101" loads the first and the third.
    // Characters past the last point are ignored.
    for (int slot = 0; slot < int(CargoID.size()) && slot < Points.Count(); ++slot) {
        const Ref<SceneObject> point = Points[slot];
        if (CargoID[slot] != '1' || !point) continue;
        Instantiate(Helper::PickRandom(ObjectToSpawn), point->Position(), point->Rotation(), point);
    }
}

void Cargo::LateFrameTick() {
    if (!Curve || Curve->Length() <= 0) return;
    if (IsPassengerCar()) {
        // Train::FrameTick eases its speed in the same way and from the same starting value, which
        // keeps the gap steady. At 60 frames per second a twelfth of the difference closes each
        // frame: from 0 toward 30, the first gives 2.5.
        SplineSpeed = Lerp(SplineSpeed, StartProgress ? Speed : 0, Locomotive::EaseRate * DeltaTime());
        Progress += Advance(*Curve, SplineSpeed);
    } else if (StartProgress) {
        Progress += Advance(*Curve, Speed);
    }
    bool wrapped = false;
    if (Progress >= 1) {
        // Going round sets Progress to exactly 0, whatever the overshoot. Without Loop a bomb car
        // halts at the end and stays, while other cars are destroyed and skip the rest of the
        // tick.
        if (Loop) Progress = 0, wrapped = true;
        else if (IsGorvtrainBomb) StartProgress = false;
        else return Destroy(Object());
    }
    if (!IsGorvtrainBomb || StartProgress) Locomotive::TurnWheels(Wheels, Speed * WheelTurn * DeltaTime());
    // On a wrap the car is set down at once, since gliding would sweep a kinematic body from the
    // track's end back to its start.
    Locomotive::Follow(*this, *Curve, Progress, TrainRunSource, StartProgress, !wrapped);
}

void Cargo::CutBomb() {
    // A second call during the blinking does nothing. StartProgress is left alone, so a moving car
    // goes on following the track until it blows up.
    if (!IsGorvtrainBomb || Dropped) return;
    Dropped = true;
    StartRoutine(BombExplode());
}

Routine Cargo::BombExplode() {
    const float start = Now();
    float blink = 0;
    while (Since(start) <= BlinkSeconds) {
        // With steps of 1/60 second, blink runs through about 0.25, 0.5, 0.75 and 0, so the car is
        // hidden for one step in four.
        blink += BlinkRate * DeltaTime();
        if (blink >= 1) blink = 0;
        if (Renderer) Renderer->SetEnabled(blink <= 0.5f);
        co_await NextStep();
    }
    // The fire is spawned with or without a broken model. The model is told of the car's object
    // and position, so this must precede the Destroy below.
    if (BrokenObj) {
        const auto broken = Instantiate(BrokenObj, Position(), Rotation());
        if (FireHazard) Instantiate(FireHazard, Position(), Rotation());
        if (broken) {
            ExtensionMethods::SetBrokenColFix(*broken, Object());
            broken->Send("OnCreate", HitInfo{Object(), Position(), 1}, Receiver::Required);
        }
    } else if (FireHazard) {
        Instantiate(FireHazard, Position(), Rotation());
    }
    if (!SplinterObjs.empty()) {
        for (int made = 0; made < Random().Range(8, 12); ++made) Splinter();
    }
    if (ExplosionFX) Instantiate(ExplosionFX, Position() + Up() * SplinterHeight);
    Destroy(Object());
}

void Cargo::Splinter() {
    const auto splinter =
        Instantiate(Helper::PickRandom(SplinterObjs), Position() + Up() * SplinterHeight, LookRotation(-Forward()));
    if (!splinter) return;
    IgnoreCollisions(*splinter, Object());
    // Scatters the pieces by up to 7.5 degrees about x and 5 about y. It comes before the push,
    // which follows the piece's own forward direction.
    splinter->Rotate({Random().Range(-7.5f, 7.5f), Random().Range(-5.0f, 5.0f), 0});
    if (const auto body = splinter->GetComponent<RigidBody>()) {
        // A velocity change ignores mass, so light and heavy pieces leave equally fast.
        body->AddForce(splinter->Forward() * SplinterSpeed, ForceMode::VelocityChange);
    }
    if (SplinterFX) Instantiate(SplinterFX, splinter->Position(), Rotation(), splinter);
}

void Locomotive::Register(ClassTable<Locomotive>& table) {
    table.Base<ObjectBase>();
    table.Field("Path", &Locomotive::Path);
    table.Field("Speed", &Locomotive::Speed);
    table.Field("InitialProgress", &Locomotive::InitialProgress);
    table.Field("Num", &Locomotive::Num);
    table.Field("Loop", &Locomotive::Loop);
    table.Field("CargoObj", &Locomotive::CargoObj);
    table.Field("Wheels", &Locomotive::Wheels);
    table.Field("HornSource", &Locomotive::HornSource);
    table.Field("TrainRunSource", &Locomotive::TrainRunSource);
    table.Field("CargoOffset", &Locomotive::CargoOffset);
    table.ReadOnly("Progress", &Locomotive::Progress);
    table.ReadOnly("StartProgress", &Locomotive::StartProgress);
    table.Method("Go", &Locomotive::Go);
    table.Method("Horn", &Locomotive::Horn);
}

// Random starting points keep a locomotive and its cars from sounding in unison. Max keeps the
// range's upper bound from falling below its lower one.
void Locomotive::StartRunSound(const Ref<AudioSource>& source) {
    if (!source || !source->Clip()) return;
    source->Play();
    source->SetTime(Random().Range(0.1f, Max(source->Clip()->Length(), 0.1f)));
}

void Locomotive::Follow(Component& body, const BezierCurve& curve, float progress, const Ref<AudioSource>& sound,
                        bool running, bool glide) {
    const Vector3 place = curve.GetPosition(progress);
    const Vector3 tangent = curve.GetTangent(progress);
    // A zero tangent gives no direction to face, so the present rotation is kept. Otherwise a
    // sixth of the remaining turn is made per frame at 60 frames per second.
    const Quaternion turn =
        tangent != Vector3::Zero ? Slerp(body.Rotation(), LookRotation(tangent), TurnRate * DeltaTime()) : body.Rotation();
    const auto rigid = body.GetComponent<RigidBody>();
    if (glide && rigid && rigid->IsKinematic()) {
        rigid->MovePosition(place);
        rigid->MoveRotation(turn);
    } else {
        body.SetPosition(place);
        body.SetRotation(turn);
    }
    if (sound) sound->Volume = Lerp(sound->Volume, running ? Cargo::RunVolume : 0, EaseRate * DeltaTime());
}

// The angle is added to the wheel's present turn: speed 20 gives 20 * 75 / 60 = 25 degrees in a
// frame of 1/60 second.
void Locomotive::TurnWheels(const List<Ref<SceneObject>>& wheels, float degrees) {
    for (const Ref<SceneObject>& wheel : wheels) {
        if (wheel) wheel->Rotate({degrees, 0, 0});
    }
}

// The length test guards the division in Advance.
bool Locomotive::HasTrack() const { return Curve && Curve->Length() > 0; }

void Locomotive::FindTrack() {
    const auto holder = FindObject(Path);
    if (holder) Curve = holder->GetComponent<BezierCurve>();
}

// The car appears at the locomotive's place, and its own OnStarted moves it onto the track.
// FindTrack must have run, as the curve is passed on here. The result is empty if the template is
// missing or holds no Cargo, so callers must test it.
Ref<Cargo> Locomotive::SpawnCar(float progress) {
    if (!CargoObj) return {};
    const auto made = Instantiate(CargoObj, Position(), Rotation());
    const auto car = made ? made->GetComponent<Cargo>() : Ref<Cargo>{};
    if (!car) return {};
    car->Curve = Curve;
    car->Speed = Speed;
    car->Progress = progress;
    JointedCargos.push_back(car);
    return car;
}

void Locomotive::Go() {
    StartProgress = true;
    for (const Ref<Cargo>& car : JointedCargos) {
        if (car) car->StartProgress = true;
    }
}

// Train and its passenger cars then ease down to a halt, while freight and bomb cars stop dead at
// their next tick.
void Locomotive::StopAll() {
    StartProgress = false;
    for (const Ref<Cargo>& car : JointedCargos) {
        if (car) car->StartProgress = false;
    }
}

void Locomotive::Horn() {
    if (HornSource) HornSource->Play();
}

void Train::Register(ClassTable<Train>& table) {
    table.Base<Locomotive>();
    table.Field("camera", &Train::camera);
    table.Field("Renderers", &Train::Renderers);
    table.Field("FrontCoverBrk", &Train::FrontCoverBrk);
    table.Field("FrontCoverBrkPoint", &Train::FrontCoverBrkPoint);
    table.Field("WindowsBrk", &Train::WindowsBrk);
    table.Field("PartBPoints", &Train::PartBPoints);
    table.Field("PartCPoints", &Train::PartCPoints);
    table.Field("StopSource", &Train::StopSource);
    table.ReadOnly("SplineSpeed", &Train::SplineSpeed);
    table.ReadOnly("Bombed", &Train::Bombed);
    table.Method("Stop", &Train::Stop);
    table.Method("Camera", &Train::Camera);
    table.Method("Bomb", &Train::Bomb);
}

void Train::OnStarted() {
    FindTrack();
    Progress = InitialProgress;
    if (Curve) SetRotation(LookRotation(Curve->GetTangent(Progress)));
    // Num counts the locomotive, so Num 4 makes three cars: from 0.5 with an offset of 0.04, they
    // stand at 0.46, 0.42 and 0.38.
    for (int i = 1; i < Num; ++i) {
        if (const auto car = SpawnCar(Progress - i * CargoOffset)) {
            car->SplineSpeed = SplineSpeed;
            car->Loop = Loop;
        }
    }
    StartRunSound(TrainRunSource);
    if (Curve) Follow(*this, *Curve, Progress, {}, false, false);
}

void Train::FrameTick() {
    if (!HasTrack()) return;
    // After Stop the speed fades at rate 5 rather than dropping, so a train at 30 still rolls
    // about 6 units.
    SplineSpeed = Lerp(SplineSpeed, StartProgress ? Speed : 0, EaseRate * DeltaTime());
    Progress += Advance(*Curve, SplineSpeed);
    const bool wrapped = Progress >= 1;
    if (wrapped) {
        if (!Loop) return Destroy(Object());
        Progress = 0;
    }
    TurnWheels(Wheels, SplineSpeed * Cargo::WheelTurn * DeltaTime());
    Follow(*this, *Curve, Progress, TrainRunSource, StartProgress, !wrapped);
}

void Train::Stop() {
    StopAll();
    if (StopSource) StopSource->Play();
}

void Train::Camera() {
    const auto player = FindComponent<PlayerBase>();
    if (!player) return;
    EventCamera = std::make_shared<CameraParameters>(EventCameraMode, camera, Position());
    player->SetCameraParams(EventCamera);
}

/// The player's restart runs on the player, so that it outlives a train that reaches the end of its track.
void Train::Bomb() {
    // Without this, a second call would start the player's restart again and spawn the debris
    // twice.
    if (Bombed) return;
    Bombed = true;
    const auto player = FindComponent<PlayerBase>();
    if (player) {
        if (player->StageManager) player->StageManager->StageState = StageManager::State::Event;
        player->StartRoutine(player->RestartStage());
    }
    Camera();
    if (Renderers.Count() > 0 && Renderers[0]) Renderers[0]->SetActive(false);
    if (Renderers.Count() > 1 && Renderers[1]) Renderers[1]->SetActive(true);
    if (FrontCoverBrk && FrontCoverBrkPoint) {
        Instantiate(FrontCoverBrk, FrontCoverBrkPoint->Position(), FrontCoverBrkPoint->Rotation());
    }
    const auto scatter = [](const Asset<Template>& piece, const List<Ref<SceneObject>>& points) {
        for (const Ref<SceneObject>& point : points) {
            if (point && piece) Instantiate(piece, point->Position(), point->Rotation());
        }
    };
    if (WindowsBrk.Count() > 0) scatter(WindowsBrk[0], PartBPoints);
    if (WindowsBrk.Count() > 1) scatter(WindowsBrk[1], PartCPoints);
}

void Freight::Register(ClassTable<Freight>& table) {
    table.Base<Locomotive>();
    table.Field("StartHalfway", &Freight::StartHalfway);
    table.Field("On1", &Freight::On1);
    table.Field("On2", &Freight::On2);
    table.Field("On3", &Freight::On3);
    table.Field("On4", &Freight::On4);
    table.Field("On5", &Freight::On5);
    table.Field("On6", &Freight::On6);
    table.Field("On7", &Freight::On7);
    table.Field("On8", &Freight::On8);
    table.Field("On9", &Freight::On9);
    table.Field("On10", &Freight::On10);
    table.Method("Stop", &Freight::Stop);
}

void Freight::OnStarted() {
    FindTrack();
    // A value of 1 overrides both the placement and InitialProgress. Otherwise InitialProgress
    // shifts the train from the curve point nearest to where it was placed.
    if (StartHalfway == 1) Progress = 0.5f;
    else if (Curve) Progress = Curve->FindNearestPointToProgress(Position(), 100) + InitialProgress;
    if (Curve) SetRotation(LookRotation(Curve->GetTangent(Progress)));
    // Car 1 takes On2, as On1 belongs to the locomotive. Nine strings serve nine cars; from the
    // tenth on, a car keeps its template's CargoID.
    const std::string* ids[] = {&On2, &On3, &On4, &On5, &On6, &On7, &On8, &On9, &On10};
    float behind = 0;
    for (int i = 1; i < Num; ++i) {
        // The first gap is full and later ones are nine tenths of it: an offset of 0.1 puts cars
        // 0.1, 0.19 and 0.28 behind.
        behind = i == 1 ? CargoOffset : behind + FreightFollow * CargoOffset;
        const auto car = SpawnCar(Progress - behind);
        if (car && i - 1 < int(std::size(ids))) car->CargoID = *ids[i - 1];
    }
    StartRunSound(TrainRunSource);
    if (Curve) Follow(*this, *Curve, Progress, {}, false, false);
}

void Freight::FrameTick() {
    if (!HasTrack()) return;
    if (StartProgress) Progress += Advance(*Curve, Speed);
    const bool wrapped = Progress >= 1;
    if (wrapped) {
        if (!Loop) return Destroy(Object());
        Progress = 0;
    }
    TurnWheels(Wheels, Speed * Cargo::WheelTurn * DeltaTime());
    Follow(*this, *Curve, Progress, TrainRunSource, StartProgress, !wrapped);
}

void Freight::Stop() { StopAll(); }

void Gorvtrain::Register(ClassTable<Gorvtrain>& table) {
    table.Base<Locomotive>();
    table.Field("FinalSpeed", &Gorvtrain::FinalSpeed);
    table.ReadOnly("PlayerRadius", &Gorvtrain::PlayerRadius);
    table.Method("Cut", &Gorvtrain::Cut);
}

void Gorvtrain::OnStarted() {
    FindTrack();
    Progress = InitialProgress;
    if (Curve) SetRotation(LookRotation(Curve->GetTangent(Progress)));
    float behind = 0;
    for (int i = 1; i < Num; ++i) {
        behind = i == 1 ? CargoOffset : behind + FreightFollow * CargoOffset;
        if (const auto car = SpawnCar(Progress - behind)) car->Loop = Loop;
    }
    StartRunSound(TrainRunSource);
    // The distance is measured from the locomotive, so a longer train needs a larger one: Num 5
    // gives 4 * 37.5 = 150.
    PlayerRadius = (Num - 1) * RadiusPerCar;
    if (Curve) Follow(*this, *Curve, Progress, {}, false, false);
}

void Gorvtrain::Cut() {
    if (JointedCargos.empty()) return;
    // A car stays listed while it blinks, so a further call in that time reaches the same car and
    // does nothing. The next car can be cut once FrameTick has removed this one.
    if (const Ref<Cargo>& last = JointedCargos.back()) last->CutBomb();
}

void Gorvtrain::FrameTick() {
    const int before = JointedCargos.Count();
    // Destroyed cars must go first, because the loop below uses each entry without a test. Each
    // loss takes 27.3 off the radius, so 150 becomes 122.7 after one bomb.
    std::erase_if(JointedCargos, [](const Ref<Cargo>& car) { return !car; });
    PlayerRadius -= (before - JointedCargos.Count()) * RadiusLostPerCar;
    if (!Player) Player = FindWithTag("Player");
    const bool near = Player && Distance(Player->Position(), Position()) <= PlayerRadius;
    FinalSpeed = Lerp(FinalSpeed, near ? EscapeSpeed : Speed, SpeedRate * DeltaTime());
    if (!HasTrack()) return;

    const float turn = FinalSpeed * Cargo::WheelTurn * DeltaTime();
    if (StartProgress) {
        Progress += Advance(*Curve, FinalSpeed);
        // Cars move by their own Speed, so the changing speed is passed on each frame to hold the
        // gaps.
        for (const Ref<Cargo>& car : JointedCargos) car->Speed = FinalSpeed;
        TurnWheels(Wheels, turn);
    }
    // Read before Progress is reset below. Without Loop the whole train stops when the locomotive
    // reaches the end, and Progress stays at 1 or more, so a later Go is undone on the next tick.
    const bool wrapped = Progress >= 1 && Loop;
    if (Progress >= 1) {
        if (Loop) Progress = 0;
        else StopAll();
    }
    if (StartProgress) TurnWheels(Wheels, turn);
    Follow(*this, *Curve, Progress, TrainRunSource, StartProgress, !wrapped);
}

} // namespace game
