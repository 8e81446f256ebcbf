#pragma once

#include "engine/data/Overlay.h"
#include "engine/math/Scalar.h"

#include <filesystem>

namespace bake {

using namespace engine;
using Path = std::filesystem::path;

/// One file to bake.
struct Job {
    std::string Output; ///< a resource path with its extension
    std::string Recipe; ///< all the data that the result depends on

    /// Writes the file. It runs on any thread, so it holds what it needs as plain values, not as `Data`.
    std::function<void(const Path& file)> Bake;
};

/// Rejects any other key, to catch misspellings.
void AllowOnly(const Overlay& keys, std::initializer_list<std::span<const std::string_view>> allowed);

/// The index of the name that `data` holds.
int ReadChoice(const Data& data, std::span<const std::string_view> names);

/// A number that must lie within a range.
float ReadNumber(const Data& data, float lowest, float highest);
float ReadNumber(const Overlay& keys, Name key, float fallback, float lowest, float highest);

/// The keys as text, for `Job::Recipe`.
std::string Describe(const Overlay& keys);

} // namespace bake
