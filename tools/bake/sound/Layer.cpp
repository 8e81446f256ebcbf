/*
 * Turns the keys of a sound into Layer values ready to play. WithLikeness merges a sound with its
 * model and the defaults. ReadLayers lays each layer's keys over the sound's and reads them in
 * three passes, tone, envelope and notes, in that order because the notes need the pitch and
 * length stored before. The Sweep methods interpolate between the values read here.
 */
#include "bake/sound/Layer.h"

#include <array>

namespace bake {
namespace {

constexpr float Longest = 60; ///< seconds
// In the order of Wave, since ReadTone casts the choice made here to that enum.
constexpr std::array<std::string_view, 8> WaveNames{"sine", "triangle", "square", "pulse",
                                                    "saw",  "noise",    "rumble", "pluck"};
constexpr auto Keys = std::to_array<std::string_view>(
    {"wave",    "pitch",  "transpose", "length",   "start",    "attack",    "decay", "sustain",
     "release", "gain",   "lowpass",   "highpass", "bandpass", "resonance", "fm",    "vibrato",
     "tremolo", "detune", "drive",     "notes",    "step",     "repeat",    "say"});

/// The two values around a point of a sweep, and how far it lies between them.
std::array<float, 3> Around(const std::vector<float>& values, float progress) {
    // With three values, progress 0.75 gives place 1.5: the second and third values, half way
    // between. At progress 1 the last value is returned twice. `values` must not be empty, or
    // size() - 1 wraps.
    const float place = Clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return {values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index)};
}

template <class Read> void ReadSweep(const Data* data, Sweep& sweep, Read read) {
    const auto items = OneOrMany(data);
    // Given values replace the default sweep as a whole; without any, the default stays, such as
    // 440 for Pitch.
    if (!items.empty()) sweep.Values.clear();
    for (const Data& item : items) sweep.Values.push_back(read(item));
}

Wobble ReadWobble(const Data* data) { return data ? Wobble{(*data)[0].Float(), (*data)[1].Float()} : Wobble{}; }

void ReadTone(const Overlay& keys, Layer& layer) {
    if (keys.Find("say")) layer.Shape = Wave::Saw;
    if (const Data* wave = keys.Find("wave")) layer.Shape = static_cast<Wave>(ReadChoice(*wave, WaveNames));
    ReadSweep(keys.Find("pitch"), layer.Pitch, ReadPitch);
    ReadSweep(keys.Find("lowpass"), layer.Lowpass, ReadPitch);
    ReadSweep(keys.Find("highpass"), layer.Highpass, ReadPitch);
    ReadSweep(keys.Find("bandpass"), layer.Bandpass, ReadPitch);
    layer.Resonance = ReadNumber(keys, "resonance", layer.Resonance, 0.05f, 100);
    if (const Data* fm = keys.Find("fm")) {
        layer.FmRatio = (*fm)[0].Float();
        layer.FmDepth = (*fm)[1].Float();
        if (fm->Count() > 2) layer.FmDecay = ReadNumber((*fm)[2], 0.001f, Longest);
    }
    layer.Vibrato = ReadWobble(keys.Find("vibrato"));
    layer.Detune = keys.Number("detune", 0);
    layer.Drive = keys.Number("drive", 0);
}

void ReadEnvelope(const Overlay& keys, Layer& layer) {
    layer.HasOwnLength = keys.Find("length") != nullptr;
    layer.Length = ReadNumber(keys, "length", layer.Length, 0.001f, Longest);
    layer.Start = ReadNumber(keys, "start", 0, 0, Longest);
    layer.Attack = ReadNumber(keys, "attack", keys.Find("say") ? 0.015f : layer.Attack, 0, Longest);
    if (const Data* decay = keys.Find("decay")) layer.Decay = ReadNumber(*decay, 0.001f, Longest);
    if (keys.Find("say")) layer.Sustain = 0.7f;
    if (const Data* sustain = keys.Find("sustain")) layer.Sustain = sustain->Float();
    // This tests whether the two optionals hold a value, so a sustain of 0 counts too. Both must
    // be read before this line.
    layer.Release = ReadNumber(keys, "release", layer.Decay || layer.Sustain ? 0.03f : 0, 0, Longest);
    ReadSweep(keys.Find("gain"), layer.Gain, [](const Data& gain) { return gain.Float(); });
    layer.Tremolo = ReadWobble(keys.Find("tremolo"));
}

void ReadNotes(const Overlay& keys, Layer& layer) {
    const Data* speech = keys.Find("say");
    const Data* notes = keys.Find("notes");
    const double step = ReadNumber(keys, "step", speech ? 0.11f : 0.1f, 0, Longest);
    const int repeats = RoundToInt(ReadNumber(keys, "repeat", 1, 1, 1000));
    const Phrase phrase = speech  ? ReadSpeech(*speech, layer.Pitch.Values[0])
                          : notes ? ReadPhrase(*notes)
                                  : Phrase{{{0, 1}}, 1};
    layer.IsSingleNote = !speech && !notes && repeats == 1;
    for (int round = 0; round < repeats; ++round) {
        for (Note note : phrase.Notes) {
            note.Start = (note.Start + round * phrase.Steps) * step;
            // A note of one step lasts layer.Length, and each further step adds `step`. With a
            // length of 0.3 and a step of 0.1, three steps last 0.5 seconds. Speech ignores
            // layer.Length.
            note.Length = speech ? note.Length * step : layer.Length + (note.Length - 1) * step;
            layer.Notes.push_back(note);
        }
    }
}

Layer ReadLayer(const Overlay& keys, float transpose) {
    Layer layer{.Transpose = transpose};
    ReadTone(keys, layer);
    ReadEnvelope(keys, layer);
    ReadNotes(keys, layer);
    return layer;
}

} // namespace

