/*
 * Reads a picture through the file loader and hands back only the texture, keeping no loader
 * handle.
 */
#include "game/base/customization/KVTCustomPictureFile.h"

#include "engine/render/Texture.h"

namespace KVT::Common {

std::shared_ptr<Engine::Texture> LoadCustomPictureFile(
    const std::string& path, Assets::KVTFileAssetLoader::TextureFormat format) {
    auto handle = Assets::KVTFileAssetLoader::LoadTexture(path, format, Engine::TextureWrap::Clamp);
    // The texture is taken before Unload, so this pointer already holds it when the loader lets
    // go.
    auto texture = handle->asset();
    handle->Unload();
    return texture;
}

}  // namespace KVT::Common
