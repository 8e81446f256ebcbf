#pragma once

#include "engine/canvas/Sprite.h"
#include "game/Engine.h"

namespace game {

class MenuList;

struct GoldMedal {
    std::string ID;    ///< the medal's story flag, such as "hqz_vk"
    std::string Stage; ///< the key of the stage's name among the option labels
    std::string Note;  ///< stands at the end of the row

    static void Register(ClassTable<GoldMedal>& table);
};

/// Fills the list of one story's medals, won and missing.
class GoldMedalUI : public Component {
public:
    ENGINE_NESTED_ENUM(StoryName, Varko, Umbrek, Quellis, LastStory)

    Ref<MenuList> Rows;

    void OnStarted() override;
    static void Register(ClassTable<GoldMedalUI>& table);

private:
    List<Asset<Sprite>> Sprites; ///< missing, won
    StoryName Story = StoryName::Varko;
    List<GoldMedal> Medals;
};

} // namespace game
