/*
 * Takes over a living player who enters, holds them in place for `Timer` seconds, then releases
 * them and destroys its own object. StateCutsceneStart does the one-time work, and StateCutscene
 * repeats the hold, the faces and the check of the time in each step. `StateEnded` and the two
 * talk flags keep the one-time actions from happening twice.
 */
#include "game/objects/views/CutsceneArea.h"

#include "engine/Physics.h"
#include "game/player/PlayerBase.h"
#include "game/player/cosmetics/HeadController.h"

namespace game {
namespace {

constexpr float SnapReach = 5; ///< from the middle of the body

} // namespace

ENGINE_REGISTER(CutsceneArea);

void CutsceneArea::Register(ClassTable<CutsceneArea>& table) {
    table.Base<Gimmick>();
    table.Field("Timer", &CutsceneArea::Timer);
    table.Field("SetPosition", &CutsceneArea::SetPosition);
    table.Field("SetDirection", &CutsceneArea::SetDirection);
    table.Field("SnapToGround", &CutsceneArea::SnapToGround);
    table.Field("AnimState", &CutsceneArea::AnimState);
    table.Field("AnimTrigger", &CutsceneArea::AnimTrigger);
    table.Field("CallAnimOnce", &CutsceneArea::CallAnimOnce);
    table.Field("DontCallAnim", &CutsceneArea::DontCallAnim);
    table.Field("PlayTalkFace", &CutsceneArea::PlayTalkFace);
    table.Field("TalkPoints", &CutsceneArea::TalkPoints);
    table.Field("FaceIndex", &CutsceneArea::FaceIndex);
    table.ReadOnly("TalkPoint1Done", &CutsceneArea::TalkPoint1Done);
    table.ReadOnly("TalkPoint2Done", &CutsceneArea::TalkPoint2Done);
    table.ReadOnly("StateEnded", &CutsceneArea::StateEnded);
    table.Method("StateCutsceneStart", &CutsceneArea::StateCutsceneStart);
}

void CutsceneArea::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (player && !StateEnded && !IsRiding()) TakeOver(*player, STATE(*this, StateCutscene));
}

void CutsceneArea::StateCutsceneStart() {
    Rider().SetState("Cutscene");
    if (CallAnimOnce && !DontCallAnim) Rider().PlayAnimation(AnimState, AnimTrigger);
    if (SnapToGround && !Rider().IsGrounded()) DropToGround();
    // `Head` stays null unless faces are wanted, and PlayFace then does nothing.
    if (PlayTalkFace) Head = Rider().Object().GetComponentInChildren<HeadController>();
}

void CutsceneArea::StateCutscene() {
    Rider().SetState("Cutscene");
    // The reverse of the test at the start, so the animation is requested either once or in every
    // step; `DontCallAnim` silences both.
    if (!CallAnimOnce && !DontCallAnim) Rider().PlayAnimation(AnimState, AnimTrigger);
    HoldStill();
    PlayFace(TalkPoints.x, FaceIndex.x, TalkPoint1Done);
    PlayFace(TalkPoints.y, FaceIndex.y, TalkPoint2Done);
    // The ray's normal is used only while grounded; in the air the player is aligned with the
    // world's up.
    Rider().AlignUp(Rider().IsGrounded() ? Rider().RaycastHit.Normal : Vector3::Up);
    Rider().SnapMesh();
    if (RideTime() > Timer) HandBack();
}

void CutsceneArea::DropToGround() const {
    RaycastHit ground;
    if (Raycast(Rider().BodyCentre(), -Rider().Up(), ground, SnapReach, DefaultQueryLayers(), TriggerQuery::Ignore)) {
        // The hit lies on the ground, so the player is raised from it by the standing height. If
        // the ray finds nothing within reach, the player stays where they are.
        Rider().SetPosition(ground.Point + Rider().Up() * PlayerBase::StandingHeight);
    }
}

void CutsceneArea::HoldStill() const {
    Rider().LockControls = true;
    Rider().CurSpeed = 0;
    Rider().SetVelocity(Vector3::Zero);
    if (SetPosition) Rider().SetPosition(Position() + Up() * PlayerBase::StandingHeight);
    if (SetDirection) Rider().Object().SetForward(Forward());
}

void CutsceneArea::PlayFace(float time, float index, bool& done) const {
    // The exchange comes last so that `done` is set only once the time has passed. With a time of
    // 2, the first step beyond 2 seconds plays the face and later steps skip it.
    if (Head && RideTime() > time && !std::exchange(done, true)) Head->PlayFaceAnim(static_cast<int>(index));
}

void CutsceneArea::HandBack() {
    // Marks the end first, so a further step cannot release the player again and OnVolumeEnter
    // cannot start anew.
    if (std::exchange(StateEnded, true)) return;
    Rider().PositionToPoint();
    Rider().SetMachineState(Rider().IsGrounded() ? "StateGround" : "StateAir");
    // Destroyed last, after the rider has been given a state to continue in.
    Destroy(Object());
}

} // namespace game
