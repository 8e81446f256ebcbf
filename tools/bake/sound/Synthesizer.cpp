/*
 * Renders one layer of a sound to samples, either as a note with attack and release or as a loop.
 * Play drives the voice: on every sixteenth sample Control sets pitch, modulation and filters and
 * a new slope is laid for the level, while for each sample NextRaw sums the oscillators and
 * Filtered shapes the sum. A drone is the same voice, given a layer altered to suit the loop,
 * played a little too long and folded back onto its own start.
 */
#include "bake/sound/Synthesizer.h"

#include "bake/sound/Effects.h"
#include "bake/sound/Oscillator.h"

namespace bake {
namespace {

/// Samples between updates of pitch, filters and level.
constexpr std::size_t ControlPeriod = 16;

/// The two resonances of the mouth for a vowel, in hertz. They lie high, as in a small creature.
std::array<float, 2> FormantsOf(char vowel) {
    // Any other character, 'i' among them, gets the last pair, so no letter is refused here.
    switch (vowel) {
    case 'a': return {1000, 1550};
    case 'e': return {650, 2400};
    case 'o': return {600, 1000};
    case 'u': return {420, 900};
    default: return {400, 2900};
    }
}

float Swing(const Wobble& wobble, float time) { return Sin(2 * Pi * wobble.Hertz * time) * wobble.Depth; }

/// The state of one note while it sounds.
class Voice {
public:
    Voice(const Layer& layer, const Note& note, std::uint32_t seed)
        : Patch(layer), Played(note), Length(static_cast<float>(note.Length)) {
        // AddCopy works out the starting pitch through Hertz, which reads Patch, Played and
        // Length, so these must be set first.
        AddCopy(0, 0, seed);
        if (layer.Detune != 0) {
            AddCopy(layer.Detune, 0.31f, seed + 101);
            AddCopy(-layer.Detune * 0.87f, 0.57f, seed + 202); // unevenly, so that the beats do not line up
        }
        for (const char vowel : note.Vowels) {
            for (std::size_t formant = 0; formant < 2; ++formant)
                Formants[formant].Values.push_back(FormantsOf(vowel)[formant]);
        }
    }

    Signal Play(std::size_t samples) {
        Signal signal(samples);
        float level = 0, slope = 0;
        for (std::size_t index = 0; index < signal.size(); ++index) {
            if (index % ControlPeriod == 0) {
                Control(static_cast<float>(index) / SampleRate);
                // The slope starts from the level actually reached, so rounding errors do not pile
                // up. As that level begins at 0, even a layer without attack rises over 16 samples
                // instead of jumping.
                slope = (Level(static_cast<float>(index + ControlPeriod) / SampleRate) - level) / ControlPeriod;
            }
            signal[index] = Filtered(NextRaw()) * level;
            level += slope;
        }
        return signal;
    }

private:
    struct Copy {
        Oscillator Source;
        float Ratio;
    };

    void AddCopy(float semitones, float phase, std::uint32_t seed) {
        Copies.push_back({{Patch.Shape, Hertz(0) * Semitones(semitones), phase, seed}, Semitones(semitones)});
    }

    float Hertz(float time) const {
        // The clamp holds sweep and bend at their end values through the release.
        const float progress = Clamp01(time / Length);
        // A note with a frequency scales the whole sweep: if the first pitch value is 200 and the
        // note has 300 hertz, everything plays 1.5 times as high.
        const float key = Played.Hertz > 0 ? Played.Hertz / Patch.Pitch.Values[0] : 1;
        return Patch.Pitch.Geometric(progress) * key *
               Semitones(Patch.Transpose + Played.Bend * progress + Swing(Patch.Vibrato, time));
    }

    float Fall(float time) const {
        constexpr float DefaultDecay = 0.15f;
        // Either setting selects an exponential fall from 1 towards the sustain. With a sustain of
        // 0.4, one decay time leaves 0.4 + 0.6 * 0.37 = 0.62.
        if (Patch.Decay || Patch.Sustain)
            return LerpUnclamped(Patch.Sustain.value_or(0), 1, std::exp(-time / Patch.Decay.value_or(DefaultDecay)));
        // The 0.9 lets the fall start before it ends even when the attack outlasts a note without
        // release.
        return Square(1 - InverseLerp(Min(Patch.Attack, Length * 0.9f), Length + Patch.Release, time));
    }

    float Level(float time) const {
        const float rise = Patch.Attack > 0 ? SmoothStep(0, 1, time / Patch.Attack) : 1;
        const float release = Square(1 - InverseLerp(Length, Length + Patch.Release, time));
        // Moves between 1 - Depth and 1: a depth of 0.4 gives 0.6 to 1.
        const float tremolo = 1 - (Patch.Tremolo.Depth - Swing(Patch.Tremolo, time)) / 2;
        return rise * Fall(time) * release * tremolo * Patch.Gain.Linear(time / Length) * Played.Strength;
    }

