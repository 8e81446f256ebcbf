#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// A preference that a game reads, and the values that it can take.
struct PreferenceRange {
    std::string Key;
    double Lowest = 0, Highest = 1;
    bool IsWhole = true;

    bool Holds(double value) const {
        return value >= Lowest && value <= Highest && (!IsWhole || value == static_cast<int>(value));
    }
};

/// Small numbers kept between runs, in the user folder. Reached as `Service<Preferences>()`.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";

    /// Files that are set aside take the names FileName + ".damaged", ".damaged.2" and so on, up to this many.
    static constexpr int MostSetAside = 10;

    /// Far more than any game stores, and little enough to read at once.
    static constexpr std::uintmax_t MostBytes = 1 << 20;

    /// Reads the file. One that is damaged or cannot be read is set aside with a warning; when it cannot be set
    /// aside, it stays, and this run saves nothing over it.
    Preferences();

    bool Has(std::string_view key) const { return Find(key).has_value(); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    /// Drops the key's stored value and its override, so that the default answers.
    void Forget(const std::string& key) {
        Stored.erase(key);
        Overrides.erase(key);
    }

    /// Replaces the file in one move, so that a crash never leaves half of it. A failure is logged.
    void Save() const;

    /// Answers for a key that is not stored, in place of the caller's fallback.
    void SetDefault(std::string_view key, double value) { Defaults.insert_or_assign(std::string(key), value); }

    /// Hides the stored value for this run. It never reaches the file, unless the key is set to something else.
    void Override(std::string_view key, double value) { Overrides.insert_or_assign(std::string(key), value); }

private:
    using Table = std::map<std::string, double, std::less<>>;

    std::optional<double> Find(std::string_view key) const;
    void Set(std::string_view key, double value);
    void Read();
    void SetAside(std::string_view damage);

    std::filesystem::path File;
    bool KeepsDamagedFile = false; ///< the file in place could not be set aside, so saving would lose it
    Table Stored, Defaults, Overrides;
};

} // namespace engine
