#pragma once

#include "game/Engine.h"

namespace game {

/// Shows the set of on-screen controls that suits the scene or the character.
class TouchLayout : public Component {
public:
    Ref<SceneObject> MainMenuVariant;
    Ref<SceneObject> TitleScreenVariant;
    Ref<SceneObject> GameplayVariant;
    Ref<SceneObject> TitleVideo;
    Ref<SceneObject> GameplayMachVariant;
    Ref<SceneObject> GameplayIlvaneVariant;
    Ref<SceneObject> GameplayQuellisVariant;
    Ref<SceneObject> GLOBAL; ///< the controls common to all layouts

    void TitleScreen();
    void TitleVideos();
    void MainMenu();
    void Gameplay_Normal();
    void Gameplay_Mach();
    void IlvaneGameplay();
    void QuellisGameplay();

    /// Shows the common controls again after `MainMenu` has hidden them.
    void Readjust();

    /// Whether one of the layouts for playing is shown.
    bool ShowsGameplay() const;

    /// Picks the layout for a scene. Most scenes keep the one before.
    void UpdateTouch(Name scene);

    void OnCreated() override;
    static void Register(ClassTable<TouchLayout>& table);

private:
    /// Hides every other variant; none hides them all.
    void ShowOnly(Ref<SceneObject> variant);
};

} // namespace game
