/*
 * Reads sounds and banks into jobs, one Ogg file for each combination of variants. AddJobs applies
 * the variants and reads the Sound at once, so keys are checked before a job runs; the job renders
 * later from its own copy. Rendering plays the layers, adds echoes and reverberation, loops or
 * trims the result and normalizes it.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/sound/Effects.h"
#include "bake/sound/Synthesizer.h"

namespace bake {
namespace {

constexpr std::array<std::string_view, 7> SoundKeys{"define", "layers", "volume", "echo", "reverb", "loop", "variants"};

/// Leaves room for the overshoot of a lossy encoding.
constexpr float HighestPeak = 0.9f;
constexpr float RoomSeconds = 1.1f;
constexpr double ShortestSound = 0.01; ///< seconds

struct Sound {
    std::vector<Layer> Layers;
    float Volume = 0.7f;
    float EchoSeconds = 0, EchoFeedback = 0;
    float Reverb = 0;
    float LoopSeconds = 0; ///< 0 plays once
};

Sound ReadSound(const Overlay& keys) {
    AllowOnly(keys, {SoundKeys, LayerKeys()});
    Sound sound{ReadLayers(keys)};
    sound.Volume = Min(keys.Number("volume", sound.Volume), HighestPeak);
    sound.Reverb = ReadNumber(keys, "reverb", 0, 0, 1);
    if (const Data* echo = keys.Find("echo")) {
        sound.EchoSeconds = ReadNumber((*echo)[0], 0, 2);
        sound.EchoFeedback = ReadNumber((*echo)[1], 0, 0.9f);
    }
    if (keys.Flag("loop")) sound.LoopSeconds = ReadNumber(keys, "length", sound.Layers[0].Length, 0.01f, 60);
    return sound;
}

Signal PlayLayers(const Sound& sound) {
    Signal once, drones;
    std::uint32_t seed = 0;
    for (const Layer& layer : sound.Layers) {
        // In a loop, a single note without decay becomes a drone made for the loop's length, and
        // is mixed in from sample 0.
        if (sound.LoopSeconds > 0 && layer.IsSingleNote && !layer.Decay) {
            Mix(drones, PlayDrone(layer, sound.LoopSeconds, ++seed));
            continue;
        }
        for (const Note& note : layer.Notes)
            Mix(once, PlayNote(layer, note, ++seed), 1, SamplesIn(layer.Start + note.Start));
    }
    Mix(once, drones);
    return once;
}

Signal Render(const Sound& sound) {
    Signal signal = PlayLayers(sound);
    // Echoes runs once, before the first Mix, so the repeats are not echoed again. Both sides end
    // up in the one channel.
    for (const Signal& side : Echoes(signal, sound.EchoSeconds, sound.EchoFeedback)) Mix(signal, side);
    if (sound.Reverb > 0) Mix(signal, Reverberation(signal, RoomSeconds)[0], sound.Reverb);
    // Folding follows the effects so that their tails ring into the start of the loop. Normalize
    // comes last because all of these steps can change the peak.
    if (sound.LoopSeconds > 0) FoldIntoLoop(signal, SamplesIn(sound.LoopSeconds));
    else EndAt(signal, std::max(AudibleLength(signal), SamplesIn(ShortestSound)));
    Normalize(signal, sound.Volume);
    return signal;
}

/// A record of variants, or else one that changes nothing.
std::vector<std::pair<std::string, Overlay>> ReadVariants(const Data* variants) {
    // One empty entry makes the callers' loops run once, with no added name and no changes.
    if (!variants || variants->IsNull()) return {{}};
    std::vector<std::pair<std::string, Overlay>> result;
    for (const auto& [name, keys] : variants->Members()) result.emplace_back(name.Text(), keys);
    return result;
}

/// A variant's transposition adds to what the sound has already; its other keys replace.
void Vary(Overlay& keys, float& transpose, const Overlay& variant) {
    for (const auto& [key, value] : variant.Entries()) {
        // Summed apart from `keys`, where Set would replace the sound's own value. A sound at 2,
        // its variant at 12 and a bank variant at -5 make 9.
        if (key == "transpose") transpose += value->Float();
        else keys.Set(key, *value);
    }
}

void AddJobs(std::vector<Job>& jobs, const std::string& resource, const Overlay& plain, const Overlay& bankVariant) {
    for (const auto& [suffix, variant] : ReadVariants(plain.Find("variants"))) {
        Overlay keys = plain;
        float transpose = 0;
        Vary(keys, transpose, variant);
        // Applied second, so the bank's keys win over those of the sound's variant.
        Vary(keys, transpose, bankVariant);
        Sound sound = ReadSound(keys);
        for (Layer& layer : sound.Layers) layer.Transpose += transpose;
        // The summed transposition is not in `keys`, so it is appended to their description. The
        // lambda copies `sound`, a local that is gone when the job runs.
        jobs.push_back({resource + suffix + ".ogg", Describe(keys) + std::to_string(transpose),
                        [sound](const Path& file) { WriteSound(file, std::array{Render(sound)}); }});
    }
}

} // namespace

std::vector<Job> ReadSoundJobs(const std::string& resource, const Data& sound) {
    std::vector<Job> jobs;
    AddJobs(jobs, resource, Overlay(sound), {});
    return jobs;
}

std::vector<Job> ReadBankJobs(const std::string& resource, const Data& bank) {
    const Overlay defaults = bank.Find("defaults") ? Overlay(*bank.Find("defaults")) : Overlay();
    Overlay sounds(bank);
    // What remains serves both as the list of sounds and as the library for "like", so none of
    // these three can be a model.
    for (const char* key : {"define", "defaults", "variants"}) sounds.Remove(key);
    std::vector<Job> jobs;
    for (const auto& [prefix, variant] : ReadVariants(bank.Find("variants"))) {
        for (const auto& [name, sound] : sounds.Entries()) {
            AddJobs(jobs, resource + '/' + prefix + name.Text(), WithLikeness(*sound, sounds, defaults), variant);
        }
    }
    return jobs;
}

} // namespace bake
