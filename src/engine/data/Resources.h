#pragma once

#include "engine/data/Data.h"

#include <concepts>
#include <filesystem>
#include <map>
#include <optional>
#include <typeindex>

namespace engine {

/// A shared thing made from data: a template, mesh, material, clip. Following none throws.
template <class T> class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> target) : Target(std::move(target)) {}
    /// An asset of a kind derived from this one, such as a cube texture taken as a texture.
    template <class U>
        requires(std::derived_from<U, T> && !std::same_as<U, T>)
    Asset(const Asset<U>& other) : Target(other.Shared()) {}

    T* Get() const { return Target.get(); }
    explicit operator bool() const { return Target != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Target) ThrowNone();
        return *Target;
    }
    bool operator==(const Asset&) const = default;
    const std::shared_ptr<T>& Shared() const { return Target; }

private:
    std::shared_ptr<T> Target;
};

class Resources;

/// Says how an asset is made. A kind that is written in JSON, in a file of its own or in place, has
///     static constexpr std::string_view Extension = ".material.json";
///     static std::shared_ptr<T> FromData(const Data& data);
/// and any other kind has instead
///     static std::shared_ptr<T> FromResource(Resources& resources, std::string_view path); // null: missing
template <class T> struct AssetKind {
    static constexpr bool IsJson = requires(const Data& data) { T::FromData(data); };

    static std::shared_ptr<void> FromData(const Data& data) {
        if constexpr (IsJson) return T::FromData(data);
        else data.Fail("expected a resource path");
    }
    static std::shared_ptr<void> FromPath(Resources& resources, std::string_view path);
};

/// The whole of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Finds, parses and remembers the files of the data folder.
class Resources {
public:
    /// Earlier folders hide later ones. Baked media lie in a folder of their own, laid out like the data folder.
    explicit Resources(std::vector<std::filesystem::path> folders);

    /// The resources of the current world.
    static Resources& Current();

    /// Locates a file such as "shaders/Lit.frag". Nothing when it is missing, or would lie outside the folders.
    std::optional<std::filesystem::path> FindFile(std::string_view relativePath) const;

    /// Locates "resources/" + path + extension.
    std::optional<std::filesystem::path> FindResource(std::string_view path, std::string_view extension) const;

    /// The files under a folder whose names end so, as sorted paths that `FindFile` accepts.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view ending) const;

    /// The parsed file, which lives as long as this object; null when it is missing.
    const Document* FindDocument(std::string_view relativePath);
    const Document& OpenDocument(const std::filesystem::path& file);

    /// Keeps a document that has no file for as long as this object lives.
    const Document& AddDocument(std::string_view json, std::string name);

    /// None when the resource is missing. Throws a `DataError` when it is malformed.
    template <class T> Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadPath(typeid(T), path, &AssetKind<T>::FromPath));
    }

    /// An asset that data names by path (it must exist) or describes in place (equal descriptions share one).
    template <class T> Asset<T> Load(const Data& data) {
        if (data.IsNull()) return nullptr;
        if (!data.IsText()) return std::static_pointer_cast<T>(LoadInline(typeid(T), data, &AssetKind<T>::FromData));
        Asset<T> asset = Load<T>(data.Text());
        if (!asset) data.Fail("no such resource: " + data.Text());
        return asset;
    }

    /// Forgets the assets that nothing holds any more.
    void UnloadUnused();

private:
    using PathLoader = std::shared_ptr<void> (*)(Resources&, std::string_view);
    using DataLoader = std::shared_ptr<void> (*)(const Data&);
    struct Shelf {
        std::map<std::string, std::shared_ptr<void>, std::less<>> ByText; ///< a path, or an in-place description
        std::map<const Data*, std::weak_ptr<void>> ByPlace;
    };

    std::shared_ptr<void> LoadPath(std::type_index kind, std::string_view path, PathLoader load);
    std::shared_ptr<void> LoadInline(std::type_index kind, const Data& data, DataLoader load);

    std::vector<std::filesystem::path> Folders;
    std::map<std::string, const Document*, std::less<>> DocumentsByPath;
    std::vector<std::unique_ptr<Document>> Documents;
    std::map<std::type_index, Shelf> Shelves;
    int LoadDepth = 0;
};

template <class T> std::shared_ptr<void> AssetKind<T>::FromPath(Resources& resources, std::string_view path) {
    if constexpr (IsJson) {
        const Document* document = resources.FindDocument("resources/" + std::string(path).append(T::Extension));
        return document ? T::FromData(document->Root()) : nullptr;
    } else {
        return T::FromResource(resources, path);
    }
}

/// The resource at a path such as "DefaultPrefabs/Game/Camera"; none when it is missing.
template <class T> Asset<T> Load(std::string_view path) { return Resources::Current().Load<T>(path); }

/// The text of a resource, such as an XML table.
struct TextAsset {
    std::string Path;
    std::string Text;

    /// Looks for the extensions ".xml" and ".txt".
    static std::shared_ptr<TextAsset> FromResource(Resources& resources, std::string_view path);
};

} // namespace engine
