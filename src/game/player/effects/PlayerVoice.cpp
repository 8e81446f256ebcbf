/*
 * Loads a character's clips by building file names from a pattern, and plays them by group number.
 * A voice may name a partner, which forms a chain: the host, the one with a player, gives its
 * player to the others and loads their clips, and most requests then travel the same chain.
 * IsBeingVisited marks the voices that a request has already passed through, so a chain that loops
 * back still ends. Idle quotes are different, since one voice speaks them in turn.
 */
#include "game/player/effects/PlayerVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/CountField.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/Sounds.h"
#include "game/core/helpers/Helper.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

/// The clips `pattern`, `pattern` numbered 2, numbered 3, and so on up to the first that is missing.
List<Asset<AudioClip>> LoadGroup(const std::string& pattern) {
    // Without "[gc]" each number would give the same name, so the loop below stops after one clip.
    const bool isNumbered = pattern.find("[gc]") != std::string::npos;
    List<Asset<AudioClip>> clips;
    for (int number = 1; number == 1 || isNumbered; ++number) {
        const auto clip = Load<AudioClip>(Helper::Replaced(pattern, "[gc]", number == 1 ? "" : std::to_string(number)));
        // A gap ends the group: with clips 1, 2 and 4 on disk, only the first two are loaded.
        if (!clip) break;
        clips.push_back(clip);
    }
    return clips;
}

/// The speaker's code: the third part of a pattern such as "all01_v[g]_vk[gc]". Empty when there is none.
std::string_view SpeakerOf(std::string_view pattern) {
    const std::string_view part = Helper::NamePart(pattern, 2);
    return part.substr(0, part.find('['));
}

} // namespace

ENGINE_REGISTER(PlayerVoice);

void PlayerVoice::Register(ClassTable<PlayerVoice>& table) {
    table.Field("VoicePattern", &PlayerVoice::VoicePattern);
    CountField(table, "VoiceGroupCount", &PlayerVoice::VoiceGroupCount, 100);
    table.Field("MulticastTo", &PlayerVoice::MulticastTo);
}

/// Visits this voice and each partner after it once, also when the chain leads back into itself.
template <class Action> void PlayerVoice::ForEachInChain(Action action) {
    if (IsBeingVisited) return;
    action(*this);
    // Set before the request is passed on and cleared on the way back. With A and B naming each
    // other, A acts, B acts, and the return to A stops at the check above.
    IsBeingVisited = true;
    if (MulticastTo) Guarded(*MulticastTo, "answering", [&] { MulticastTo->ForEachInChain(action); });
    IsBeingVisited = false;
}

void PlayerVoice::OnStarted() {
    // A partner has no player of its own. Its host loads it, whichever of the two starts first.
    if (!Player || !VoiceClip.empty()) return;
    ForEachInChain([this](PlayerVoice& voice) {
        voice.Player = Player;
        voice.LoadVoiceClips();
        voice.LoadWaitVoiceClips();
    });
}

void PlayerVoice::LoadVoiceClips() {
    const std::string folder =
        Format("Win32-Xenon/sound/player/player_{}/{}/", Player->PlayerName, Settings::Instance()->AudioLanguage());
    VoiceClip.clear();
    for (int group = 0; group < VoiceGroupCount; ++group) {
        // Empty groups are added too, so that the index stays equal to the group number. Group 4
        // of "all01_v[g]_vk[gc]" looks for "all01_v04_vk", then "all01_v04_vk2".
        VoiceClip.push_back(LoadGroup(folder + Helper::Replaced(VoicePattern, "[g]", Format("{:02}", group))));
    }
}

void PlayerVoice::LoadWaitVoiceClips() {
    WaitVoiceClip.clear();
    if (const auto quote = LoadVoiceLine(WaitQuoteName())) WaitVoiceClip.push_back(quote);
}

std::string PlayerVoice::WaitQuoteName() const {
    const StageManager& stage = *Player->StageManager;
    // For section 2 and the speaker "vk" the name ends in "01_w02_vk".
    return Format("{}01_w0{}_{}", EnumName(stage._Stage), static_cast<int>(stage.StageSection),
                  SpeakerOf(VoicePattern));
}

void PlayerVoice::Play(int group, bool randomPlayChance, bool multicasted) {
    // Partners speak uncut whatever the caller passed; only this voice follows `multicasted`. Each
    // voice also makes its own draw for staying silent.
    ForEachInChain(
        [&](PlayerVoice& voice) { voice.Speak(group, Pick::First, randomPlayChance, multicasted || &voice != this); });
}

void PlayerVoice::PlayRandom(int group, bool randomPlayChance, bool multicasted) {
    ForEachInChain(
        [&](PlayerVoice& voice) { voice.Speak(group, Pick::Any, randomPlayChance, multicasted || &voice != this); });
}

void PlayerVoice::PlayRandom(std::initializer_list<int> groups, bool randomPlayChance) {
    // With no groups there would be no element for the draw below to pick.
    if (std::empty(groups)) return;
    Speak(groups.begin()[Random().Range(0, static_cast<int>(groups.size()))], Pick::Any, randomPlayChance, false);
}

void PlayerVoice::Speak(int group, Pick pick, bool randomPlayChance, bool uncut) {
    if (!VoiceClip.HasIndex(group) || VoiceClip[group].empty()) return;
    const List<Asset<AudioClip>>& clips = VoiceClip[group];
    // With three clips the draw is 0 to 3, and 0 means silence: one request in four.
    if (randomPlayChance && Random().Range(0, clips.Count() + 1) == 0) return;
    const Asset<AudioClip> clip = pick == Pick::First ? clips.front() : Helper::PickRandom(clips);
    AudioManager::Instance()->PlayVoiceClip(Player->VoicesAudio, clip, 1, uncut);
}

bool PlayerVoice::CanPlayWait() const {
    // Looks one partner ahead, not down the whole chain, which matches the test in PlayWait.
    return !WaitVoiceClip.empty() || (MulticastTo && !MulticastTo->WaitVoiceClip.empty());
}

void PlayerVoice::PlayWait() {
    const bool hasQuote = !WaitVoiceClip.empty();
    const bool partnerHasQuote = MulticastTo && !MulticastTo->WaitVoiceClip.empty();
    // A voice that has already passed this request on answers it itself, so two partners cannot
    // hand it back and forth forever.
    if (partnerHasQuote && !IsBeingVisited) {
        // If both have quotes, the first call is spoken here, the second is passed on and the
        // third is spoken here again. Without a quote of its own, this voice passes on every call.
        const bool partnerSpeaks = IsPartnersTurn || !hasQuote;
        IsPartnersTurn = !IsPartnersTurn;
        if (partnerSpeaks) return PassTurnToPartner();
    }
    // The quote is requested by name; the loaded clip only tells whether there is one.
    if (hasQuote) Player->ShowSpokenHint(WaitQuoteName());
}

void PlayerVoice::PassTurnToPartner() {
    IsBeingVisited = true;
    Guarded(*MulticastTo, "answering", [this] { MulticastTo->PlayWait(); });
    IsBeingVisited = false;
}

} // namespace game
