/*
 * Serves assets out of bundle folders through two counted tables in one shared state, one of open
 * bundles and one of loaded assets. A load looks for a live asset record first, and only on a miss
 * takes a bundle reference, reads the file and stores a new record. Releases run the other way: a
 * destroyed asset record gives back the bundle reference it still holds. Each load that found its
 * bundle must be matched by one unload with the same paths.
 */
#include "content/assets/KVTAssetBundleAssetLoader.h"

#include <algorithm>
#include <span>

#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Assets {

namespace {

using Common::KVTLogger;

bool IsImageFile(std::string_view path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values, so each char passes through unsigned char first.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

std::string StemOf(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

// Drops only the last extension and keeps the folder: "ui/star.png" gives "ui/star" and
// "ui/a.b.txt" gives "ui/a.b".
std::string WithoutExtension(std::string_view path) {
    std::filesystem::path p(path);
    return (p.parent_path() / p.stem()).generic_string();
}

}  // namespace

// Only lists the files of the folder and its subfolders; their contents are read in Load. Null
// means the path is not an existing directory.
std::unique_ptr<KVTAssetBundle> KVTAssetBundle::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return nullptr;
    auto bundle = std::make_unique<KVTAssetBundle>();
    bundle->folder_ = folder;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec))
            bundle->files_.push_back(
                std::filesystem::relative(it->path(), folder, ec).generic_string());
    }
    // Sorting makes the lookup without extension repeatable: with "star.jpg" and "star.png"
    // present, "star" finds the .jpg.
    std::sort(bundle->files_.begin(), bundle->files_.end());
    return bundle;
}

// Objects are cached under the path as asked for, so the same text gives the same object until
// Unload.
std::shared_ptr<Engine::Asset> KVTAssetBundle::Load(std::string_view assetPath) {
    if (auto it = loaded_.find(assetPath); it != loaded_.end()) return it->second;
    // The exact file first, then a file whose path without extension matches.
    auto file = std::find(files_.begin(), files_.end(), assetPath);
    if (file == files_.end())
        file = std::find_if(files_.begin(), files_.end(),
                            [&](const std::string& f) { return WithoutExtension(f) == assetPath; });
    if (file == files_.end()) return nullptr;
    std::string bytes;
    if (!KVT::Platform::ReadWholeFile((folder_ / *file).string(), bytes).ok()) return nullptr;
    std::shared_ptr<Engine::Asset> object;
    if (IsImageFile(*file)) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        object = Engine::Texture::LoadFromMemory(std::span(data, bytes.size()), StemOf(*file));
    } else {
        object = std::make_shared<Engine::TextAsset>(std::move(bytes));
    }
    // A null result is not cached, so the next call tries the file again.
    if (object) loaded_.emplace(std::string(assetPath), object);
    return object;
}

std::vector<std::shared_ptr<Engine::Asset>> KVTAssetBundle::LoadAll() {
    std::vector<std::shared_ptr<Engine::Asset>> all;
    for (const auto& file : files_)
        if (auto object = Load(file)) all.push_back(std::move(object));
    return all;
}

struct KVTAssetBundleAssetLoader::State {
    std::filesystem::path streamingAssets = "assets";
    // Unload drops the bundle's own references; an object that a handle still holds lives on
    // through its shared_ptr.
    KVTAssetReferenceCounter<AssetBundleRefCounter> bundleRefCounts{[](AssetBundleRefCounter& r) {
        if (r.assetBundle) r.assetBundle->Unload();
    }};
    // The two waits follow each other: an asset at count zero waits at least 0.1 seconds, and only
    // its destruction can lower the bundle's count and start the bundle's own wait.
    KVTAssetReferenceCounter<AssetBundleAssetRefCounter> assetRefCounts{
        [](AssetBundleAssetRefCounter& r) {
            r.asset.reset();
            // A texture decoded from bytes holds no reference of its bundle.
            if (!r.loadedAsBytes)
                state().bundleRefCounts.DecrementReferenceForKey(r.srcAssetBundlePath);
        }};
};

