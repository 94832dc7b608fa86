#pragma once
// The serialisable descriptions that data carries to name what to load: a
// bundle asset (bundle name, resource name), a lazily loaded bundle resource,
// and a project path of a built-in resource.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

class KVTAssetBundleResourceDefinition {
public:
    KVTAssetBundleResourceDefinition() = default;
    KVTAssetBundleResourceDefinition(std::string bundle, std::string resource)
        : _assetBundleName(std::move(bundle)), _resourceName(std::move(resource)) {}
    KVTAssetBundleResourceDefinition(std::string bundle, std::string resource, std::string path)
        : _assetBundleName(std::move(bundle)),
          _resourceName(std::move(resource)),
          _assetPath(std::move(path)) {}
    virtual ~KVTAssetBundleResourceDefinition() = default;

    const std::string& assetBundleName() const { return _assetBundleName; }
    const std::string& resourceName() const { return _resourceName; }
    const std::string& assetPath() const { return _assetPath; }

    bool IsSet() const {
        return !_assetBundleName.empty() && _assetBundleName != "None" && !_resourceName.empty();
    }

    // The bundle loader's handle for the bundle and resource names (the asset
    // path is not used for loading); null, logged, for an empty name.
    template <typename T>
    std::unique_ptr<KVTAssetBundleAsset<T>> LoadAsset() const {
        if (_assetBundleName.empty()) {
            Common::KVTLogger::LogError("Failed to load asset. AssetBundle name was null.");
            return nullptr;
        }
        if (_resourceName.empty()) {
            Common::KVTLogger::LogError("Failed to load asset. Resource name was null.");
            return nullptr;
        }
        return KVTAssetBundleAssetLoader::LoadAsset<T>(_assetBundleName, _resourceName);
    }

private:
    std::string _assetBundleName;
    std::string _resourceName;
    std::string _assetPath;
};

// A definition that knows the type it loads.
template <typename T>
class KVTAssetBundleResourceDefinitionTyped : public KVTAssetBundleResourceDefinition {
public:
    using KVTAssetBundleResourceDefinition::KVTAssetBundleResourceDefinition;
    std::unique_ptr<KVTAssetBundleAsset<T>> LoadAsset() const {
        return KVTAssetBundleResourceDefinition::LoadAsset<T>();
    }
};
using KVTAssetBundleTextureResourceDefinition =
    KVTAssetBundleResourceDefinitionTyped<Engine::Texture>;
using KVTAssetBundleSpriteResourceDefinition =
    KVTAssetBundleResourceDefinitionTyped<Engine::Sprite>;
using KVTAssetBundleDataAssetResourceDefinition =
    KVTAssetBundleResourceDefinitionTyped<Engine::TextAsset>;

// The asset of a definition, loaded on first use and held until UnloadIfNeeded.
template <typename T>
class KVTAssetBundleResource {
public:
    std::shared_ptr<T> GetAsset(const KVTAssetBundleResourceDefinition* definition) {
        if (isLoaded) return asset;
        if (definition == nullptr) {
            Common::KVTLogger::LogError(
                "Unable to load asset. KVTAssetBundleResourceDefinition is null.");
            return nullptr;
        }
        assetContainer = definition->LoadAsset<T>();
        if (!assetContainer || !assetContainer->asset()) {
            Common::KVTLogger::LogErrorFormat("Unable to load asset ({0}) from AssetBundle ({1})",
                                              definition->resourceName(),
                                              definition->assetBundleName());
            if (assetContainer) assetContainer->Unload();
            assetContainer.reset();
            return nullptr;
        }
        asset = assetContainer->asset();
        isLoaded = true;
        return asset;
    }
    void UnloadIfNeeded() {
        if (!isLoaded) return;
        assetContainer->Unload();
        assetContainer.reset();
        asset.reset();
        isLoaded = false;
    }

    std::shared_ptr<T> asset;
    std::unique_ptr<KVTAssetBundleAsset<T>> assetContainer;
    bool isLoaded = false;
};

// A project path of an asset under a "Resources/" folder.
class KVTStringBackedAsset {
public:
    static constexpr std::string_view RESOURCES_PREFIX = "Resources/";

    const std::string& assetPath() const { return _assetPath; }
    void setAssetPath(std::string path) {
        if (path == _assetPath) return;
        _assetPath = std::move(path);
        if (assetPathChanged) assetPathChanged(_assetPath);
    }
    bool IsSet() const { return !_assetPath.empty(); }
    // The stretch after "Resources/" up to the last '.'.
    std::string ResourcesPath() const {
        const auto start = _assetPath.find(RESOURCES_PREFIX);
        const std::size_t from = start == std::string::npos ? 0 : start + RESOURCES_PREFIX.size();
        const auto dot = _assetPath.rfind('.');
        return _assetPath.substr(
            from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
    }

    // The asset at ResourcesPath(), read straight from the built-in
    // resources without counting (a texture for an image, else a text
    // asset); null for an empty path, when it is not there or not a T.
    template <typename T = Engine::Asset>
    std::shared_ptr<T> LoadFromResources() const {
        if (!IsSet()) return nullptr;
        return std::dynamic_pointer_cast<T>(
            KVTResourcesAssetLoader::LoadUncounted(ResourcesPath()));
    }

    std::function<void(const std::string&)> assetPathChanged;

private:
    std::string _assetPath;
};

using KVTStringBackedTextureAsset = KVTStringBackedAsset;
using KVTStringBackedTemplateAsset = KVTStringBackedAsset;

}  // namespace KVT::Assets
