#pragma once
// Assets from bundles in the streaming-assets folder. A bundle is a folder
// "<streaming>/AssetBundles/Android/<name>.bundle" whose files are its assets
// (".png"/".jpg"/".jpeg" are textures, anything else a text asset), found by
// their path inside the bundle with or without the extension. Bundles and
// assets are counted per key and destroyed a short time after their last
// handle goes (see KVTAssetReferenceCounter).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/KVTAsset.h"
#include "content/assets/KVTAssetReferenceCounter.h"
#include "content/assets/KVTAssetTypeName.h"
#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace KVT::Assets {

// One open bundle: the files it holds and the objects loaded from it so far.
class KVTAssetBundle {
public:
    static std::unique_ptr<KVTAssetBundle> Open(const std::filesystem::path& folder);
    // The object at the asset path (extension optional), or null.
    std::shared_ptr<Engine::Asset> Load(std::string_view assetPath);
    std::vector<std::shared_ptr<Engine::Asset>> LoadAll();
    // Forgets every object loaded from the bundle.
    void Unload() { loaded_.clear(); }
    std::size_t LoadedCount() const { return loaded_.size(); }

private:
    std::filesystem::path folder_;
    std::vector<std::string> files_;  // relative paths with '/'
    std::map<std::string, std::shared_ptr<Engine::Asset>, std::less<>> loaded_;
};

template <typename T>
class KVTAssetBundleAsset;
template <typename T>
class KVTAssetBundleAllAssets;

class KVTAssetBundleAssetLoader {
public:
    struct AssetBundleRefCounter : KVTAssetReferenceBase {
        std::string assetBundlePath;
        std::unique_ptr<KVTAssetBundle> assetBundle;
    };
    struct AssetBundleAssetRefCounter : KVTAssetReferenceBase {
        std::shared_ptr<Engine::Asset> asset;
        bool loadedAsBytes = false;
        std::string srcAssetBundlePath;
    };

    static constexpr std::string_view kBundleExtension = ".bundle";

    static void SetStreamingAssetsPath(std::filesystem::path path);
    static const std::filesystem::path& StreamingAssetsPath();

    static std::string GetAssetBundlePathForCurrentPlatform(std::string_view relativePath);
    static std::string ValidateFileEndingForAssetBundlePath(std::string_view path);
    static std::string GenerateAssetLookupPath(std::string_view bundlePath,
                                               std::string_view assetName);

    // The loaded object of a bundle asset with its count raised, or null when
    // the bundle cannot be opened. `asTexture` decodes a text asset's bytes.
    struct Loaded {
        std::shared_ptr<Engine::Asset> object;
        bool found = false;
    };
    static Loaded LoadObject(std::string_view bundlePath, std::string_view assetPath,
                             bool asTexture);
    // Every object of the bundle with one bundle reference taken; found is
    // false when the bundle cannot be opened.
    static std::vector<std::shared_ptr<Engine::Asset>> LoadAllObjects(std::string_view bundlePath,
                                                                      bool& opened);

    static void UnloadAsset(std::string_view bundlePath, std::string_view assetPath);
    static void UnloadAllAssetsFromBundle(std::string_view bundlePath);

    static std::size_t OpenAssetCount();
    static std::size_t OpenBundleCount();
    static void DebugOutputLoadedAssets();
    // A texture decoded from image bytes, named, for bundle entries stored as bytes.
    static std::shared_ptr<Engine::Texture> ByteToTexture(const Engine::TextAsset& text,
                                                          std::string textureName);

    template <typename T>
    static std::unique_ptr<KVTAssetBundleAsset<T>> LoadAsset(std::string_view bundlePath,
                                                             std::string_view assetPath);
    template <typename T>
    static std::unique_ptr<KVTAssetBundleAllAssets<T>> LoadAllAssetsFromBundle(
        std::string_view bundlePath);

private:
    struct State;
    static State& state();
    static AssetBundleRefCounter* TakeBundle(std::string_view bundlePath);
};

