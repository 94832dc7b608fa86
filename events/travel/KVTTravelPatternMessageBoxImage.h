#pragma once
// The blocker popup's picture of the travel pattern: "Resources/Images/"
// joined with the picture's path (".png" added when its file name has no
// extension), loaded through the resources loader with byte loading allowed
// and let go by either button of the popup.
#include <memory>
#include <string>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/render/Texture.h"

namespace KVT::Events::Travel {

inline std::string PatternMessageBoxImageFile(const std::string& path) {
    std::string file = "Resources/Images/" + path;
    const auto slash = file.find_last_of('/');
    if (file.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) file += ".png";
    return file;
}

// None when there is no such picture.
inline std::shared_ptr<Engine::Texture> PatternLoadMessageBoxImage(const std::string& path) {
    auto asset = Assets::KVTResourcesAssetLoader::LoadAsset<Engine::Texture>(
        PatternMessageBoxImageFile(path), true);
    return asset ? asset->asset() : nullptr;
}

inline void PatternUnloadMessageBoxImage(const std::string& path) {
    Assets::KVTResourcesAssetLoader::UnloadAsset(PatternMessageBoxImageFile(path));
}

}  // namespace KVT::Events::Travel
