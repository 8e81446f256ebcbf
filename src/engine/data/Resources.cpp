/*
 * Finds files in a list of folders and keeps what was made from them. Documents are parsed once
 * and owned here until the end, so pointers to them and their nodes stay good. Assets lie on one
 * shelf for each kind, looked up by path or by their description in JSON, and are shared until
 * `UnloadUnused` finds that only the shelf holds them. Loading an asset may call back into the
 * same object for others.
 */
#include "engine/data/Resources.h"

#include "engine/core/Format.h"
#include "engine/core/Nesting.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int MaxLoadDepth = 40;

// These look files up without `std::filesystem::path`, which would allocate for each part of a path: voice lines
// are found in play.

/// Relative, and without a part "..".
bool StaysInside(std::string_view relativePath) {
    // `stat` would stop reading at a NUL, so the name checked and the file opened could differ.
    if (relativePath.find('\0') != std::string_view::npos || relativePath.starts_with('/')) return false;
    // Compares whole parts: "a/../b" is refused at its second part, while "a..b" passes. At the
    // last part `end` is the full size, so `start` moves past it and the loop ends.
    for (std::size_t start = 0; start <= relativePath.size();) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (relativePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsFile(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFile(const fs::path& path) { return IsFile(path.c_str()); }

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    if (!IsFile(file)) return std::nullopt; // opening a pipe would wait for ever
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // An empty file inserts nothing and sets the fail bit of `content`, but still gives an empty
    // string, not nothing.
    content << stream.rdbuf();
    return std::move(content).str();
}

Resources::Resources(std::vector<fs::path> folders) : Folders(std::move(folders)) {}

std::optional<fs::path> Resources::FindFile(std::string_view relativePath) const {
    if (!StaysInside(relativePath)) return std::nullopt;
    std::size_t longest = 0;
    for (const fs::path& folder : Folders) longest = std::max(longest, folder.native().size());
    std::string file;
    // Room for the longest candidate, so that trying the folders allocates only once.
    file.reserve(longest + 1 + relativePath.size());
    for (const fs::path& folder : Folders) {
        // Joined as `folder / relativePath` would join them.
        file = folder.native();
        // An empty folder gets no slash, which would turn the relative path into an absolute one.
        if (!file.empty() && !file.ends_with('/')) file += '/';
        file += relativePath;
        if (IsFile(file.c_str())) return fs::path(std::move(file));
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::FindResource(std::string_view path, std::string_view extension) const {
    return FindFile(Format("resources/{}{}", path, extension));
}

std::vector<std::string> Resources::ListFiles(std::string_view folder, std::string_view ending) const {
    if (!StaysInside(folder)) return {};
    // Sorts the paths and merges a file that several folders have.
    std::set<std::string> found;
    for (const fs::path& root : Folders) {
        std::error_code missing;
        // With the error code, a folder that a root lacks gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            std::string path = entry.path().lexically_relative(root).generic_string();
            if (path.ends_with(ending) && IsFile(entry.path())) found.insert(std::move(path));
        }
    }
    return {found.begin(), found.end()};
}

const Document* Resources::FindDocument(std::string_view relativePath) {
    if (const auto known = DocumentsByPath.find(relativePath); known != DocumentsByPath.end()) return known->second;
    const auto file = FindFile(relativePath);
    const auto json = file ? ReadFile(*file) : std::nullopt;
    // A missing file is not remembered, so a later call looks for it again.
    if (!json) return nullptr;
    const Document& document = AddDocument(*json, Format("data/{}", relativePath));
    return DocumentsByPath[std::string(relativePath)] = &document;
}

const Document& Resources::OpenDocument(const fs::path& file) {
    // Keys here are absolute, while those of `FindDocument` are relative to the data folders; a
    // file reached both ways is parsed twice.
    const std::string key = fs::absolute(file).string();
    if (const auto known = DocumentsByPath.find(key); known != DocumentsByPath.end()) return *known->second;
    const auto json = ReadFile(file);
    if (!json) throw DataError(Format("{}: cannot be read", file.string()));
    const Document& document = AddDocument(*json, file.string());
    return *(DocumentsByPath[key] = &document);
}

const Document& Resources::AddDocument(std::string_view json, std::string name) {
    return *Documents.emplace_back(std::make_unique<Document>(json, std::move(name)));
}

std::shared_ptr<void> Resources::LoadPath(std::type_index kind, std::string_view path, PathLoader load) {
    // The reference survives nested loads, because a `std::map` does not move its entries when
    // others are added.
    auto& known = Shelves[kind].ByText;
    if (const auto found = known.find(path); found != known.end()) return found->second;
    // An asset is shelved only once it is complete, so one that includes itself is not found above
    // and loads again, until this limit ends the cycle.
    if (LoadDepth >= MaxLoadDepth) throw DataError(Format("data/resources/{}: includes itself", path));
    const Nesting level(LoadDepth, MaxLoadDepth, "");
    std::shared_ptr<void> asset = load(*this, path);
    if (asset) known.emplace(path, asset);
    return asset;
}

std::shared_ptr<void> Resources::LoadInline(std::type_index kind, const Data& data, DataLoader load) {
    Shelf& shelf = Shelves[kind];
    // The address of the data is tried first, which saves writing it out as JSON. This entry is
    // weak, so it does not count as a user in `UnloadUnused`.
    if (auto asset = shelf.ByPlace[&data].lock()) return asset;
    std::string description = data.ToJson();
    const auto found = shelf.ByText.find(description);
    std::shared_ptr<void> asset = found != shelf.ByText.end() ? found->second : load(data);
    shelf.ByText.emplace(std::move(description), asset);
    shelf.ByPlace[&data] = asset;
    return asset;
}

void Resources::UnloadUnused() {
    // Letting go of one asset may free those that it held.
    for (std::size_t freed = 1; freed > 0;) {
        freed = 0;
        for (auto& [kind, shelf] : Shelves) {
            // A count of one is the shelf's own hold. If a material alone holds a texture whose
            // shelf comes earlier, the first pass frees the material, the second the texture, and
            // a third finds nothing and ends the loop.
            freed += std::erase_if(shelf.ByText, [](const auto& entry) { return entry.second.use_count() <= 1; });
            std::erase_if(shelf.ByPlace, [](const auto& entry) { return entry.second.expired(); });
        }
    }
}

std::shared_ptr<TextAsset> TextAsset::FromResource(Resources& resources, std::string_view path) {
    for (const std::string_view extension : {".xml", ".txt"}) {
        const auto file = resources.FindResource(path, extension);
        // A file that is found but cannot be read counts as missing, so ".txt" is still tried
        // after ".xml".
        if (auto text = file ? ReadFile(*file) : std::nullopt) {
            return std::make_shared<TextAsset>(TextAsset{std::string(path), std::move(*text)});
        }
    }
    return nullptr;
}

} // namespace engine
