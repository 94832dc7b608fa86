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
    // How the file's pixels are kept: with their alpha (ARGB32, RGBA32), or
    // opaque (RGB24: every pixel's alpha is full).
    enum class TextureFormat { ARGB32, RGBA32, RGB24 };

    // A handle with the file's texture in that format and wrap mode, named by
    // the file path; for a missing file an empty texture and an empty key
    // (its unload does nothing). A file that is not a readable image gives an
    // empty texture with its key counted. A file loaded again while its
    // texture lives gives that texture, as it was first made. Textures have
    // no mip levels in this engine.
    static std::unique_ptr<KVTFileLoadAsset> LoadTexture(
        const std::string& filePath, TextureFormat format = TextureFormat::ARGB32,
        Engine::TextureWrap wrap = Engine::TextureWrap::Clamp);
    static void UnloadAsset(std::string_view fileKey);
    // The file path followed by its last write time in UTC, whole seconds.
    static std::string GetFileAssetPathKey(const std::string& filePath);
    static std::size_t Count();
    static void DebugOutputLoadedAssets();
};

}  // namespace KVT::Assets
