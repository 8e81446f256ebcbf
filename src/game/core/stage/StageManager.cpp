/*
 * Brings up a stage section in one pass when it is created: the music, then for each start marker
 * either a companion's switch point or the HUD, player and camera, and finally the scene's
 * options. The player starts from a saved checkpoint if the game holds one, and otherwise from the
 * marker. Afterwards the music routine, if the section has loop points, checks the playback
 * position every frame and moves it back to the loop's start.
 */
#include "game/core/stage/StageManager.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/followers/AmigoSwitch.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/PlayerStart.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {
namespace {

/// Before everything else, so that the objects of a stage find the player when they are created.
constexpr int BootPriority = -1000;
constexpr int BootFrameRate = 60;

/// Keeps what appears at a point on the floor clear of it.
constexpr Vector3 SpawnLift{0, 0.25f, 0};
constexpr Vector3 CameraOffset{0, 1.1f, -6.5f}; ///< in the player's frame

/// On a character's name, asks for the snow stage's variant of the same template.
constexpr std::string_view SnowSuffix = "_rqf";

template <class T> Ref<T> Create(std::string_view path, Vector3 position = {}, Quaternion rotation = {}) {
    const auto source = Load<Template>(path);
    // Stops the boot with the path in the message, where an empty template would fail later and
    // say less.
    if (!source) throw DataError(Format("there is no template {}", path));
    return Instantiate(source, position, rotation)->template GetComponent<T>();
}

std::string CharacterPath(Name character) {
    // "snow_board_rqf" loads the template "snow_board". SpawnPlayer still hands the full name to
    // the player, which can thus tell the variant.
    return "DefaultPrefabs/Player/" + Helper::Replaced(character.Text(), SnowSuffix, "");
}

/// The checkpoint that decides the respawn, or else the marker as a record that is not `Saved`.
CheckpointData ChooseSpawn(const PlayerStart& marker, const GameManager& game) {
    if (auto checkpoint = game._PlayerData.checkpoint; checkpoint && checkpoint->Saved) {
        checkpoint->Position += SpawnLift;
        return *checkpoint;
    }
    CheckpointData start(marker.Object(), marker.Player_No, marker.Player_Name, {});
    // SpawnPlayer passes this flag on to OnStageStart, which learns from it whether the start came
    // from a checkpoint.
    start.Saved = false;
    return start;
}

} // namespace

ENGINE_REGISTER(StageManager);

void StageManager::Register(ClassTable<StageManager>& table) {
    table.Priority(BootPriority);
    table.Field("_Stage", &StageManager::_Stage);
    table.Field("StageSection", &StageManager::StageSection);
    table.Field("Player", &StageManager::Player);
    table.Field("FirstSection", &StageManager::FirstSection);
    table.Field("StageState", &StageManager::StageState);
    table.Field("StageBGM", &StageManager::StageBGM);
    table.Field("CustomSample", &StageManager::CustomSample);
    table.Field("StartSample", &StageManager::StartSample);
    table.Field("EndSample", &StageManager::EndSample);
    table.ReadOnly("BGMPlayer", &StageManager::BGMPlayer);
    table.ReadOnly("IsLooping", &StageManager::IsLooping);
    table.Method("ResetFromSample", &StageManager::ResetFromSample);
    table.Method("ResetFromLoopPoint", &StageManager::ResetFromLoopPoint);
}

void StageManager::OnCreated() {
    StageState = State::Playing;
    // Holds only until SetLocalSettings applies the player's frame cap below; without a `Settings`
    // component it stays.
    World::Current().TargetFrameRate = BootFrameRate;
    StartMusic();
    const auto game = GameManager::Instance();
    for (const auto marker : FindComponents<PlayerStart>()) {
        if (marker->Amigo) PlaceCompanion(*marker);
        else SpawnPlayer(*marker, *game);
    }
    // Has to come last, since it looks up the main camera and its effects, which SpawnPlayer may
    // only just have created.
    if (const auto options = FindComponent<Settings>()) options->SetLocalSettings();
}

