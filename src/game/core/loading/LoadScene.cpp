/*
 * Runs a loading screen from opening to closing. OnStarted splits the target's name into codes,
 * fills in what the screen's type shows, and starts a background load that may not activate yet.
 * LoadSceneWait permits activation once the load is ready, while FrameTick watches for its end or
 * for a timeout. Either one triggers the closing animation, after which DestroyAfterLoad removes
 * the object.
 */
#include "game/core/loading/LoadScene.h"

#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"

namespace game {
namespace {

constexpr float LongestBackgroundLoad = 10; ///< seconds

/// The first pad that is known by name decides the family.
Asset<Sprite> SetTipSprite(const LoadScene::Sprites& tips360, const LoadScene::Sprites& tipsPS3) {
    // Unknown names are passed over, and with no known pad the 360 tips are used.
    for (const std::string& pad : Controls().JoystickName) {
        if (pad == "Controller (XBOX 360 For Windows)") break;
        if (GameInput::IsPS3Style(pad)) return Helper::PickRandom(tipsPS3);
    }
    return Helper::PickRandom(tips360);
}

/// Empty for a missing entry.
std::string SystemText(const std::string& textName, bool toUpper) {
    // The table is a temporary, so the entry is copied out of it. Indexing adds an empty text for
    // a missing name instead of failing.
    const std::string text = TextManager::AsDictionary("msg_system")[textName];
    return toUpper ? Helper::ToUpper(text) : text;
}

} // namespace

ENGINE_REGISTER(LoadScene);

void LoadScene::Register(ClassTable<LoadScene>& table) {
    table.Field("LoadType", &LoadScene::LoadType);
    table.Field("StageNames", &LoadScene::StageNames);
    table.Field("StageMission", &LoadScene::StageMission);
    table.Field("Animator", &LoadScene::Animator);
    table.Field("Images", &LoadScene::Images);
    table.Field("ImagesHolders", &LoadScene::ImagesHolders);
    table.Field("VarkoTips_360", &LoadScene::VarkoTips_360);
    table.Field("VarkoTips_PS3", &LoadScene::VarkoTips_PS3);
    table.Field("PrincessTips_360", &LoadScene::PrincessTips_360);
    table.Field("PrincessTips_PS3", &LoadScene::PrincessTips_PS3);
    table.Field("PemmoTips_360", &LoadScene::PemmoTips_360);
    table.Field("PemmoTips_PS3", &LoadScene::PemmoTips_PS3);
    table.Field("TipsHolder", &LoadScene::TipsHolder);
    table.Field("TextToShow", &LoadScene::TextToShow);
    table.ReadOnly("ForceLoad", &LoadScene::ForceLoad);
}

ENGINE_REGISTER(DestroyAfterLoad);

void DestroyAfterLoad::Register(ClassTable<DestroyAfterLoad>& table) {
    // Registered so that the closing animation can call it by name.
    table.Method("DestroyThis", &DestroyAfterLoad::DestroyThis);
}

void LoadScene::OnStarted() {
    Object().SurviveSceneLoads();
    const std::string& target = GameManager::Instance()->LoadingTo;
    // "hqz_a_vk" gives the stage "hqz" and the character "vk". Both are views into LoadingTo,
    // which must not change while they are in use.
    const std::string_view stage = Helper::NamePart(target, 0), character = Helper::NamePart(target, 2);

    if (LoadType == Type::Stage) ShowStageName(stage);
    if (LoadType == Type::Retail) {
        ShowPicture(stage);
        ShowTip(stage, character);
    }
    if (LoadType != Type::Menu) ShowMission(stage, character);

    // Opened by itself, the screen has nowhere to go and stays up.
    if (target.empty()) return;
    AsyncOp = Scenes().LoadInBackground(target);
    // Holds the new scene back until LoadSceneWait releases it, so this must be set before the
    // routine starts.
    AsyncOp->AllowActivation = false;
    StartRoutine(LoadSceneWait());
    ForceLoadTimer = Now();
}

void LoadScene::ShowStageName(std::string_view stage) const {
    if (const auto name = Helper::FindInChildren(*StageNames, Format("{}_name", stage))) name->SetActive(true);
}

void LoadScene::ShowPicture(std::string_view stage) const {
    for (const auto& picture : Images) {
        // An empty code has to be ruled out first, because searching for empty text succeeds in
        // every name.
        if (stage.empty() || picture->SpriteName.find(stage) == std::string::npos) continue;
        for (const auto holder : ImagesHolders) holder->Sprite = picture;
    }
}

void LoadScene::ShowTip(std::string_view stage, std::string_view character) const {
    // A character other than "pm" or "vk" leaves the holder's sprite as it was.
    if (character == "pm") TipsHolder->Sprite = SetTipSprite(PemmoTips_360, PemmoTips_PS3);
    if (character != "vk") return;
    const bool withPrincess = stage == "kzm" || stage == "zlw";
    TipsHolder->Sprite =
        withPrincess ? SetTipSprite(PrincessTips_360, PrincessTips_PS3) : SetTipSprite(VarkoTips_360, VarkoTips_PS3);
}

void LoadScene::ShowMission(std::string_view stage, std::string_view character) {
    // In Varko's story, stage "hqz" with character "pm" gives the key "varko_stg_hqz_pemmo". Other
    // stories keep the prefix already in the field. The rest is appended to that same field, so a
    // second call would lengthen the key.
    if (GameManager::Instance()->GameStory == GameManager::Story::Varko) TextToShow = "varko";
    TextToShow += Format("_stg_{}{}", stage, character == "pm" ? "_pemmo" : "");
    StageMission->Text = SystemText(TextToShow, LoadType != Type::Retail);
}

// A forced load ends the wait as well, so the background load is not left held back.
Routine LoadScene::LoadSceneWait() {
    while (AsyncOp->Progress < BackgroundLoad::Ready && !ForceLoad) co_await NextFrame();
    AsyncOp->AllowActivation = true;
}

void LoadScene::FrameTick() {
    // There is no load to watch when the screen was opened without a target.
    if (!AsyncOp) return;
    if (AsyncOp->IsDone) {
        FinishLoad();
    } else if (!ForceLoad && Since(ForceLoadTimer) > LongestBackgroundLoad) {
        // After more than ten seconds the scene is loaded directly instead.
        Scenes().Load(GameManager::Instance()->LoadingTo);
        FinishLoad();
        // Keeps this branch from running again and lets LoadSceneWait finish.
        ForceLoad = true;
    }
}

void LoadScene::FinishLoad() const {
    Animator->SetTrigger("Is Loaded");
}

} // namespace game
