/*
 * Removes the medal at the start if its story flag is set, and otherwise sets that flag when a
 * player enters the volume. SaveDataID links the two steps, so medals that share an ID also vanish
 * together on the next start.
 */
#include "engine/physics/Collider.h"
#include "game/core/flow/GameManager.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A hidden medal. Once taken it stays away for the rest of the run.
class MedalOfRoyal_Quellis : public ObjectBase {
public:
    std::string SaveDataID; ///< the story flag that records it
    Ref<engine::Collider> Collider;
    Asset<Template> MedalFX;

    void OnStarted() override {
        if (GameManager::Instance()->GetStoryData().HasFlag(SaveDataID)) Destroy(Object());
    }

    void OnVolumeEnter(engine::Collider& other) override {
        // The collider doubles as the mark for "taken": it is switched off below, so a second
        // entry neither records the medal nor shows the effect again.
        if (!GetPlayer(other) || !Collider->IsEnabled()) return;
        GameData::StoryData story = GameManager::Instance()->GetStoryData();
        // The flag is set on a local StoryData, which has to be handed back through SetStoryData
        // to count.
        story.ActivateFlag(SaveDataID);
        GameManager::Instance()->SetStoryData(story);
        Collider->SetEnabled(false);
        Instantiate(MedalFX, Position());
        Destroy(Object());
    }

    static void Register(ClassTable<MedalOfRoyal_Quellis>& table) {
        table.Base<ObjectBase>();
        table.Field("SaveDataID", &MedalOfRoyal_Quellis::SaveDataID);
        table.Field("Collider", &MedalOfRoyal_Quellis::Collider);
        table.Field("MedalFX", &MedalOfRoyal_Quellis::MedalFX);
    }
};

ENGINE_REGISTER(MedalOfRoyal_Quellis);

} // namespace game
