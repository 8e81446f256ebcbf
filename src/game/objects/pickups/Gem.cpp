/*
 * Shows a gem that bobs and spins until a living player touches it, and removes it at the start if
 * it is not to be had. For varko_new the contact also records the gem in the story data, selects
 * it and explains it in a message box. Collected guards the contact, and GemType picks the looks,
 * the hint text and the recorded index.
 */
#include "game/objects/pickups/Gem.h"

#include "engine/render/Renderer.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/story/StoryProgress.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"
#include "game/ui/hud/Icon.h"

namespace game {
namespace {

constexpr float BobHeight = 0.3f;
constexpr float BobSpeed = 0.2f; ///< units per second
constexpr float BobRate = 2.5f;  ///< per second
constexpr float SpinSpeed = 150; ///< degrees per second
constexpr float HintTime = 8;    ///< seconds

std::string ActionButtonText() { return Icon{Icon::Type::RT}.ButtonText(); }

} // namespace

ENGINE_REGISTER(Gem);

void Gem::Register(ClassTable<Gem>& table) {
    table.Base<ObjectBase>();
    table.Field("GemType", &Gem::GemType);
    table.Field("Renderer", &Gem::Renderer);
    table.Field("Mesh", &Gem::Mesh);
    table.Field("Colors", &Gem::Colors);
    table.Field("FX", &Gem::FX);
    table.Field("GemGetFX", &Gem::GemGetFX);
}

void Gem::OnStarted() {
    if (GetGemBool()) {
        // Set along with Destroy so that a contact before the object is gone gives nothing.
        Collected = true;
        Destroy(Object());
    }
    // GemType's value is the index into both lists, so each needs an entry for every type, in the
    // order of the enum.
    Renderer->Material = Colors[static_cast<int>(GemType)];
    FX[static_cast<int>(GemType)]->SetActive(true);
}

void Gem::FrameTick() {
    // PingPong runs between 0 and 0.3, so the goal swings from -0.15 to 0.15 and takes 1.5 seconds
    // each way. YLerp trails after it, which rounds off the turns.
    YLerp = Lerp(YLerp, PingPong(Now() * BobSpeed, BobHeight) - BobHeight / 2, BobRate * DeltaTime());
    Mesh->SetLocalPosition(Mesh->LocalPosition().WithY(YLerp));
    Mesh->Rotate({0, SpinSpeed * DeltaTime(), 0});
}

void Gem::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (!player || Collected) return;
    Collected = true;
    if (player->Is(PlayerBase::Prefab::varko_new)) {
        SetGemBool(*player->PlayerManager);
        Explain(*player);
    }
    Instantiate(GemGetFX, Position());
    Destroy(Object());
}

bool Gem::GetGemBool() const {
    GameData::StoryData story = GameManager::Instance()->GetStoryData();
    // A rainbow gem counts as obtained while a medal is lacking, which makes OnStarted remove it.
    if (GemType == Type::Rainbow && !StoryProgress::HasEveryMedal(story)) return true;
    return story.ObtainedGems->Contains(GemIndex());
}

void Gem::SetGemBool(const PlayerManager& hub) const {
    GameData::StoryData story = GameManager::Instance()->GetStoryData();
    // Comes before ObtainedGems is dereferenced.
    story.InitializeGems();
    List<int>& gems = *story.ObtainedGems;
    if (!gems.Contains(GemIndex())) gems.push_back(GemIndex());
    // Keeps the list ascending whatever the order of finding: 4 found after 1 and 6 gives 1, 4, 6.
    std::ranges::sort(gems);
    GameManager::Instance()->SetStoryData(story);
    hub.varko->SelectGem(GemIndex());
    hub.varko->HUD->UpdateGemPanel(story);
}

void Gem::Explain(PlayerBase& player) const {
    // The hint text carries a `$` where the button belongs.
    const std::string text = Helper::Replaced(player.HUD->HintText(EnumName(GemType)), "$", ActionButtonText());
    player.HUD->StartMessageBox(player, text, "", HintTime);
}

} // namespace game
