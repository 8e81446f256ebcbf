#pragma once

#include "game/Engine.h"

namespace engine {
struct AudioClip;
class AudioSource;
} // namespace engine

namespace game {

class GameManager;
class PlayerStart;

/// Boots a stage section (music, HUD, player, camera) and then says which stage and character are being played.
class StageManager : public Component {
public:
    ENGINE_NESTED_ENUM(Stage, hqz, kzm, rqf, gvt, ypd, nzx, zlw, mjb, uxe, other)
    ENGINE_NESTED_ENUM(Section, A, B, C, D, E, F)
    ENGINE_NESTED_ENUM(PlayerName, Varko_New, Varko_Fast, Princess, Snow_Board, Umbrek, Quellis, Pemmo, Nyra, Brakkus,
                       Torva, Veska, Ironel, Metal_Varko)
    ENGINE_NESTED_ENUM(State, Playing, Paused, Event, Result)

    Stage _Stage = Stage::hqz;
    Section StageSection = Section::A;
    PlayerName Player = PlayerName::Varko_New;
    bool FirstSection = false;
    State StageState = State::Playing;

    // The music plays from its start once, then loops between two samples.
    Asset<AudioClip> StageBGM;
    int CustomSample = 0; ///< where `ResetFromSample` goes
    int StartSample = 0;
    int EndSample = 0; ///< not above `StartSample`: the whole clip loops
    Ref<AudioSource> BGMPlayer;
    bool IsLooping = false; ///< the music has passed its intro

    /// Takes a character's template name, such as "varko_new". Any other name changes nothing.
    void SetPlayer(Name templateName);
    void ResetFromSample();
    void ResetFromLoopPoint();

    void OnCreated() override;
    static void Register(ClassTable<StageManager>& table);

private:
    void StartMusic();
    Routine LoopBGM();
    void PlaceCompanion(const PlayerStart& marker) const;
    void SpawnPlayer(const PlayerStart& marker, GameManager& game);
};

} // namespace game
