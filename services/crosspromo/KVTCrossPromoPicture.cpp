/*
 * Loads a cached picture through a handle that the caller owns, and replaces text in place; each
 * load unloads the handle's previous asset first.
 */
#include "services/crosspromo/KVTCrossPromoPicture.h"

#include "content/assets/KVTFileAssetLoader.h"

namespace KVT::CrossPromotion {

std::shared_ptr<Engine::Texture> LoadCachedPicture(
    const std::string& file, std::unique_ptr<Assets::KVTFileLoadAsset>& handle) {
    UnloadCachedPicture(handle);
    if (file.empty()) return nullptr;
    handle = Assets::KVTFileAssetLoader::LoadTexture(file);
    std::shared_ptr<Engine::Texture> texture = handle ? handle->asset() : nullptr;
    if (!texture || texture->Width() <= 0) {
        // A rejected asset is released as well, so a filled handle after the call means a usable
        // texture.
        UnloadCachedPicture(handle);
        return nullptr;
    }
    return texture;
}

void UnloadCachedPicture(std::unique_ptr<Assets::KVTFileLoadAsset>& handle) {
    if (handle) handle->Unload();
    handle.reset();
}

void ReplaceAllText(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position and the loop would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" by "aa" turns "aba" into
    // "aabaa" and stops.
    for (std::size_t pos = text.find(from); pos != std::string::npos;
         pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace KVT::CrossPromotion
