/*
 * Turns on one set of on-screen controls and turns off the rest, chosen by the name of the loaded
 * scene. `OnCreated` keeps a single instance alive across scenes and runs `UpdateTouch` for the
 * active scene and for those loaded later. All choices end in `ShowOnly`, and the registered
 * methods let a layout be put up directly. The main menu also holds back the common controls for a
 * moment through `Readjust`.
 */
#include "game/core/touch/TouchLayout.h"

#include "game/core/touch/ActionPanel.h"

namespace game {
namespace {

/// Seconds for which the common controls stay away, so that the tap that left the title presses nothing else.
constexpr float MenuSettleTime = 0.5f;

bool IsOrdinaryStage(Name scene) {
    return scene.IsAnyOf("hqz_a_vk", "rqf_a_vk", "gvt_a_vk", "ypd_a_vk", "nzx_a_vk", "mjb_a_vk", "mjb_c_vk", "uxe_a_vk",
                         "hqz_a_pm", "test_a_vk", "test_metal_vk", "test_um", "test_vs", "test_ql", "test_ir");
}

} // namespace

ENGINE_REGISTER(TouchLayout);

void TouchLayout::Register(ClassTable<TouchLayout>& table) {
    table.Field("MainMenuVariant", &TouchLayout::MainMenuVariant);
    table.Field("TitleScreenVariant", &TouchLayout::TitleScreenVariant);
    table.Field("GameplayVariant", &TouchLayout::GameplayVariant);
    table.Field("TitleVideo", &TouchLayout::TitleVideo);
    table.Field("GameplayMachVariant", &TouchLayout::GameplayMachVariant);
    table.Field("GameplayIlvaneVariant", &TouchLayout::GameplayIlvaneVariant);
    table.Field("GameplayQuellisVariant", &TouchLayout::GameplayQuellisVariant);
    table.Field("GLOBAL", &TouchLayout::GLOBAL);
    table.Method("TitleScreen", &TouchLayout::TitleScreen);
    table.Method("TitleVideos", &TouchLayout::TitleVideos);
    table.Method("MainMenu", &TouchLayout::MainMenu);
    table.Method("Gameplay_Normal", &TouchLayout::Gameplay_Normal);
    table.Method("Gameplay_Mach", &TouchLayout::Gameplay_Mach);
    table.Method("IlvaneGameplay", &TouchLayout::IlvaneGameplay);
    table.Method("QuellisGameplay", &TouchLayout::QuellisGameplay);
    table.Method("Readjust", &TouchLayout::Readjust);
}

void TouchLayout::OnCreated() {
    // The scene that brought the overlay may be loaded again.
    if (FindComponent<TouchLayout>().Get() != this) return Destroy(Object());

    Object().SurviveSceneLoads();
    // The scene that is already active is handled by hand, as the handler below is added only now.
    UpdateTouch(Scenes().ActiveScene());
    Scenes().OnSceneLoaded(*this, [this](Name scene) { UpdateTouch(scene); });
}

// A name that matches no branch changes nothing. No scene leads to `QuellisGameplay`, so that
// layout comes up only by a call to it.
void TouchLayout::UpdateTouch(Name scene) {
    if (scene.IsAnyOf("TitleScreen", "Disclaimer")) TitleScreen();
    else if (scene == "TitleVideo") TitleVideos();
    else if (scene == "MainMenu") MainMenu();
    else if (scene.IsAnyOf("RetailLoadingScreen", "StageLoadingScreen")) ShowOnly(nullptr);
    else if (IsOrdinaryStage(scene)) Gameplay_Normal();
    else if (scene == "hqz_b_vk") Gameplay_Mach();
    else if (scene.IsAnyOf("kzm_a_vk", "zlw_a_vk")) {
        IlvaneGameplay();
        ActionPanel::Show();
    }
}

void TouchLayout::TitleScreen() { ShowOnly(TitleScreenVariant); }
void TouchLayout::TitleVideos() { ShowOnly(TitleVideo); }
void TouchLayout::Gameplay_Normal() { ShowOnly(GameplayVariant); }
void TouchLayout::Gameplay_Mach() { ShowOnly(GameplayMachVariant); }
void TouchLayout::IlvaneGameplay() { ShowOnly(GameplayIlvaneVariant); }
void TouchLayout::QuellisGameplay() { ShowOnly(GameplayQuellisVariant); }

void TouchLayout::MainMenu() {
    ShowOnly(MainMenuVariant);
    GLOBAL->SetActive(false);
    // The method is found by name, so the string must match the one given to `table.Method`.
    Invoke("Readjust", MenuSettleTime);
}

void TouchLayout::Readjust() { GLOBAL->SetActive(true); }

bool TouchLayout::ShowsGameplay() const {
    return GameplayVariant->IsActiveSelf() || GameplayMachVariant->IsActiveSelf() ||
           GameplayIlvaneVariant->IsActiveSelf() || GameplayQuellisVariant->IsActiveSelf();
}

void TouchLayout::ShowOnly(Ref<SceneObject> variant) {
    // All seven references must be set, since each is dereferenced. A new variant belongs in this
    // list, or it would stay up beside the others, and in `ShowsGameplay` if it is for playing.
    for (const auto each : {MainMenuVariant, TitleScreenVariant, GameplayVariant, TitleVideo, GameplayMachVariant,
                            GameplayIlvaneVariant, GameplayQuellisVariant}) {
        each->SetActive(each == variant);
    }
}

} // namespace game
