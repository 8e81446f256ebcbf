#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/World.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

/// False, with `errno` set, unless all of it has reached the disk.
bool WriteDurably(const fs::path& file, const std::string& content) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

} // namespace

Preferences::Preferences() {
    const fs::path& folder = World::Current().Options.UserFolder;
    if (folder.empty()) return;
    File = folder / FileName;
    try {
        Read();
    } catch (const DataError& damage) {
        Stored.clear();
        const fs::path aside = WithSuffix(File, ".damaged");
        std::error_code failure;
        fs::rename(File, aside, failure);
        if (!failure) {
            LogWarning("The preferences are damaged and have been set aside as {}; the defaults apply. {}",
                       aside.string(), damage.what());
        } else {
            LogWarning("The preferences are damaged, and the defaults apply. They could not be set aside, so {} is "
                       "left as it was: {}. {}",
                       File.string(), failure.message(), damage.what());
        }
    }
}

void Preferences::Read() {
    const auto json = ReadFile(File);
    if (!json) return;
    const Document document(*json, File.string());
    for (const auto& [key, value] : document.Root().Members()) Stored[key.Text()] = value.Float();
}

std::optional<double> Preferences::Find(std::string_view key) const {
    for (const Table* table : {&Overrides, &Stored, &Defaults}) {
        if (const auto found = table->find(key); found != table->end()) return found->second;
    }
    return std::nullopt;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Has(key) ? TruncateToInt(GetFloat(key)) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const double value = Find(key).value_or(fallback);
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}

void Preferences::Set(std::string_view key, double value) {
    if (const auto found = Overrides.find(key); found != Overrides.end()) {
        if (GetFloat(key) == static_cast<float>(value)) return;
        Overrides.erase(found);
    }
    if (std::isfinite(value)) Stored.insert_or_assign(std::string(key), value);
}

void Preferences::Save() const {
    if (File.empty()) return;
    JsonWriter json;
    json.BeginRecord();
    for (const auto& [key, value] : Stored) {
        json.Key(key);
        json.Float(static_cast<float>(value));
    }
    json.EndRecord();

    std::error_code ignored;
    fs::create_directories(File.parent_path(), ignored);
    const fs::path draft = WithSuffix(File, ".new");
    if (WriteDurably(draft, json.Result() + '\n') && std::rename(draft.c_str(), File.c_str()) == 0) return;
    LogError("The preferences could not be saved to {}: {}", File.string(), std::strerror(errno));
    fs::remove(draft, ignored);
}

} // namespace engine