    void Control(float time) {
        constexpr float MouthResonance = 4;
        const float progress = time / Length;
        // The cap stays under half a cycle per sample, beyond which a wave folds back to a lower
        // pitch.
        Step = Min(Hertz(time) / SampleRate, 0.45f);
        // Dividing by 2 Pi turns radians into cycles, the unit of the phase shift.
        FmCycles = Patch.FmDepth * std::exp(-time / Patch.FmDecay) / (2 * Pi);
        if (Patch.Lowpass) Low.Tune(Patch.Lowpass.Geometric(progress), Patch.Resonance);
        if (Patch.Highpass) High.Tune(Patch.Highpass.Geometric(progress), Patch.Resonance);
        if (Patch.Bandpass) Band.Tune(Patch.Bandpass.Geometric(progress), Patch.Resonance);
        if (!Formants[0]) return;
        for (std::size_t formant = 0; formant < 2; ++formant)
            Mouth[formant].Tune(Formants[formant].Geometric(progress), MouthResonance);
    }

    float NextRaw() {
        float shift = 0;
        if (Patch.FmDepth != 0) {
            shift = Sin(2 * Pi * static_cast<float>(FmPhase)) * FmCycles;
            FmPhase += Step * Patch.FmRatio;
            // Wrapped to one cycle, as an ever growing phase would lose precision in the cast to
            // float.
            FmPhase -= std::floor(FmPhase);
        }
        float sum = 0;
        for (Copy& copy : Copies) sum += copy.Source.Next(Step * copy.Ratio, shift);
        if (Copies.size() > 1) sum /= 2;
        // Dividing by tanh(Drive) keeps 1 at 1 while quieter samples rise: with a drive of 3, 0.5
        // becomes 0.91.
        return Patch.Drive > 0 ? std::tanh(sum * Patch.Drive) / std::tanh(Patch.Drive) : sum;
    }

    float Filtered(float sample) {
        if (Formants[0]) {
            const Filter::Outputs throat = Mouth[0].Process(sample);
            // Both resonances hear the raw sample, which is replaced only once the sum is done;
            // the filters below work one after another.
            sample = throat.Low * 0.3f + throat.Band * 1.2f + Mouth[1].Process(sample).Band;
        }
        if (Patch.Lowpass) sample = Low.Process(sample).Low;
        if (Patch.Highpass) sample = High.Process(sample).High;
        if (Patch.Bandpass) sample = Band.Process(sample).Band;
        return sample;
    }

    // Layer and note are only referred to and must outlive the voice. The temporary note in
    // PlayDrone lasts until its Play has returned.
    const Layer& Patch;
    const Note& Played;
    float Length;
    std::vector<Copy> Copies;
    float Step = 0; ///< cycles per sample
    double FmPhase = 0;
    float FmCycles = 0;
    Filter Low, High, Band;
    std::array<Sweep, 2> Formants;
    std::array<Filter, 2> Mouth;
};

/// The nearest frequency that fits a whole number of cycles into a loop.
float Fitted(float hertz, float seconds) { return hertz > 0 ? Max(Round(hertz * seconds), 1.0f) / seconds : 0; }

// Rounds to whole cycles per loop: over 4 seconds, 0.3 hertz makes 1.2 cycles, rounded to 1, hence
// 0.25 hertz. Transpose enters the pitch before rounding and is then cleared, or Hertz would apply
// it twice.
void FitToLoop(Layer& layer, float seconds) {
    layer.Vibrato.Hertz = Fitted(layer.Vibrato.Hertz, seconds);
    layer.Tremolo.Hertz = Fitted(layer.Tremolo.Hertz, seconds);
    for (float& hertz : layer.Pitch.Values) hertz = Fitted(hertz * Semitones(layer.Transpose), seconds);
    layer.Transpose = 0;
}

} // namespace

Signal PlayNote(const Layer& layer, const Note& note, std::uint32_t seed) {
    return Voice(layer, note, seed).Play(SamplesIn(note.Length + layer.Release));
}

Signal PlayDrone(Layer layer, float seconds, std::uint32_t seed) {
    constexpr float LongestOverlap = 0.1f; // seconds
    const float overlap = Min(LongestOverlap, seconds / 4);
    FitToLoop(layer, seconds);
    layer.Attack = 0;
    layer.Sustain = 1;
    // Keeps the level from falling after the nominal length, where the overlap is taken.
    layer.Release = Infinity;
    const std::size_t length = SamplesIn(seconds), fade = SamplesIn(overlap);
    Signal signal = Voice(layer, {.Length = seconds}, seed).Play(length + fade);

    // What follows the end fades into the start. Two noises add by their power, two equal waves by their height.
    const bool isNoise = layer.Shape == Wave::Noise || layer.Shape == Wave::Rumble;
    const auto gain = [&](float share) { return isNoise ? Sqrt(share) : share; };
    for (std::size_t index = 0; index < fade; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(fade);
        // At index 0 the result is wholly signal[length], the sample that follows the loop's last
        // one, so the jump back is smooth. The overlap is at most a quarter of the loop, so the
        // samples read here are not yet overwritten.
        signal[index] = signal[index] * gain(share) + signal[length + index] * gain(1 - share);
    }
    signal.resize(length);
    return signal;
}

} // namespace bake
