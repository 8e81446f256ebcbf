/*
 * Moves Target along a named curve and shows the listed object that fits the type. OnStarted finds
 * the curve and the object; after that a flag set by AutoStart, a signal or a player's touch lets
 * Advance change Progress, and FrameTick turns Progress into a position. Nothing here clears that
 * flag, so a path once started keeps running.
 */
#include "game/objects/psychic/PhysicsPath.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Contact.h"
#include "engine/render/Renderer.h"
#include "game/core/curves/BezierCurve.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float PlacesTried = 100; ///< along the curve, to find the nearest

} // namespace

ENGINE_REGISTER(PhysicsPath);

void PhysicsPath::Register(ClassTable<PhysicsPath>& table) {
    table.Base<PsiObject>();
    table.Field("ObjectType", &PhysicsPath::ObjectType);
    table.Field("SplineName", &PhysicsPath::SplineName);
    table.Field("Speed", &PhysicsPath::Speed);
    table.Field("Target", &PhysicsPath::Target);
    table.Field("Objects", &PhysicsPath::Objects);
    table.Field("AutoStart", &PhysicsPath::AutoStart);
    table.Field("StartOnCollision", &PhysicsPath::StartOnCollision);
    table.Field("PingPong", &PhysicsPath::PingPong);
    table.Field("StartBack", &PhysicsPath::StartBack);
    table.Field("PlayAnim", &PhysicsPath::PlayAnim);
    table.ReadOnly("StartMovement", &PhysicsPath::StartMovement);
    table.ReadOnly("Progress", &PhysicsPath::Progress);
    table.ReadOnly("EnablePsiEffect", &PhysicsPath::EnablePsiEffect);
    table.ReadOnly("SwitchDir", &PhysicsPath::SwitchDir);
    table.Method("OnEventSignal", &PhysicsPath::OnEventSignal);
    table.Method("PsiEffect", &PhysicsPath::PsiEffect);
}

void PhysicsPath::SetParameters(Name objectType, std::string splineName, float speed) {
    ObjectType = objectType;
    SplineName = std::move(splineName);
    Speed = speed;
}

void PhysicsPath::OnStarted() {
    Curve = BezierCurve::Find(SplineName);
    for (const Ref<SceneObject>& object : Objects) {
        if (object && object->GetName() == ObjectType) Show(*object);
    }
    if (AutoStart) StartMovement = true;
    if (StartBack && Curve) Progress = Curve->FindNearestPointToProgress(Position(), PlacesTried);
}

void PhysicsPath::Show(SceneObject& object) {
    object.SetActive(true);
    // This replaces the list, so the glow goes to the object shown last.
    ActiveObjRenderers = object.GetComponentsInChildren<Renderer>();
    if (const auto clip = object.GetComponent<ClipPlayer>(); clip && PlayAnim) clip->Play();
}

void PhysicsPath::FrameTick() {
    if (!Curve || !Target) return;
    Advance();
    // SmoothStep slows the ride at both ends: a Progress of 0.25 becomes about 0.156. A loop goes
    // without it, or it would seem to halt at the jump back.
    Target->SetPosition(Curve->GetPosition(StartBack ? Progress : SmoothStep(0, 1, Progress), true));
    for (const Ref<Renderer>& renderer : ActiveObjRenderers) {
        // A path that starts by itself or by touch stays dark even after PsiEffect(true).
        if (renderer) OnPsiFX(*renderer, EnablePsiEffect && !AutoStart && !StartOnCollision);
    }
}

void PhysicsPath::Advance() {
    const float length = Curve->Length();
    // Dividing by the length turns units into a share of the curve: 5 units per second on 20 units
    // add 0.25 per second. A curve of no length stays put.
    if (StartMovement && length > 0) Progress += (SwitchDir ? -Speed : Speed) / length * DeltaTime();
    if (Progress > 1) {
        if (PingPong) SwitchDir = true;
        // A one-way ride is put back to 1 in each later frame and so rests at the end.
        Progress = StartBack ? 0 : 1;
    } else if (Progress < 0) {
        SwitchDir = false;
    }
}

void PhysicsPath::OnContactEnter(const Contact& contact) {
    if (StartOnCollision && GetPlayer(contact.OtherObject())) StartMovement = true;
}

} // namespace game
