#include "engine/animation/Animator.h"
#include "game/objects/swings/ChainJump.h"
#include "game/player/PlayerBase.h"

namespace game {

/// Puts the lead character on the first point of a chain, whose own volume then takes over, and sets scenery moving.
class JumpSplinter : public ObjectBase {
public:
    Vector3 TargetPos; ///< in the world: where the first point leads; zero leaves that to the point
    Ref<ChainJump> ChainJumpParam;
    Ref<SceneObject> FirstJumpPos;
    List<Ref<Animator>> Animations;

    void OnLoaded() override {
        if (ChainJumpParam && TargetPos != Vector3::Zero) ChainJumpParam->LandPosition = TargetPos;
    }

    void OnVolumeEnter(Collider& other) override {
        const auto player = GetLivingPlayer(other);
        if (!player || !player->Is(PlayerBase::Prefab::varko_new) || !FirstJumpPos) return;
        player->SetPosition(FirstJumpPos->Position() + FirstJumpPos->Up() * PlayerBase::StandingHeight);
        for (const Ref<Animator>& scenery : Animations) {
            if (scenery) scenery->SetTrigger("Play Animation");
        }
    }

    static void Register(ClassTable<JumpSplinter>& table) {
        table.Base<ObjectBase>();
        table.Field("TargetPos", &JumpSplinter::TargetPos);
        table.Field("ChainJumpParam", &JumpSplinter::ChainJumpParam);
        table.Field("FirstJumpPos", &JumpSplinter::FirstJumpPos);
        table.Field("Animations", &JumpSplinter::Animations);
    }
};

ENGINE_REGISTER(JumpSplinter);

} // namespace game
