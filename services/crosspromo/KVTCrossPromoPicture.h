#pragma once
// The cached picture of a promotion as a texture: loaded from its cache file
// only while something shows it, the previous handle released first.
#include <memory>
#include <string>

namespace Engine {
class Texture;
}
namespace KVT::Assets {
class KVTFileLoadAsset;
}

namespace KVT::CrossPromotion {

// None (and no handle kept) when the file is missing or no picture.
std::shared_ptr<Engine::Texture> LoadCachedPicture(
    const std::string& file, std::unique_ptr<Assets::KVTFileLoadAsset>& handle);
void UnloadCachedPicture(std::unique_ptr<Assets::KVTFileLoadAsset>& handle);
// Every occurrence of `from` in `text` replaced by `to`.
void ReplaceAllText(std::string& text, std::string_view from, std::string_view to);

}  // namespace KVT::CrossPromotion
