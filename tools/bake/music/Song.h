#pragma once

#include "bake/sound/Effects.h"
#include "bake/sound/Layer.h"

namespace bake {

/// An instrument with all that it plays.
struct Part {
    std::vector<Layer> Layers;
    std::vector<Note> Notes; ///< timed in seconds
    float Level = 0.5f;      ///< its peak in the mix
    float Pan = 0;
    float Width = 0; ///< 0 to 1
    float Room = 1;
    float EchoSeconds = 0, EchoFeedback = 0;
};

struct Song {
    std::vector<Part> Parts;
    double Seconds = 0;
    float Reverb = 0;
    bool Loop = true;
};

/// Plays and mixes a song. All songs come out equally loud, and a little under the sound effects.
Stereo MixSong(const Song& song);

} // namespace bake