float Sweep::Linear(float progress) const {
    const auto [from, to, t] = Around(Values, progress);
    return Lerp(from, to, t);
}

float Sweep::Geometric(float progress) const {
    const auto [from, to, t] = Around(Values, progress);
    // Half way from 220 to 880 this gives 440. The early return also keeps two zeros from being
    // divided.
    return from == to ? from : from * std::pow(to / from, t);
}

std::span<const std::string_view> LayerKeys() { return Keys; }

std::vector<Layer> ReadLayers(const Overlay& sound) {
    const float transpose = sound.Number("transpose", 0);
    std::vector<Layer> layers;
    for (const Data& data : OneOrMany(sound.Find("layers"))) {
        const Overlay own(data);
        AllowOnly(own, {Keys});
        Overlay keys = sound;
        keys.Add(data);
        // `keys` holds only the winning transpose, so the layer's own is read from `own` and
        // added: 12 on the sound and -5 on the layer make 7.
        layers.push_back(ReadLayer(keys, transpose + own.Number("transpose", 0)));
    }
    // A sound without layers is itself the one layer, so the result is never empty; ReadSound
    // relies on that for its loop length.
    if (layers.empty()) layers.push_back(ReadLayer(sound, transpose));
    return layers;
}

// Follows the chain of models by recursion; the defaults enter only at its far end, beneath
// everything else. A ring of models is noticed by depth: the call fails when a sound at depth 17
// still has a "like".
Overlay WithLikeness(const Data& sound, const Overlay& library, const Overlay& defaults, int depth) {
    constexpr int DeepestLikeness = 16;
    Overlay keys = defaults;
    if (const Data* like = sound.Find("like")) {
        const Data* model = library.Find(like->AsName());
        if (!model) like->Fail("no such sound: " + like->Text());
        if (depth > DeepestLikeness) like->Fail("this sound is like itself");
        keys = WithLikeness(*model, library, defaults, depth + 1);
    }
    keys.Add(sound);
    keys.Remove("like");
    return keys;
}

} // namespace bake
