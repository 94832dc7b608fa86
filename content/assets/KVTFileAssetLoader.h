#pragma once
// Textures from image files on the device, counted per file and last write
// time, so a file rewritten later gets a fresh texture while handles to the
// old one stay valid.
#include <memory>
#include <string>
#include <string_view>

#include "content/assets/KVTAsset.h"
#include "content/assets/KVTAssetTypeName.h"
#include "engine/render/Texture.h"

namespace KVT::Assets {

class KVTFileLoadAsset : public KVTAsset<Engine::Texture> {
public:
    KVTFileLoadAsset(std::shared_ptr<Engine::Texture> texture, std::string key)
        : KVTAsset(std::move(texture)), filePathCacheKey(std::move(key)) {}
    std::string ToString() const override {
        return "[KVTFileLoadedAsset-FilePath:" + filePathCacheKey +
               "-Type:Texture2D-Loaded:" + LoadedText(isLoaded());
    }
    const std::string filePathCacheKey;

protected:
    void PerformMemoryCleanup() override;
};

class KVTFileAssetLoader {
public:
    // A handle with the file's texture; for a missing file an empty texture and
    // an empty key (its unload does nothing). A file that is not a readable
    // image gives an empty texture with its key counted.
    static std::unique_ptr<KVTFileLoadAsset> LoadTexture(
        const std::string& filePath,
        Engine::TextureFilter filter = Engine::TextureFilter::Bilinear);
    static void UnloadAsset(std::string_view fileKey);
    // The file path followed by its last write time in UTC, whole seconds.
    static std::string GetFileAssetPathKey(const std::string& filePath);
    static std::size_t Count();
    static void DebugOutputLoadedAssets();
};

}  // namespace KVT::Assets
