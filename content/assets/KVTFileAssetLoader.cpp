/*
 * Loads textures from single image files and shares them through a counter keyed by path and write
 * time. A load reuses the live record or decodes the file and stores a new one; unloading a handle
 * lowers the count by its key.
 */
#include "content/assets/KVTFileAssetLoader.h"

#include <chrono>
#include <filesystem>

#include "content/assets/KVTAssetReferenceCounter.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Assets {

namespace {

struct FileAssetRefCounter : KVTAssetReferenceBase {
    std::shared_ptr<Engine::Texture> asset;
};

KVTAssetReferenceCounter<FileAssetRefCounter>& fileAssetRefCounter() {
    static KVTAssetReferenceCounter<FileAssetRefCounter> counter{
        [](FileAssetRefCounter& r) { r.asset.reset(); }};
    return counter;
}

}  // namespace

void KVTFileLoadAsset::PerformMemoryCleanup() {
    // An empty key belongs to a handle made for a file that did not exist, which has no record to
    // release.
    if (!filePathCacheKey.empty()) KVTFileAssetLoader::UnloadAsset(filePathCacheKey);
}

// A file rewritten in a later second gets a new key and is decoded anew, while older handles keep
// their texture. "a.png" written at second 1700000000 gives "a.png1700000000".
std::string KVTFileAssetLoader::GetFileAssetPathKey(const std::string& filePath) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(filePath, ec);
    if (ec) return filePath;
    const auto utc = std::chrono::file_clock::to_sys(written);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(utc.time_since_epoch()).count();
    return filePath + std::to_string(seconds);
}

// Returns a handle in every case; a missing or unreadable image shows as a null asset in it.
std::unique_ptr<KVTFileLoadAsset> KVTFileAssetLoader::LoadTexture(const std::string& filePath,
                                                                  TextureFormat format,
                                                                  Engine::TextureWrap wrap) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec))
        return std::make_unique<KVTFileLoadAsset>(nullptr, "");
    std::string key = GetFileAssetPathKey(filePath);
    auto& counter = fileAssetRefCounter();
    if (auto* live = counter.GetReferenceAndIncrementForKey(key))
        return std::make_unique<KVTFileLoadAsset>(live->asset, key);
    auto record = std::make_unique<FileAssetRefCounter>();
    std::string error;
    record->asset = Engine::Texture::LoadFile(filePath, &error);
    if (record->asset) {
        record->asset->SetName(filePath);
        record->asset->SetWrap(wrap);
        if (format == TextureFormat::RGB24) {
            // Makes each pixel opaque, whatever alpha the file held.
            for (Engine::Color32& pixel : record->asset->Pixels()) pixel.a = 255;
            record->asset->Apply();
        }
    } else {
        Common::KVTLogger::LogWarning("KVTFileAssetLoader - cannot read image " + filePath + ": " +
                                      error);
    }
    auto texture = record->asset;
    // A failed decode is stored too, so later loads under this key share the null texture until
    // the record is destroyed. The key is copied here because the handle below takes the original.
    counter.AddReferenceForKey(key, std::move(record));
    return std::make_unique<KVTFileLoadAsset>(std::move(texture), std::move(key));
}

void KVTFileAssetLoader::UnloadAsset(std::string_view fileKey) {
    fileAssetRefCounter().DecrementReferenceForKey(fileKey);
}

std::size_t KVTFileAssetLoader::Count() {
    return fileAssetRefCounter().Count();
}

void KVTFileAssetLoader::DebugOutputLoadedAssets() {
    auto& counter = fileAssetRefCounter();
    std::string text = "KVTFileAssetLoader - Assets: " + std::to_string(counter.Count()) + "\n";
    // A RefCount of 0 is a record still waiting for its destroy check.
    counter.ExecuteForEachReference([&](const FileAssetRefCounter& r) {
        text += "Asset: " + r.refKey + " Type: Texture2D RefCount: " + std::to_string(r.refCount) +
                "\n";
    });
    Common::KVTLogger::Log(text);
}

}  // namespace KVT::Assets
