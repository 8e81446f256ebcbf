#include "game/characters/followers/AmigoSwitch.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/characters/followers/AmigoAI.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

/// The physics step in which a switch last handed control over: two switches touched together, or a switch and a
/// trigger, must not spawn two players.
struct LastSwitch {
    long long Step = -1;
};

long long ThisStep() { return World::Current().Time.StepCount(); }
bool IsThisStep() { return Service<LastSwitch>().Step == ThisStep(); }

} // namespace

ENGINE_REGISTER(AmigoSwitch);

void AmigoSwitch::Register(ClassTable<AmigoSwitch>& table) {
    table.Base<ObjectBase>();
    table.Field("Characters", &AmigoSwitch::Characters);
    table.Field("KeepPreviousAmigo", &AmigoSwitch::KeepPreviousAmigo);
    table.Field("NotVisiblyInteractable", &AmigoSwitch::NotVisiblyInteractable);
    table.Field("PlayerNo", &AmigoSwitch::PlayerNo);
    table.Field("PlayerPrefab", &AmigoSwitch::PlayerPrefab);
    table.Field("ManagerPlayerName", &AmigoSwitch::ManagerPlayerName);
    table.ReadOnly("Switched", &AmigoSwitch::Switched);
    table.Method("SwitchToAmigo", &AmigoSwitch::SwitchToAmigo);
}

std::string AmigoSwitch::CharacterPath() const { return "DefaultPrefabs/Player/" + PlayerPrefab.Text(); }

void AmigoSwitch::OnStarted() {
    // A character that has no template yet cannot take over: its companion stands by and does nothing.
    HasCharacter = static_cast<bool>(Load<Template>(CharacterPath()));
    if (!HasCharacter) LogWarning("{}: there is no {} to switch to", Object().GetName(), CharacterPath());
    if (!NotVisiblyInteractable) {
        for (const auto& model : Characters) {
            if (model && model->GetName() == PlayerPrefab) model->SetActive(true);
        }
    }
    // That character is already being played.
    const auto current = FindComponent<PlayerCamera>();
    if (current && current->PlayerBase && current->PlayerBase->PlayerNo == PlayerNo) Destroy(Object());
}

void AmigoSwitch::FrameTick() {
    if (Switched) return;
    for (const auto& model : Characters) {
        if (!model || !model->IsActive()) continue;
        if (const auto animator = model->GetComponent<Animator>()) animator->SetTrigger("On Ground");
    }
}

void AmigoSwitch::OnVolumeEnter(Collider& other) {
    if (NotVisiblyInteractable || Switched || !HasCharacter) return;
    const auto player = GetPlayer(other);
    if (!player || !MayUse(*player)) return;
    Switched = SwitchToAmigo(player->Object());
}

bool AmigoSwitch::MayUse(const PlayerBase& player) {
    // A character that has only just arrived, and is still talking, may be standing in another switch.
    if (player.IsDead || player.GetState() == "Talk" || IsThisStep()) return false;
    const auto camera = FindComponent<PlayerCamera>();
    return !camera || !camera->PlayerBase || &*camera->PlayerBase == &player;
}

bool AmigoSwitch::SwitchToAmigo(Ref<SceneObject> player) {
    if (IsThisStep()) return false;
    const std::string path = CharacterPath();
    const auto source = Load<Template>(path);
    if (!source) {
        LogError("a companion switch names {}, which has no template", path);
        return false;
    }
    const auto character = Instantiate(source, Position(), Rotation())->GetComponent<PlayerBase>();
    if (!character) {
        LogError("{} holds no character", path);
        return false;
    }
    Service<LastSwitch>().Step = ThisStep();
    character->SetPlayer(PlayerNo, PlayerPrefab);
    character->StartPlayer(true);

    // The followers run after whoever is played.
    const PlayerBase* previous = player ? player->GetComponent<PlayerBase>().Get() : nullptr;
    for (const auto& follower : FindComponents<AmigoAIBase>()) {
        const bool isLed = !follower->FollowTarget || follower->FollowTarget.Get() == previous;
        if (follower->IsEnabled() && isLed) follower->FollowTarget = character;
    }
    Destroy(Object());
    if (!KeepPreviousAmigo && player) Destroy(player);
    return true;
}

} // namespace game
