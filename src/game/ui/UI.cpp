/*
 * Runs a stage's HUD. Start-up places the reticles and fills the slots of gems already obtained;
 * each frame then updates the counters, the pause request, the gauge, a waiting message box and
 * the vehicle panel. What appears over play is made from templates through `Place`, which hands
 * each the HUD's own object. The message box, checkpoint banner and crosshair are kept in fields,
 * because a later call has to replace or end the one that is showing.
 */
#include "game/ui/UI.h"

#include "engine/canvas/CanvasText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/TextManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/loading/LoadScene.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/StageManager.h"
#include "game/core/touch/ActionPanel.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/ui/ByOption.h"
#include "game/ui/gauge/GaugeDisplay.h"
#include "game/ui/gauge/GemPanel.h"
#include "game/ui/gauge/VehiclePanel.h"
#include "game/ui/hud/GemReticle.h"
#include "game/ui/hud/LockOnMarks.h"
#include "game/ui/hud/HomingReticle.h"
#include "game/ui/hud/HudCounters.h"
#include "game/ui/hud/ItemDisplayManager.h"
#include "game/ui/hud/MessageBox.h"
#include "game/ui/screens/ResultsScreen.h"

namespace game {
namespace {

// A floor for voiced boxes only; a box without a clip keeps its `timer`, however short.
constexpr float ShortestVoicedMessage = 1.5f; ///< seconds

} // namespace

ENGINE_REGISTER(UI);

void UI::Register(ClassTable<UI>& table) {
    table.Base<UIBase>();
    table.Field("PauseMenuPrefabs", &UI::PauseMenuPrefabs);
    table.Field("MessageBoxPrefabs", &UI::MessageBoxPrefabs);
    table.Field("CheckpointPrefab", &UI::CheckpointPrefab);
    table.Field("ResultsScreenPrefab", &UI::ResultsScreenPrefab);
    table.Field("CrosshairPrefab", &UI::CrosshairPrefab);
    table.Field("ComboBonusPrefab", &UI::ComboBonusPrefab);
    table.Field("HomingReticleObject", &UI::HomingReticleObject);
    table.Field("GemReticleObject", &UI::GemReticleObject);
    table.Field("LockOnMarksObject", &UI::LockOnMarksObject);
    table.Field("HudAnimator", &UI::HudAnimator);
    table.Field("FadeOutAnimator", &UI::FadeOutAnimator);
    table.Field("RingAnimator", &UI::RingAnimator);
    table.Field("LifeAnimator", &UI::LifeAnimator);
    table.Field("ItemDisplay", &UI::ItemDisplay);
    table.Field("Counters", &UI::Counters);
    table.Field("Gauge", &UI::Gauge);
    table.Field("Gems", &UI::Gems);
    table.Field("Vehicle", &UI::Vehicle);
    table.Field("ActionDisplay", &UI::ActionDisplay);
    table.Field("MaxActionGauge", &UI::MaxActionGauge);
    table.Field("GaugeModule", &UI::GaugeModule);
    table.Field("GemDisplay", &UI::GemDisplay);
    table.Field("ActiveGemLevel", &UI::ActiveGemLevel);
    table.Field("Rings", &UI::Rings);
    table.Field("Lives", &UI::Lives);
    table.Field("Score", &UI::Score);
    table.Field("IsPaused", &UI::IsPaused);
    table.Field("MsgBoxObject", &UI::MsgBoxObject);
    table.ReadOnly("CrosshairObject", &UI::CrosshairObject);
    table.ReadOnly("UseGauge", &UI::UseGauge);
    table.ReadOnly("GaugeHeal", &UI::GaugeHeal);
    table.ReadOnly("GaugeHealDelay", &UI::GaugeHealDelay);
    table.ReadOnly("MaturityDisplay", &UI::MaturityDisplay);
    table.ReadOnly("GemLevel", &UI::GemLevel);
    // No field stands behind these four: they ask the gem panel or the clock, so `Gems`,
    // `Counters` and its `Clock` must be set by then.
    table.ReadOnly("GemPanelShowed", [](const UI& hud) { return hud.Gems->IsShown(); });
    table.ReadOnly("MinutesRound", [](const UI& hud) { return hud.Counters->Clock->Shown().Minutes; });
    table.ReadOnly("SecondsRound", [](const UI& hud) { return hud.Counters->Clock->Shown().Seconds; });
    table.ReadOnly("FractionRound", [](const UI& hud) { return hud.Counters->Clock->Shown().Thousandths; });
}

// Without `PM` at this point, the homing reticle, the lock-on marks and the touch panel's fit are
// skipped.
void UI::OnStarted() {
    PlaceReticles();
    const GameData::StoryData story = GameManager::Instance()->GetStoryData();
    for (const int gem : *story.ObtainedGems) Gems->FillSlot(gem);
    if (PM) ActionPanel::FitToStartingCharacter(*PM->Base);
}

void UI::FrameTick() {
    Counters->Update(*this);
    OpenPauseMenuOnRequest();
    RunGauge();
    // Wakes a box that `StartMessageBox` put to sleep during loading, so its full time is still to
    // run when it first shows.
    if (MsgBoxObject && !MsgBoxObject->IsActiveSelf() && !LoadScene::IsShowing()) MsgBoxObject->SetActive(true);
    if (StageManager && StageManager->Player == StageManager::PlayerName::Umbrek) Vehicle->Update(*this);
}

Ref<SceneObject> UI::Place(const Asset<Template>& source) { return Instantiate(source, Object()); }

void UI::PlaceReticles() {
    if (Settings::Options().HomingReticle == 1 && PM && HomingReticle::Serves(*PM->Base)) {
        Place(HomingReticleObject)->GetComponent<HomingReticle>()->HUD = *this;
    }
    if (GemReticleObject) Place(GemReticleObject)->GetComponent<GemReticle>()->HUD = *this;
    if (LockOnMarksObject && PM && PM->Base->Is(PlayerBase::Prefab::ironel)) {
        Place(LockOnMarksObject)->GetComponent<LockOnMarks>()->HUD = *this;
    }
}

void UI::OpenPauseMenuOnRequest() {
    if (IsPaused || GameManager::Instance()->GameState == GameManager::State::Result) return;
    if (!Controls().StartButton.Pressed) return;
    // Set along with the menu and tested first above, so another press of Start cannot stack a
    // second menu.
    IsPaused = true;
    // The option is clamped to the list, which must not be empty: with three prefabs, 7 opens the
    // last and -1 the first.
    Place(ByOption(PauseMenuPrefabs, Settings::Options().PauseMenuType));
}

void UI::OpenVehicleUI(float maxHealth) {
    UseVehicleUI = true;
    MaxVehicleHealth = maxHealth;
}

void UI::UseCrosshair(bool endCrosshair) {
    // The old crosshair is told to end, not destroyed here. The next line drops the HUD's
    // reference to it, so the trigger has to come first.
    if (CrosshairObject) CrosshairObject->GetComponent<Animator>()->SetTrigger("On End");
    CrosshairObject = endCrosshair ? nullptr : Place(CrosshairPrefab);
}

std::string UI::HintText(std::string_view textName) {
    // Not const, because the marker is cut from the entry in place before the result is copied
    // out: "*Jump" would come back as "Jump".
    TextTable hints = TextManager::AsDictionary("msg_hint");
    const auto hint = hints.find(textName);
    if (hint == hints.end()) {
        LogError("There is no hint text named \"{}\"", textName);
        return {};
    }
    // Every entry opens with a marker character that is not part of its text.
    return hint->second.erase(0, 1);
}

float UI::StartMessageBox(Ref<PlayerBase> player, std::string_view text, std::string_view soundName, float timer) {
    // Returns before anything is touched, so a box that is already up stays.
    if (!player || text.empty()) return 0;
    const Asset<AudioClip> voice = LoadVoiceLine(soundName);
    // A clip overrules even a longer `timer`: with a `timer` of 5, a clip of 4 seconds gives 4,
    // and one of 0.8 gives 1.5.
    if (voice) timer = Max(ShortestVoicedMessage, voice->Length());

    // Has to precede the next line, which overwrites the HUD's reference to the old box.
    Destroy(MsgBoxObject);
    MsgBoxObject = Place(ByOption(MessageBoxPrefabs, Settings::Options().TextBoxType));
    MessageBox& box = *MsgBoxObject->GetComponent<MessageBox>();
    box.SetText(text);
    box.Clip = voice;
    box.MsgTime = timer;
    // Asleep, the box starts neither its clock nor its sound.
    if (LoadScene::IsShowing()) MsgBoxObject->SetActive(false);
    return timer;
}

void UI::ShowResultsScreen(Ref<PlayerBase> player) {
    StageManager->StageState = StageManager::State::Result;
    Place(ResultsScreenPrefab)->GetComponent<ResultsScreen>()->Player = player;
    HudAnimator->SetTrigger("On Hide");
    // It would show through the panel, and the results give the time anyway.
    Destroy(CheckpointNotice);
}

void UI::OnCheckpoint(float /*time*/) {
    if (Settings::Options().DisplayType == 1) return;
    Destroy(CheckpointNotice);
    CheckpointNotice = Place(CheckpointPrefab);
    // Written once, so the banner keeps the time of the checkpoint while the clock runs on.
    CheckpointNotice->GetComponentInChildren<CanvasText>()->Text = Counters->Clock->Shown().Text();
}

// Unlike the triggers used above, a bool stays set until it is cleared, so a second call changes
// nothing.
void UI::PlayFadeOut() { FadeOutAnimator->SetBool("Fading", true); }

} // namespace game
