#pragma once

#include "game/core/story/GameData.h"
#include "game/ui/UIBase.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

class GaugeDisplay;
class GemPanel;
class HudCounters;
class ItemDisplayManager;
class PlayerBase;
class PlayerManager;
class StageManager;
class VehiclePanel;

/// The heads-up display of a stage. It keeps the action gauge, drives the panels that show it and the counters,
/// and places everything else that appears over play: pause menu, message boxes, banners and the results.
class UI : public UIBase {
public:
    /// The eight gems, and "no gem" at id 0.
    static constexpr int GemIdCount = 9;

    Ref<game::StageManager> StageManager; ///< set by the stage manager that spawns the HUD
    Ref<PlayerManager> PM;                ///< set by the character that takes control

    // Counters

    int Rings = 0; ///< as shown: 0 to 999
    int Lives = 0;
    int Score = 0;
    Ref<Animator> RingAnimator; ///< trigger "On Play"
    Ref<Animator> LifeAnimator; ///< trigger "On Play"
    Ref<ItemDisplayManager> ItemDisplay;
    Asset<Template> ComboBonusPrefab;

    // The action gauge

    float ActionDisplay = 0;                          ///< may leave 0..MaxActionGauge until the HUD's next frame
    List<float> GemDisplay = List<float>(GemIdCount); ///< maturity by gem id, 0..MaxActionGauge
    List<int> ActiveGemLevel = List<int>(GemIdCount); ///< 0 to 2, by gem id
    float MaturityDisplay = 0;                        ///< what the maturity bar shows
    float ChaosMaturityDisplay = 0;                   ///< the maturity that ripens chaos boost levels
    int GemLevel = 0;                                 ///< of the selected gem
    bool UseGauge = false;
    Name GaugeModule; ///< picks the rules of drain and refill; empty while the gauge is closed
    float MaxActionGauge = 0;
    float GaugeHeal = 0;         ///< refill per second
    float GaugeHealDelay = 0;    ///< seconds without a drain before the refill begins
    float GaugeWaitToRefill = 0; ///< the time of the last drain
    Ref<GaugeDisplay> Gauge;

    void OpenGauge(Name moduleType, float maxGauge, float healAmount, float healDelay);
    void CloseGauge();

    /// With `useTime` the amount is per second. It is not checked: callers test the gauge before they spend.
    void DrainActionGauge(float amount, bool useTime = false, bool timeIsUnscaled = false);
    void ReplenishActionGauge(bool conditions);

    /// An energy pickup, or with `replenish` the gauge-up item.
    void AddChaosDriveEnergy(bool replenish);

    /// Puts the gem that was just obtained, and is now selected, into its slot.
    void UpdateGemPanel(const GameData::StoryData& storyData);

    /// Shows the gem panel for two seconds from now.
    void TriggerGemPanel();

    // The health of a vehicle

    float HealthDisplay = 0;
    float MaxVehicleHealth = 0;
    bool UseVehicleUI = false;

    void OpenVehicleUI(float maxHealth);
    void CloseVehicleUI() { UseVehicleUI = false; }

    // What appears over play

    bool IsPaused = false; ///< a pause menu is open; that menu clears it
    Ref<SceneObject> MsgBoxObject;
    Ref<SceneObject> CheckpointNotice; ///< the time at the last checkpoint, while it shows
    Ref<SceneObject> CrosshairObject;

    /// Ends the live crosshair, and unless `endCrosshair` shows a new one.
    void UseCrosshair(bool endCrosshair);

    /// An entry of the hint table. A missing one is logged and comes back empty.
    std::string HintText(std::string_view textName);

    /// Shows `text` and plays the voice clip `soundName`. Returns the seconds for which the box stays: the clip's
    /// length when there is one, else `timer`. Without a player or a text it shows nothing and returns 0.
    float StartMessageBox(Ref<PlayerBase> player, std::string_view text, std::string_view soundName, float timer);

    void ShowResultsScreen(Ref<PlayerBase> player);

    /// The banner shows the time that is on the HUD, whatever the argument.
    void OnCheckpoint(float time);
    void PlayFadeOut();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<UI>& table);

private:
    Ref<SceneObject> Place(const Asset<Template>& source);
    void PlaceReticles();
    void OpenPauseMenuOnRequest();
    void RunGauge();
    void FitTouchOverlayToGauge();

    List<Asset<Template>> PauseMenuPrefabs;  ///< by the PauseMenuType option
    List<Asset<Template>> MessageBoxPrefabs; ///< by the TextBoxType option
    Asset<Template> CheckpointPrefab, ResultsScreenPrefab, CrosshairPrefab;
    Asset<Template> HomingReticleObject, GemReticleObject;
    Asset<Template> LockOnMarksObject; ///< for the character that marks targets
    Ref<Animator> HudAnimator, FadeOutAnimator;
    Ref<HudCounters> Counters;
    Ref<GemPanel> Gems;
    Ref<VehiclePanel> Vehicle;
};

} // namespace game
