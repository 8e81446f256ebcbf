/*
 * Turns the player's state into a face index for the animator. FrameTick goes through the cases in
 * order of precedence, and while the player stands still PlayIdleFace matches the face to the idle
 * animation showing on the face layer.
 */
#include "game/player/cosmetics/HeadController.h"

#include "engine/animation/Animator.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr int RestingFace = 0, ActiveFace = 1, TalkingFace = 3, VictoryFace = 4;
constexpr int FaceLayer = 1;

constexpr std::array IdleStates{"Idle_Face1", "Idle_Face2", "Idle_Face3", "Idle_Face4"};

/// The face that goes with each of `IdleStates`.
using IdleFaces = std::array<int, IdleStates.size()>;

// An empty result differs from a row of zeros: with none, PlayIdleFace leaves the index as it was,
// while zeros set the resting face.
std::optional<IdleFaces> IdleFacesOf(PlayerBase::Prefab character) {
    using enum PlayerBase::Prefab;
    switch (character) {
    case varko_new: return Settings::Options().TGSVarko ? IdleFaces{2, 0, 0, 2} : IdleFaces{0, 2, 1, 2};
    case princess:
    case brakkus: return IdleFaces{1, 2, 0, 0};
    case pemmo: return IdleFaces{0, 0, 2, 0};
    case quellis: return IdleFaces{0, 2, 1, 0};
    case umbrek: return IdleFaces{2, 1, 0, 0};
    case torva: return IdleFaces{2, 0, 1, 0};
    case veska:
    case nyra: return IdleFaces{};
    default: return std::nullopt;
    }
}

} // namespace

ENGINE_REGISTER(HeadController);

void HeadController::Register(ClassTable<HeadController>& table) {
    table.Field("PM", &HeadController::PM);
    table.Method("PlayFaceAnim", &HeadController::PlayFaceAnim);
}

void HeadController::OnLoaded() {
    if (!PM) PM = Object().GetComponentInParent<PlayerManager>();
}

void HeadController::PlayFaceAnim(int index) { PM->Base->Animator->SetInteger("Face Index", index); }

void HeadController::FrameTick() {
    const PlayerBase& player = *PM->Base;
    const Name state = player.GetState();
    // Leaves the index alone, or it would overwrite what a cutscene set through PlayFaceAnim.
    if (state == "Cutscene") return;

    const bool isStanding = state == "Ground" && (player.TargetDirection == Vector3::Zero || player.CurSpeed == 0);
    // Comes first, so the super form keeps the active face even when standing, talking or showing
    // a result.
    if (player.IsInSuperForm()) PlayFaceAnim(ActiveFace);
    else if (isStanding) PlayIdleFace(player);
    else if (state == "Result") PlayFaceAnim(VictoryFace);
    else PlayFaceAnim(state == "Talk" ? TalkingFace : ActiveFace);
}

void HeadController::PlayIdleFace(const PlayerBase& player) {
    const auto faces = IdleFacesOf(player.PlayerPrefab);
    if (!faces) return;
    const Name shown = player.Animator->CurrentState(FaceLayer);
    int face = RestingFace;
    for (std::size_t index = 0; index < IdleStates.size(); ++index) {
        // For quellis, Idle_Face2 is at index 1 and gives face 2. A state outside the list keeps
        // RestingFace.
        if (shown == IdleStates[index]) face = (*faces)[index];
    }
    PlayFaceAnim(face);
}

} // namespace game
