#pragma once
// The player's own pictures (a photo background, a card back) are files of
// the data folder, read through the file loader with clamped edges. The
// texture is shared: it lives while its holders keep it, and the loader's
// count of it is let go at once.
#include <memory>
#include <string>

#include "content/assets/KVTFileAssetLoader.h"

namespace KVT::Common {

std::shared_ptr<Engine::Texture> LoadCustomPictureFile(
    const std::string& path, Assets::KVTFileAssetLoader::TextureFormat format);

}  // namespace KVT::Common