KVTAssetBundleAssetLoader::State& KVTAssetBundleAssetLoader::state() {
    static State s;
    return s;
}

// Bundles already open keep the folder they were opened from; later opens use the new path.
void KVTAssetBundleAssetLoader::SetStreamingAssetsPath(std::filesystem::path path) {
    state().streamingAssets = std::move(path);
}
const std::filesystem::path& KVTAssetBundleAssetLoader::StreamingAssetsPath() {
    return state().streamingAssets;
}

std::string KVTAssetBundleAssetLoader::ValidateFileEndingForAssetBundlePath(std::string_view path) {
    std::string result(path);
    if (!result.ends_with(kBundleExtension)) result += kBundleExtension;
    return result;
}

// With the default root, "menu" becomes "assets/AssetBundles/Android/menu.bundle".
std::string KVTAssetBundleAssetLoader::GetAssetBundlePathForCurrentPlatform(
    std::string_view relativePath) {
    return (state().streamingAssets / "AssetBundles" / "Android" /
            ValidateFileEndingForAssetBundlePath(relativePath))
        .string();
}

// Builds the key of an asset record: "menu" and "icons/star" give "menu/icons/star".
// "icons/star.png" makes a different key, so an unload must spell the path as the load did.
std::string KVTAssetBundleAssetLoader::GenerateAssetLookupPath(std::string_view bundlePath,
                                                               std::string_view assetName) {
    return (std::filesystem::path(bundlePath) / assetName).generic_string();
}

// Takes one reference for the caller, who must see that it is given back. On null nothing was
// counted or stored, so a later call tries the folder again. The counter owns the record.
KVTAssetBundleAssetLoader::AssetBundleRefCounter* KVTAssetBundleAssetLoader::TakeBundle(
    std::string_view bundlePath) {
    State& s = state();
    if (auto* live = s.bundleRefCounts.GetReferenceAndIncrementForKey(bundlePath)) return live;
    // Bundle names are data; a name that climbs out of the bundle folder is not opened.
    const bool inside = !bundlePath.empty() && !std::filesystem::path(bundlePath).is_absolute() &&
                        bundlePath.find("..") == std::string_view::npos;
    auto bundle =
        inside ? KVTAssetBundle::Open(GetAssetBundlePathForCurrentPlatform(bundlePath)) : nullptr;
    if (!bundle) {
        KVTLogger::LogErrorFormat(
            "AssetBundleLoader.Load() - Unable to load asset bundle from path: {0}",
            std::string(bundlePath));
        return nullptr;
    }
    auto record = std::make_unique<AssetBundleRefCounter>();
    record->assetBundlePath = std::string(bundlePath);
    record->assetBundle = std::move(bundle);
    return &s.bundleRefCounts.AddReferenceForKey(std::string(bundlePath), std::move(record));
}

// An asset record takes one bundle reference however many handles share it: loading the same image
// file twice gives asset count 2 and bundle count 1. The found flag says that the bundle opened,
// while the object may still be null.
KVTAssetBundleAssetLoader::Loaded KVTAssetBundleAssetLoader::LoadObject(std::string_view bundlePath,
                                                                        std::string_view assetPath,
                                                                        bool asTexture) {
    State& s = state();
    const std::string key = GenerateAssetLookupPath(bundlePath, assetPath);
    if (auto* live = s.assetRefCounts.GetReferenceAndIncrementForKey(key))
        return {live->asset, true};
    AssetBundleRefCounter* bundle = TakeBundle(bundlePath);
    if (bundle == nullptr) return {};
    auto record = std::make_unique<AssetBundleAssetRefCounter>();
    record->srcAssetBundlePath = std::string(bundlePath);
    // An asset that is not in the bundle gives null here, yet its record is stored and counted
    // like the others and needs its unload.
    record->asset = bundle->assetBundle->Load(assetPath);
    // Files with an image extension are textures already and skip this step, as does a null. Bytes
    // under another extension, such as "star.bytes", are decoded here.
    if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(record->asset);
        text && asTexture) {
        record->asset = ByteToTexture(*text, StemOf(assetPath));
        // Keeps the destroy action from giving back the bundle reference a second time.
        record->loadedAsBytes = true;
        // The texture owns its pixels: the bundle is no longer needed for it.
        s.bundleRefCounts.DecrementReferenceForKey(bundlePath);
    }
    auto object = record->asset;
    s.assetRefCounts.AddReferenceForKey(key, std::move(record));
    return {std::move(object), true};
}

