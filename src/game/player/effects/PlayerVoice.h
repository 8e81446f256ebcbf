#pragma once

#include "game/Engine.h"

namespace engine {
struct AudioClip;
}

namespace game {

class PlayerBase;

/// The voice groups that mean the same for every character. Groups 5 to 8 are each character's own moves.
namespace VoiceGroup {
inline constexpr int Fall = 0;
inline constexpr int Jump = 1;
inline constexpr int Hurt = 4;
inline constexpr int Death = 9;
inline constexpr int ExtraLife = 10;
inline constexpr int Goal = 11;
} // namespace VoiceGroup

/// One character's voice clips, in numbered groups. A group that is missing or empty plays nothing.
class PlayerVoice : public Component {
public:
    /// A clip's file name, such as "all01_v[g]_vk[gc]": "[g]" is the group in two digits, and "[gc]" is nothing for
    /// the group's first clip, then 2, 3 and so on.
    std::string VoicePattern;
    int VoiceGroupCount = 0;
    Ref<PlayerVoice> MulticastTo; ///< a partner that answers every request too
    Ref<PlayerBase> Player;
    List<Asset<AudioClip>> WaitVoiceClip; ///< the section's idle quote, if it has one
    List<List<Asset<AudioClip>>> VoiceClip;

    /// Plays the group's first clip. With `randomPlayChance`, a group of n clips stays silent once in n + 1 times.
    /// With `multicasted`, a clip that is already playing is left to finish.
    void Play(int group, bool randomPlayChance, bool multicasted);

    /// The same with any clip of the group.
    void PlayRandom(int group, bool randomPlayChance, bool multicasted);

    /// Any clip of any one of the groups, without the partner.
    void PlayRandom(std::initializer_list<int> groups, bool randomPlayChance);

    /// Whether this voice or its partner has an idle quote for the section.
    bool CanPlayWait() const;

    /// Shows and speaks the idle quote, taking turns with the partner.
    void PlayWait();

    void OnStarted() override;
    static void Register(ClassTable<PlayerVoice>& table);

private:
    enum class Pick { First, Any };

    template <class Action> void ForEachInChain(Action action);
    void LoadVoiceClips();
    void LoadWaitVoiceClips();
    std::string WaitQuoteName() const;
    void Speak(int group, Pick pick, bool randomPlayChance, bool uncut);
    void PassTurnToPartner();

    bool IsPartnersTurn = false; ///< for the next idle quote
    bool IsBeingVisited = false; ///< a request has passed through here on its way along the chain
};

} // namespace game
