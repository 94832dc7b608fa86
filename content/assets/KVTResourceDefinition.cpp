/*
 * Finds a definition's pictures through the engine's resources. Names and folder come from the
 * virtual getters, so a subclass that overrides these redirects the loads here without touching
 * them. The default picture and the list both go through LoadAsset, which builds the path and
 * prefers a texture that is already loaded.
 */
#include "content/assets/KVTResourceDefinition.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

std::string KVTResourceDefinition::GetDefaultAssetName() const {
    const auto names = GetResourceFileNames();
    return names.empty() ? std::string() : names.front();
}

std::shared_ptr<Engine::Texture> KVTResourceDefinition::LoadDefaultAsset(
    Engine::Resources& resources) {
    const std::string assetName = GetDefaultAssetName();
    auto texture = LoadAsset(resources, assetName);
    if (!texture)
        Common::KVTLogger::LogErrorFormat("The picture {0} of {1} did not load", assetName, name);
    return texture;
}

std::shared_ptr<Engine::Texture> KVTResourceDefinition::LoadAsset(
    Engine::Resources& resources, const std::string& assetName) const {
    if (assetName.empty()) return nullptr;
    const std::string folder = GetRelativeAssetBundlePath();
    const std::string path = folder.empty() ? assetName : folder + "/" + assetName;
    if (auto loaded = resources.FindLoaded<Engine::Texture>(path)) return loaded;
    // The extension serves only the existence test; Load gets the same bare path as FindLoaded,
    // for example "cards/back" when "cards/back.png" exists.
    for (const char* extension : {"", ".png", ".jpg", ".jpeg"})
        if (resources.Exists(path + extension)) return resources.Load<Engine::Texture>(path);
    return nullptr;
}

std::vector<std::shared_ptr<Engine::Texture>> KVTResourceDefinition::LoadAssets(
    Engine::Resources& resources, const std::vector<std::string>& names) const {
    std::vector<std::shared_ptr<Engine::Texture>> textures;
    textures.reserve(names.size());
    // A missing picture still takes its slot as null, so result i belongs to name i.
    for (const auto& n : names) textures.push_back(LoadAsset(resources, n));
    return textures;
}

}  // namespace KVT::Assets
