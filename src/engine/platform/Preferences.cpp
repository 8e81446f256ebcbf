/*
 * Loads a small JSON record of numbers on construction, answers lookups from three tables, and
 * writes one of them back on `Save`. Lookups go through `Find`, where an override beats a stored
 * value and a stored value beats a default. A damaged file is renamed out of the way so that a
 * later save cannot destroy it, and if that fails, a flag blocks saving. Changes stay in memory
 * until `Save`, which writes a draft beside the file and renames it into place.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/World.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

/// False, with `errno` set, unless all of it has reached the disk. Whatever lay at `file` is replaced, and a link
/// there is not followed: it could lead anywhere.
bool WriteDurably(const fs::path& file, const std::string& content) {
    // Clearing the name first lets `O_EXCL` insist on a new file: if something else appears there
    // in between, the open fails.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return false;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    std::FILE* stream = fdopen(descriptor, "wb");
    if (!stream) {
        // No stream took ownership of the descriptor, so it has to be closed by hand.
        close(descriptor);
        return false;
    }
    // The order matters: `fflush` passes the buffer to the system, and only then can `fsync` force
    // it to the disk.
    const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // `fclose` stands first so that it runs even after a failed write; its own failure counts too.
    return std::fclose(stream) == 0 && written;
}

/// Moves a file to the first of its names aside where nothing lies yet. Nothing, with `errno` set, when all are taken
/// or the move fails.
std::optional<fs::path> MoveAside(const fs::path& file) {
    for (int number = 1; number <= Preferences::MostSetAside; ++number) {
        const fs::path aside = WithSuffix(file, number == 1 ? ".damaged" : Format(".damaged.{}", number));
        // Checks and moves in one step, so a file that appears at the new name meanwhile is not
        // lost.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        // Other errors, such as a folder that cannot be written, would not go away with another
        // name.
        if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
        // A file system that cannot refuse to replace a file.
        struct stat status;
        // `lstat` looks at the name itself, so even a link that leads nowhere counts as taken.
        if (lstat(aside.c_str(), &status) == 0) continue;
        return std::rename(file.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
    }
    // The `lstat` before may have succeeded and left another value, and `SetAside` prints this
    // one.
    errno = EEXIST;
    return std::nullopt;
}

/// The text of the file; nothing when there is none. Throws a `DataError` for anything else that lies there.
std::optional<std::string> ReadSmallFile(const fs::path& file) {
    const auto unreadable = [&](std::string_view why) {
        return DataError(Format("{}: cannot be read: {}", file.string(), why));
    };
    struct stat status;
    if (stat(file.c_str(), &status) != 0) {
        // Kept because the `lstat` below may overwrite `errno`.
        const int problem = errno;
        if (problem == ENOENT && lstat(file.c_str(), &status) != 0) return std::nullopt;
        throw unreadable(std::strerror(problem)); // such as a link that leads nowhere, or to itself
    }
    // Checked before opening, since `fopen` on a named pipe would wait for a writer.
    if (!S_ISREG(status.st_mode)) throw unreadable("it is not a file");
    if (static_cast<std::uintmax_t>(status.st_size) > Preferences::MostBytes) {
        throw DataError(Format("{}: is larger than {} bytes", file.string(), Preferences::MostBytes));
    }
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) throw unreadable(std::strerror(errno));
    // A file that grows meanwhile is read no further than one byte past its size.
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    content.resize(std::fread(content.data(), 1, content.size(), stream));
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) throw unreadable("the read failed");
    // Catches growth after the first check: a file of exactly 1048576 bytes that gains more is
    // read to 1048577 and refused.
    if (content.size() > Preferences::MostBytes) {
        throw DataError(Format("{}: is larger than {} bytes", file.string(), Preferences::MostBytes));
    }
    return content;
}

} // namespace

Preferences::Preferences() {
    const fs::path& folder = World::Current().Options.UserFolder;
    if (folder.empty()) return;
    File = folder / FileName;
    try {
        Read();
    } catch (const DataError& damage) {
        // `Read` may have stored some keys before it met the damage; half a file is not used.
        Stored.clear();
        SetAside(damage.what());
    }
}

void Preferences::SetAside(std::string_view damage) {
    if (const auto aside = MoveAside(File)) {
        LogWarning("The preferences are damaged and have been set aside as {}; the defaults apply. {}", aside->string(),
                   damage);
        return;
    }
    KeepsDamagedFile = true;
    LogWarning("The preferences are damaged, and the defaults apply. They could not be set aside, so {} is left as "
               "it was: {}. {}",
               File.string(), std::strerror(errno), damage);
}

void Preferences::Read() {
    const auto json = ReadSmallFile(File);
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
    // The fallback is returned as it is, without a detour through `float`.
    return Has(key) ? TruncateToInt(GetFloat(key)) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const double value = Find(key).value_or(fallback);
    // Converting a `double` beyond the range of `float` is undefined, so such values end at the
    // largest float.
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -limit, limit));
}

// Writing back the value that an override gives changes nothing, so a game that saves what it read
// does not make the override permanent. With 0.5 over a stored 1, setting 0.5 keeps both, while
// setting 0.8 drops the override and stores 0.8.
void Preferences::Set(std::string_view key, double value) {
    if (const auto found = Overrides.find(key); found != Overrides.end()) {
        if (GetFloat(key) == static_cast<float>(value)) return;
        Overrides.erase(found);
    }
    // JSON has no way to write infinity or NaN, so these leave the stored value as it was.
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

    if (KeepsDamagedFile) {
        LogError("The preferences could not be saved to {}, which holds damaged preferences that are kept",
                 File.string());
        return;
    }
    std::error_code ignored;
    // A failure here needs no report of its own: the draft then cannot be opened, and that is
    // logged.
    fs::create_directories(File.parent_path(), ignored);
    const fs::path draft = WithSuffix(File, ".new");
    // The draft lies in the same folder, so the rename replaces the file in one step, and its
    // content is on the disk by then.
    if (WriteDurably(draft, json.Result() + '\n') && std::rename(draft.c_str(), File.c_str()) == 0) return;
    LogError("The preferences could not be saved to {}: {}", File.string(), std::strerror(errno));
    fs::remove(draft, ignored);
}

} // namespace engine
