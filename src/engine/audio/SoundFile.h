#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct AudioClip;

/// Reads a file's header; nothing when it is not a sound of one or two channels.
std::optional<AudioClip> ProbeSoundFile(const std::filesystem::path& file);

/// All samples, with the channels in turn; empty when the file cannot be read. Safe on any thread.
std::vector<std::int16_t> DecodeSoundFile(const std::filesystem::path& file);

} // namespace engine