// Takes one bundle reference for the whole set and makes no asset records. When opened is true the
// caller owes one UnloadAllAssetsFromBundle, even for an empty list.
std::vector<std::shared_ptr<Engine::Asset>> KVTAssetBundleAssetLoader::LoadAllObjects(
    std::string_view bundlePath, bool& opened) {
    AssetBundleRefCounter* bundle = TakeBundle(bundlePath);
    opened = bundle != nullptr;
    if (!opened) return {};
    return bundle->assetBundle->LoadAll();
}

std::shared_ptr<Engine::Texture> KVTAssetBundleAssetLoader::ByteToTexture(
    const Engine::TextAsset& text, std::string textureName) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.Text().data());
    std::string error;
    auto texture =
        Engine::Texture::LoadFromMemory(std::span(data, text.Text().size()), textureName, &error);
    if (!texture) {
        KVTLogger::LogError("KVTAssetBundleAssetLoader - cannot decode texture " + textureName +
                            ": " + error);
        return nullptr;
    }
    // The name is moved only now because the decode and the error message above still need it.
    texture->SetName(std::move(textureName));
    return texture;
}

void KVTAssetBundleAssetLoader::UnloadAsset(std::string_view bundlePath,
                                            std::string_view assetPath) {
    state().assetRefCounts.DecrementReferenceForKey(GenerateAssetLookupPath(bundlePath, assetPath));
}

// Gives back one reference, so the bundle stays open while asset records or other handles still
// count on it.
void KVTAssetBundleAssetLoader::UnloadAllAssetsFromBundle(std::string_view bundlePath) {
    state().bundleRefCounts.DecrementReferenceForKey(bundlePath);
}

// Counts records, not handles, including those at zero that still wait for destruction.
std::size_t KVTAssetBundleAssetLoader::OpenAssetCount() {
    return state().assetRefCounts.Count();
}
std::size_t KVTAssetBundleAssetLoader::OpenBundleCount() {
    return state().bundleRefCounts.Count();
}

void KVTAssetBundleAssetLoader::DebugOutputLoadedAssets() {
    State& s = state();
    std::string text =
        "KVTAssetBundleAssetLoader - OpenAssets: " + std::to_string(s.assetRefCounts.Count()) +
        " OpenAssetBundles: " + std::to_string(s.bundleRefCounts.Count()) + "\nOpen Assets (" +
        std::to_string(s.assetRefCounts.Count()) + "):\n";
    s.assetRefCounts.ExecuteForEachReference([&](const AssetBundleAssetRefCounter& r) {
        // "null" marks a record whose asset was not found or could not be decoded.
        const char* type = std::dynamic_pointer_cast<Engine::Texture>(r.asset) ? "Texture2D"
                           : r.asset                                           ? "TextAsset"
                                                                               : "null";
        text += "Asset: " + r.refKey + " Type: " + type +
                " RefCount: " + std::to_string(r.refCount) + "\n";
    });
    text += "Open AssetBundles (" + std::to_string(s.bundleRefCounts.Count()) + "):\n";
    s.bundleRefCounts.ExecuteForEachReference([&](const AssetBundleRefCounter& r) {
        text += "AssetBundle: " + r.refKey + " RefCount: " + std::to_string(r.refCount) + "\n";
    });
    KVTLogger::Log(text);
}

}  // namespace KVT::Assets
