#include "game/core/story/SaveFile.h"
#include "tests/support/SaveFileSample.h"

#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Now and then starts again from a sound file, so that no corpus is needed to get past the header.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr unsigned RestartInterval = 100;
    static const std::string sample = game::SaveFileSample().Bytes();
    if (seed % RestartInterval == 0) size = sample.copy(reinterpret_cast<char*>(data), capacity);
    return LLVMFuzzerMutate(data, size, capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto story = game::ParseSaveFile({reinterpret_cast<const char*>(data), size});
    if (!story) return 0;
    for (const int gem : *story->ObtainedGems) {
        if (gem < 0 || gem > game::GameData::StoryData::LastGemId) std::abort();
    }
    return 0;
}