void StageManager::StartMusic() {
    BGMPlayer = AudioManager::Instance()->AddSource(Object(), "Music");
    BGMPlayer->SetClip(StageBGM);
    BGMPlayer->PlayOnEnable = true;
    BGMPlayer->Loop = true;
    BGMPlayer->Play();
    // Without a loop range no routine starts, and `Loop` alone repeats the whole clip.
    if (EndSample > StartSample) StartRoutine(LoopBGM());
}

Routine StageManager::LoopBGM() {
    for (;;) {
        // With a start of 1000 and an end of 5000, position 5001 goes back to 1000. Position 30
        // does so only once the intro has been passed; on the first play `IsLooping` is still
        // false and the intro runs on. At exactly 1000 neither test holds, so a jump does not
        // repeat itself.
        const int sample = BGMPlayer->SamplePosition();
        if (sample > StartSample) IsLooping = true;

        // A clip that wraps around at its end must not bring the intro back.
        if (sample > EndSample || (IsLooping && sample < StartSample)) ResetFromLoopPoint();
        co_await NextFrame();
    }
}

void StageManager::ResetFromSample() { BGMPlayer->SetSamplePosition(CustomSample); }
void StageManager::ResetFromLoopPoint() { BGMPlayer->SetSamplePosition(StartSample); }

void StageManager::PlaceCompanion(const PlayerStart& marker) const {
    const auto point =
        Create<AmigoSwitch>("DefaultPrefabs/Objects/Amigo", marker.Position() + SpawnLift, marker.Rotation());
    point->PlayerNo = marker.Player_No;
    point->PlayerPrefab = marker.Player_Name;
    // The character of this stage, whereas the two lines above describe the companion who waits.
    point->ManagerPlayerName = EnumName(Player);
    point->KeepPreviousAmigo = marker.KeepPreviousAmigo;
    point->NotVisiblyInteractable = marker.NotVisiblyInteractable;
}

// Runs for each marker that is not a companion's, so a section should hold just one: two would
// give two players, HUDs and cameras.
void StageManager::SpawnPlayer(const PlayerStart& marker, GameManager& game) {
    const CheckpointData spawn = ChooseSpawn(marker, game);
    const bool retailHud = Settings::Options().DisplayType == 0;
    Create<UI>(retailHud ? "DefaultPrefabs/UI/UI_Retail" : "DefaultPrefabs/UI/UI_E3")->StageManager = this;

    const auto player = Create<PlayerBase>(CharacterPath(spawn.PlayerPrefab), spawn.Position, spawn.Rotation);
    // Compares the full name, because the suffix is gone from the template that was loaded.
    if (spawn.PlayerPrefab == "snow_board_rqf") player->Object().Send("UseSnowBoard", {}, Receiver::Required);

    // Turning the offset with the player keeps the camera on the same side of them whichever way
    // they face. For an unturned player at the origin it starts at (0, 1.1, -6.5).
    const Vector3 cameraPosition = player->Position() + player->Rotation() * CameraOffset;
    Create<PlayerCamera>("DefaultPrefabs/Game/Camera", cameraPosition, spawn.Rotation)->StageManager = this;

    player->SetPlayer(spawn.PlayerNo, spawn.PlayerPrefab);
    player->StartPlayer(false);
    player->SetStoredAttributes();
    game.OnStageStart(FirstSection, spawn.Saved);
}

void StageManager::SetPlayer(Name templateName) {
    const auto& names = EnumNames<PlayerName>;
    // Only the enum's names are put in lower case, so the argument must be so already: "varko_new"
    // finds `Varko_New`, but "Varko_New" finds nothing.
    const auto match = std::ranges::find(names, templateName.Text(), Helper::ToLower);
    // The place in the list serves as the enum value, which holds only while the enumerators count
    // up from 0 without gaps.
    if (match != names.end()) Player = static_cast<PlayerName>(match - names.begin());
}

} // namespace game
