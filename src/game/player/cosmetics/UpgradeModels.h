#pragma once

#include "game/Engine.h"

namespace engine {
class Renderer;
}

namespace game {

/// Attaches optional extras to a character's joints, unless the options leave them off.
class UpgradeModels : public Component {
public:
    struct Table {
        std::string Flags; ///< a label for whoever edits the data
        Asset<Template> Model;
        Ref<SceneObject> Node;

        static void Register(ClassTable<Table>& table);
    };

    List<Table> ItemTable;
    List<Ref<Renderer>> Renderers; ///< one for each attached model

    /// The renderers that blink and glow with the body: none without upgrades, or with the option against them.
    static std::span<const Ref<Renderer>> Worn(Ref<UpgradeModels> upgrades);

    void OnStarted() override;
    static void Register(ClassTable<UpgradeModels>& table);
};

} // namespace game
