/*
 * Builds one row per medal, in the order of Medals, with the stage's label, the note and a picture
 * chosen by the story's flag.
 */
#include "game/ui/menu/GoldMedalUI.h"

#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/ui/widgets/MenuList.h"

namespace game {

ENGINE_REGISTER(GoldMedalUI);

void GoldMedalUI::Register(ClassTable<GoldMedalUI>& table) {
    table.Field("Rows", &GoldMedalUI::Rows);
    table.Field("Sprites", &GoldMedalUI::Sprites);
    table.Field("Story", &GoldMedalUI::Story);
    table.Field("Medals", &GoldMedalUI::Medals);
}

void GoldMedal::Register(ClassTable<GoldMedal>& table) {
    table.Field("ID", &GoldMedal::ID);
    table.Field("Stage", &GoldMedal::Stage);
    table.Field("Note", &GoldMedal::Note);
}

void GoldMedalUI::OnStarted() {
    // The enumerator's name is the key to the story data, so renaming a StoryName changes which
    // story is looked up.
    GameData::StoryData story = GameManager::Instance()->GetStringStoryData(EnumName(Story));
    const TextTable labels = TextManager::AsDictionary("msg_options_demo");
    for (const GoldMedal& medal : Medals) {
        MenuRow& row = Rows->AddRow(Helper::GetValue(labels, medal.Stage));
        row.Value->Text = medal.Note;
        // Needs two sprites, as a won medal takes index 1.
        row.Picture->Sprite = Sprites[story.HasFlag(medal.ID) ? 1 : 0];
    }
}

} // namespace game
