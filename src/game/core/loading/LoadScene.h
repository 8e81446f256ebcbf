#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "game/Engine.h"

namespace game {

/// A loading screen. It presents the scene that `GameManager::LoadingTo` names, loads it in the background, and lives
/// on into it so that its closing animation can play.
class LoadScene : public Component {
public:
    /// A loading screen still covers some of the stage, whose messages should wait for it.
    static bool IsShowing() { return static_cast<bool>(FindComponent<LoadScene>()); }

    /// A title card; a plain screen; or a picture with the mission and a tip.
    ENGINE_NESTED_ENUM(Type, Stage, Menu, Retail)
    using Sprites = List<Asset<Sprite>>;

    Type LoadType = Type::Stage;
    Ref<SceneObject> StageNames; ///< holds an inactive "<stage code>_name" for each stage
    Ref<CanvasText> StageMission;
    Ref<engine::Animator> Animator; ///< trigger "Is Loaded" closes the screen
    Sprites Images;                 ///< a picture belongs to each stage whose code is in its name
    List<Ref<CanvasImage>> ImagesHolders;

    // Tips, for pads with letters on their buttons and for those with shapes.
    Sprites VarkoTips_360, VarkoTips_PS3;
    Sprites PrincessTips_360, PrincessTips_PS3;
    Sprites PemmoTips_360, PemmoTips_PS3;
    Ref<CanvasImage> TipsHolder;

    std::string TextToShow; ///< starts the mission's key in any story but Varko's

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<LoadScene>& table);

private:
    void ShowStageName(std::string_view stage) const;
    void ShowPicture(std::string_view stage) const;
    void ShowTip(std::string_view stage, std::string_view character) const;
    void ShowMission(std::string_view stage, std::string_view character);
    Routine LoadSceneWait();
    void FinishLoad() const;

    std::shared_ptr<BackgroundLoad> AsyncOp;
    bool ForceLoad = false;   ///< the background load took too long, and a direct one was issued
    float ForceLoadTimer = 0; ///< when the background load began
};

/// Removes a loading screen when its closing animation says so.
class DestroyAfterLoad : public Component {
public:
    void DestroyThis() { Destroy(Object()); }

    static void Register(ClassTable<DestroyAfterLoad>& table);
};

} // namespace game
