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
    table.Base<ObjectBase>();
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
    table.Method("StateCutsceneStart", &CutsceneArea::StateCutsceneStart);
}

void CutsceneArea::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (!player || StateEnded) return;
    const auto cutscene = STATE(*this, StateCutscene);
    if (player->StateMachine->Current() == cutscene) return;
    Player = player;
    player->StateMachine->ChangeState(Object(), cutscene);
}

void CutsceneArea::StateCutsceneStart() {
    Player->SetState("Cutscene");
    StartTime = Now();
    if (CallAnimOnce && !DontCallAnim) Player->PlayAnimation(AnimState, AnimTrigger);
    if (SnapToGround && !Player->IsGrounded()) DropToGround();
    if (PlayTalkFace) Head = Player->Object().GetComponentInChildren<HeadController>();
}

void CutsceneArea::StateCutscene() {
    Player->SetState("Cutscene");
    if (!CallAnimOnce && !DontCallAnim) Player->PlayAnimation(AnimState, AnimTrigger);
    HoldStill();
    PlayFace(TalkPoints.x, FaceIndex.x, TalkPoint1Done);
    PlayFace(TalkPoints.y, FaceIndex.y, TalkPoint2Done);
    Player->AlignUp(Player->IsGrounded() ? Player->RaycastHit.Normal : Vector3::Up);
    Player->SnapMesh();
    if (Now() - StartTime > Timer) HandBack();
}

void CutsceneArea::DropToGround() const {
    RaycastHit ground;
    if (Raycast(Player->BodyCentre(), -Player->Up(), ground, SnapReach, DefaultQueryLayers(), TriggerQuery::Ignore)) {
        Player->SetPosition(ground.Point + Player->Up() * PlayerBase::StandingHeight);
    }
}

void CutsceneArea::HoldStill() const {
    Player->LockControls = true;
    Player->CurSpeed = 0;
    Player->_Rigidbody->SetVelocity(Vector3::Zero);
    if (SetPosition) Player->SetPosition(Position() + Up() * PlayerBase::StandingHeight);
    if (SetDirection) Player->Object().SetForward(Forward());
}

void CutsceneArea::PlayFace(float time, float index, bool& done) const {
    if (Head && Now() - StartTime > time && !std::exchange(done, true)) Head->PlayFaceAnim(static_cast<int>(index));
}

void CutsceneArea::HandBack() {
    if (std::exchange(StateEnded, true)) return;
    Player->PositionToPoint();
    Player->SetMachineState(Player->IsGrounded() ? "StateGround" : "StateAir");
    Destroy(Object());
}

} // namespace game