// Sprites are made from the texture the bundle holds; other types are the object itself.
template <typename T>
std::shared_ptr<T> AsAssetOf(const std::shared_ptr<Engine::Asset>& object) {
    if constexpr (std::is_same_v<T, Engine::Sprite>) {
        auto texture = std::dynamic_pointer_cast<Engine::Texture>(object);
        if (!texture) return nullptr;
        return std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(texture));
    } else {
        return std::dynamic_pointer_cast<T>(object);
    }
}

template <typename T>
class KVTAssetBundleAsset : public KVTAsset<T> {
public:
    KVTAssetBundleAsset(std::shared_ptr<T> asset, std::string bundlePath, std::string assetPath)
        : KVTAsset<T>(std::move(asset)),
          srcAssetBundlePath(std::move(bundlePath)),
          srcAssetPath(std::move(assetPath)) {}
    ~KVTAssetBundleAsset() override = default;

    std::string ToString() const override {
        return "[KVTAssetBundleAsset-BundlePath:" + srcAssetBundlePath +
               "-AssetPath:" + srcAssetPath + "-Type:" + std::string(AssetTypeName<T>()) +
               "-Loaded:" + this->LoadedText(this->isLoaded());
    }

    const std::string srcAssetBundlePath;
    const std::string srcAssetPath;

protected:
    void PerformMemoryCleanup() override {
        KVTAssetBundleAssetLoader::UnloadAsset(srcAssetBundlePath, srcAssetPath);
    }
};

template <typename T>
class KVTAssetBundleAllAssets : public KVTAsset<T> {
public:
    KVTAssetBundleAllAssets(std::vector<std::shared_ptr<T>> all, std::string bundlePath)
        : KVTAsset<T>(all.empty() ? nullptr : all.front()),
          srcAssetBundlePath(std::move(bundlePath)),
          _allAssets(std::move(all)) {}

    const std::vector<std::shared_ptr<T>>& allAssets() const { return _allAssets; }
    std::string ToString() const override {
        return "[KVTAssetBundleAllAssets-BundlePath:" + srcAssetBundlePath +
               "-Type:" + std::string(AssetTypeName<T>()) +
               "-Loaded:" + this->LoadedText(this->isLoaded());
    }

    const std::string srcAssetBundlePath;

protected:
    void PerformMemoryCleanup() override {
        KVTAssetBundleAssetLoader::UnloadAllAssetsFromBundle(srcAssetBundlePath);
        _allAssets.clear();
    }

private:
    std::vector<std::shared_ptr<T>> _allAssets;
};

template <typename T>
std::unique_ptr<KVTAssetBundleAsset<T>> KVTAssetBundleAssetLoader::LoadAsset(
    std::string_view bundlePath, std::string_view assetPath) {
    const Loaded loaded = LoadObject(bundlePath, assetPath, std::is_same_v<T, Engine::Texture>);
    if (!loaded.found) return nullptr;
    return std::make_unique<KVTAssetBundleAsset<T>>(
        AsAssetOf<T>(loaded.object), std::string(bundlePath), std::string(assetPath));
}

template <typename T>
std::unique_ptr<KVTAssetBundleAllAssets<T>> KVTAssetBundleAssetLoader::LoadAllAssetsFromBundle(
    std::string_view bundlePath) {
    bool opened = false;
    std::vector<std::shared_ptr<T>> typed;
    for (const auto& object : LoadAllObjects(bundlePath, opened))
        if (auto asset = AsAssetOf<T>(object)) typed.push_back(std::move(asset));
    if (!opened) return nullptr;
    if (typed.empty()) {
        UnloadAllAssetsFromBundle(bundlePath);
        return nullptr;
    }
    return std::make_unique<KVTAssetBundleAllAssets<T>>(std::move(typed), std::string(bundlePath));
}

}  // namespace KVT::Assets
