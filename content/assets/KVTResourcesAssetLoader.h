#pragma once
// Assets from the built-in resources folder, counted per path with the same
// delayed destroy as the other loaders. A path is a project path; the part
// after "Resources/" is looked up below the resources root, with or without
// its extension. Images are textures, other files text assets; a text asset
// may be decoded into a texture when byte loading is allowed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/assets/KVTAsset.h"
#include "content/assets/KVTAssetTypeName.h"
#include "engine/core/Asset.h"
#include "engine/render/Texture.h"

namespace KVT::Assets {

template <typename T>
class KVTResourcesAsset;

class KVTResourcesAssetLoader {
public:
    static constexpr std::size_t RESOURCES_FILE_PATH_LENGTH = 10;  // "Resources/"

    static void SetResourcesRoot(std::filesystem::path root);

    // Empty for an empty path; else the part after the first "Resources/", or the whole path.
    static std::string GetResourcesPath(std::string_view fullPath);
    static std::string RemoveFilePathExtensions(std::string_view path);

    struct Loaded {
        std::shared_ptr<Engine::Asset> object;
        bool found = false;
    };
    // The object with its count raised; not found (logged) when nothing of a
    // fitting kind is there. `wantTexture`: the caller asks for a texture.
    static Loaded LoadObject(std::string_view assetPath, bool allowByteLoading, bool wantTexture);
    static void UnloadAsset(std::string_view assetPath);
    // The object at a resources path read straight from the folder: neither
    // counted nor shared; null when nothing is there.
    static std::shared_ptr<Engine::Asset> LoadUncounted(std::string_view resourcesPath);
    static std::size_t Count();
    static void DebugOutputLoadedAssets();

    template <typename T>
    static std::unique_ptr<KVTResourcesAsset<T>> LoadAsset(std::string_view assetPath,
                                                           bool allowByteLoading = false);
};

template <typename T>
class KVTResourcesAsset : public KVTAsset<T> {
public:
    KVTResourcesAsset(std::shared_ptr<T> asset, std::string path)
        : KVTAsset<T>(std::move(asset)), resourcesPath(std::move(path)) {}
    std::string ToString() const override {
        return "[KVTResourcesAsset-ResourcePath:" + resourcesPath +
               "-Type:" + std::string(AssetTypeName<T>()) +
               "-Loaded:" + this->LoadedText(this->isLoaded());
    }
    const std::string resourcesPath;

protected:
    void PerformMemoryCleanup() override { KVTResourcesAssetLoader::UnloadAsset(resourcesPath); }
};

template <typename T>
std::unique_ptr<KVTResourcesAsset<T>> KVTResourcesAssetLoader::LoadAsset(std::string_view assetPath,
                                                                         bool allowByteLoading) {
    const Loaded loaded =
        LoadObject(assetPath, allowByteLoading, std::is_base_of_v<Engine::Texture, T>);
    if (!loaded.found) return nullptr;
    return std::make_unique<KVTResourcesAsset<T>>(std::dynamic_pointer_cast<T>(loaded.object),
                                                  std::string(assetPath));
}

}  // namespace KVT::Assets
