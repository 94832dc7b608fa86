#pragma once
// Assets by path below one resource folder, shared while anyone holds them.
// A path uses '/' and may leave out the extension ("Config/bots" finds
// "Config/bots.json" when a loader for the asked type takes ".json"). Loading
// the same path and type again gives the same asset while a handle to it is
// held; the asset is released as soon as the last handle goes. Paths that are
// absolute or climb out of the folder ("..") are refused.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

// A shared reference to a loaded asset; the asset lives while any is held.
template <typename T>
using ResourceHandle = std::shared_ptr<T>;

class Resources {
public:
    // Builds an asset from a file's bytes; may throw, which is logged as a
    // failed load. The path is the resolved resource path, extension included.
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path, std::string bytes)>;

    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Files with these extensions (".png", ...) can be loaded as T. Extensions
    // are tried in the order registered when a path has none.
    template <typename T>
    void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        static_assert(std::is_base_of_v<Asset, T>, "resources are Engine::Asset types");
        for (auto& ext : extensions)
            loaders_.push_back({std::type_index(typeid(T)), std::move(ext),
                                [loader](const std::string& p, std::string bytes) {
                                    return std::shared_ptr<Asset>(loader(p, std::move(bytes)));
                                }});
    }

    // The asset, loaded now or shared with earlier loads; null (logged) when
    // the path is refused, no file fits, or the loader fails.
    template <typename T>
    ResourceHandle<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAs(std::type_index(typeid(T)), path));
    }
    // The asset only when it is already loaded.
    template <typename T>
    ResourceHandle<T> FindLoaded(std::string_view path) const {
        return std::static_pointer_cast<T>(FindAs(std::type_index(typeid(T)), path));
    }
    // Makes an asset made in code loadable as T under a path, for as long
    // as someone holds it.
    template <typename T>
    void Add(std::string_view path, const ResourceHandle<T>& asset) {
        AddAs(std::type_index(typeid(T)), path, asset);
    }

    // How many handles are held to assets loaded under this path (with or
    // without its extension), over all types; 0 once released.
    long ReferenceCount(std::string_view path) const;
    // Number of assets currently held by someone.
    std::size_t LoadedCount() const;
    // Forgets the bookkeeping of released assets.
    void ReleaseUnused();
    // Reads a resource file's bytes directly (no sharing). False when refused
    // or missing.
    bool ReadBytes(std::string_view path, std::string& out) const;
    bool Exists(std::string_view path) const;

private:
    struct LoaderEntry {
        std::type_index type;
        std::string extension;
        std::function<std::shared_ptr<Asset>(const std::string&, std::string)> load;
    };
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<Asset> LoadAs(std::type_index type, std::string_view path);
    std::shared_ptr<Asset> FindAs(std::type_index type, std::string_view path) const;
    void AddAs(std::type_index type, std::string_view path, std::shared_ptr<Asset> asset);
    static bool IsSafe(std::string_view path);
    static bool HasExtension(std::string_view path);

    std::filesystem::path root_;
    std::vector<LoaderEntry> loaders_;
    std::map<Key, std::weak_ptr<Asset>> cache_;
};

// Registers the engine's own asset types (text assets, object templates).
void RegisterBuiltInAssets(Resources& resources);

}  // namespace Engine
