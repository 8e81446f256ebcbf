/*
 * Runs timed and moving city scenery, each piece from its own frame tick. The two buildings wait
 * for an event signal, store its time and compare the elapsed time with Time, using one-way flags
 * so that each stage happens once. The billboard advances a share of its spline each frame, and
 * the conveyor moves a fixed set of copies that it made at the start.
 */
#include "game/setpieces/city/Scenery.h"

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/curves/BezierCurve.h"

namespace game {

ENGINE_REGISTER(BldgExplode);
ENGINE_REGISTER(GlassBuild);
ENGINE_REGISTER(FlyBillboard);
ENGINE_REGISTER(ScrollBuild);

void BldgExplode::Register(ClassTable<BldgExplode>& table) {
    table.Field("Time", &BldgExplode::Time);
    table.Field("Prefab", &BldgExplode::Prefab);
    table.ReadOnly("IsTriggered", &BldgExplode::IsTriggered);
    table.ReadOnly("Explode", &BldgExplode::Explode);
    table.Method("OnEventSignal", &BldgExplode::OnEventSignal);
}

/// A later cue does not put the blast off.
void BldgExplode::OnEventSignal() {
    if (std::exchange(IsTriggered, true)) return;
    StartTime = Now();
}

void BldgExplode::FrameTick() {
    if (!IsTriggered || Explode || Since(StartTime) <= Time) return;
    // Latched before the template is spawned, so the blast comes once and the later ticks return
    // early.
    Explode = true;
    if (Prefab) Instantiate(Prefab, Position(), Rotation());
}

void GlassBuild::Register(ClassTable<GlassBuild>& table) {
    table.Field("Time", &GlassBuild::Time);
    table.Field("ModelObj", &GlassBuild::ModelObj);
    table.Field("HurtCollider", &GlassBuild::HurtCollider);
    table.Field("Light", &GlassBuild::Light);
    table.Field("FX", &GlassBuild::FX);
    table.ReadOnly("IsTriggered", &GlassBuild::IsTriggered);
    table.ReadOnly("Explode", &GlassBuild::Explode);
    table.ReadOnly("Fire", &GlassBuild::Fire);
    table.Method("OnEventSignal", &GlassBuild::OnEventSignal);
}

// Puts the tower in its state before the burst, whatever the scene had switched on.
void GlassBuild::OnStarted() {
    if (ModelObj) ModelObj->SetActive(false);
    if (HurtCollider) HurtCollider->SetEnabled(false);
    for (const Ref<ParticleSystem>& flames : FX) {
        if (flames) flames->Emitting = false;
    }
}

void GlassBuild::OnEventSignal() {
    // A repeated cue must not restart the clock, or the burst and the fire would be delayed.
    if (std::exchange(IsTriggered, true)) return;
    StartTime = Now();
}

void GlassBuild::FrameTick() {
    if (!IsTriggered) return;
    if (!Explode && Since(StartTime) > Time) {
        Explode = true;
        if (ModelObj) ModelObj->SetActive(true);
    }
    // With a Time of 2 the burst comes after 2 seconds and the fire after 4. The stages are tested
    // separately, so one long frame can pass both.
    if (!Fire && Since(StartTime) > 2 * Time) {
        Fire = true;
        if (HurtCollider) HurtCollider->SetEnabled(true);
        for (const Ref<ParticleSystem>& flames : FX) {
            if (flames) flames->Emitting = true;
        }
    }
    // The absolute cosine runs between 0 and 1, so the intensity swings between 2 and 4, reaching
    // its peak about every 0.21 seconds. Before the fire the light is left as it is.
    if (Fire && Light) Light->Intensity = Lerp(FlickerLight.x, FlickerLight.y, std::abs(std::cos(FlickerRate * Now())));
}

void FlyBillboard::Register(ClassTable<FlyBillboard>& table) {
    table.Field("Speed", &FlyBillboard::Speed);
    table.Field("Spline", &FlyBillboard::Spline);
    table.ReadOnly("Progress", &FlyBillboard::Progress);
    table.Method("OnActorCreate", &FlyBillboard::OnActorCreate);
}

// Has to run before OnStarted, which looks the spline up by this name once; a later change of name
// has no effect.
void FlyBillboard::OnActorCreate(const FlyBillboardParams& params) {
    Speed = params.PathSpd;
    Spline = params.Path;
}

void FlyBillboard::OnStarted() {
    if (const auto holder = FindObject(Spline)) Curve = holder->GetComponent<BezierCurve>();
}

/// Without its spline, or along one of no length, it stays where it was made.
void FlyBillboard::FrameTick() {
    if (!Curve || Curve->Length() <= 0) return;
    // Dividing by the length turns units into a share of the path: at 50 units per second on a
    // spline of 200, Progress grows by 0.25 a second and the flight takes four.
    Progress += Speed / Curve->Length() * DeltaTime();
    if (Progress > 1) Destroy(Object());
    SetPosition(Curve->GetPosition(Progress));

    const Vector3 at = Position();
    const float p1 = PerlinNoise(at.x * TumbleScale, at.z * TumbleScale);
    const float p2 = PerlinNoise(at.z * TumbleScale, at.y * TumbleScale);
    const float p3 = p2;
    // Noise of 0.5 gives no turn, 0 gives -25 degrees and 1 gives 25. The turns are applied on top
    // of the current rotation, so they add up along the flight.
    SetRotation(Rotation() * (AngleAxis((2 * p1 - 1) * TumbleDegrees, -Right()) *
                              AngleAxis((2 * p2 - 1) * TumbleDegrees, Up()) *
                              AngleAxis((2 * p3 - 1) * TumbleDegrees, Forward())));
}

void ScrollBuild::Register(ClassTable<ScrollBuild>& table) {
    table.Field("Building", &ScrollBuild::Building);
    table.Field("StartPos", &ScrollBuild::StartPos);
    table.Field("EndPos", &ScrollBuild::EndPos);
    table.Field("Speed", &ScrollBuild::Speed);
    table.Field("Rate", &ScrollBuild::Rate);
    table.ReadOnly("Buildings", &ScrollBuild::Buildings);
}

void ScrollBuild::OnStarted() {
    if (!Building) return;
    // With a Rate of 0 the loop does not run, so the division below never sees zero.
    for (int i = 0; i < Rate; ++i) {
        const auto copy = Instantiate(Building, Position(), Rotation());
        if (!copy) continue;
        // Four copies start at 0, 0.25, 0.5 and 0.75 of the way. None starts at the end, where it
        // would soon jump back on top of the first one's place.
        copy->SetPosition(Lerp(StartPos, EndPos, float(i) / float(Rate)));
        copy->SetLocalScale(Random().Value() > MirrorAbove ? Vector3{1, 1, -1} : Vector3::One);
        Buildings.push_back(copy);
    }
}

/// Each copy lands on the end exactly, and starts over from the next frame.
void ScrollBuild::FrameTick() {
    for (const Ref<SceneObject>& copy : Buildings) {
        if (!copy) continue;
        // All copies move at the same speed, which keeps their spacing as they slide.
        if (copy->Position() != EndPos) copy->SetPosition(MoveTowards(copy->Position(), EndPos, Speed * DeltaTime()));
        else copy->SetPosition(StartPos);
    }
}

} // namespace game
