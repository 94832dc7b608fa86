/*
 * Serves files below the resources root as shared, reference-counted assets. LoadObject first asks
 * the counter for a live record; failing that it trims the project path, finds a file, reads it as
 * texture or text, and registers a new record. UnloadAsset lowers the count for the same path.
 * LoadUncounted uses the same file search and reading but bypasses the counter. The root and the
 * counter live in one static state shared by all callers.
 */
#include "content/assets/KVTResourcesAssetLoader.h"

#include <algorithm>
#include <optional>
#include <span>

#include "content/assets/KVTAssetReferenceCounter.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Assets {

namespace {

namespace fs = std::filesystem;

// The record shares ownership of the object, so the counter keeps it alive between loads. The byte
// flag is only reported in the debug output.
struct ResourcesAssetRef : KVTAssetReferenceBase {
    bool loadedByBytes = false;
    std::shared_ptr<Engine::Asset> assetObj;
};

struct State {
    fs::path root = "assets";
    // Destroying a record drops only the counter's share; an object still held elsewhere lives on
    // until that share goes too.
    KVTAssetReferenceCounter<ResourcesAssetRef> resourcesRefCounter{
        [](ResourcesAssetRef& r) { r.assetObj.reset(); }};
};

State& state() {
    static State s;
    return s;
}

bool IsImage(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// Checks whole path parts, so "cards/../back" is refused while "cards/a..b" passes. An empty or
// absolute path is refused as well.
bool Inside(std::string_view path) {
    const fs::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// The file at the resources path exactly, or one whose name without its
// extension is the path.
std::optional<fs::path> FindFile(const std::string& resourcesPath) {
    // The overloads taking an error code report a failed file query instead of throwing, so an
    // unreadable entry counts as no match.
    std::error_code ec;
    const fs::path exact = state().root / resourcesPath;
    if (fs::is_regular_file(exact, ec)) return exact;
    const fs::path folder = exact.parent_path();
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().stem() == exact.filename())
            matches.push_back(entry.path());
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes the choice repeatable. With "back.jpg" and
    // "back.png" both present, "back" picks "back.jpg".
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::shared_ptr<Engine::Asset> Read(const fs::path& file) {
    std::string bytes;
    if (!KVT::Platform::ReadWholeFile(file.string(), bytes).ok()) return nullptr;
    if (IsImage(file)) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        return Engine::Texture::LoadFromMemory(std::span(data, bytes.size()), file.stem().string());
    }
    // The raw bytes are kept unchanged, which lets LoadObject still try to decode them as a
    // texture.
    return std::make_shared<Engine::TextAsset>(std::move(bytes));
}

}  // namespace

void KVTResourcesAssetLoader::SetResourcesRoot(fs::path root) {
    // Affects later file searches only: a path with a live record is answered from the counter
    // before the disk is looked at.
    state().root = std::move(root);
}

std::string KVTResourcesAssetLoader::GetResourcesPath(std::string_view fullPath) {
    if (fullPath.empty()) return {};
    const auto at = fullPath.find("Resources/");
    // "Game/Resources/cards/back.png" becomes "cards/back.png".
    return std::string(
        at == std::string_view::npos ? fullPath : fullPath.substr(at + RESOURCES_FILE_PATH_LENGTH));
}

std::string KVTResourcesAssetLoader::RemoveFilePathExtensions(std::string_view path) {
    const fs::path p(path);
    // Only the last extension goes: "cards/back.v2.png" becomes "cards/back.v2".
    return (p.parent_path() / p.stem()).generic_string();
}

KVTResourcesAssetLoader::Loaded KVTResourcesAssetLoader::LoadObject(std::string_view assetPath,
                                                                    bool allowByteLoading,
                                                                    bool wantTexture) {
    State& s = state();
    // The key is the path as the caller wrote it, not the trimmed one, so "Resources/back" and
    // "back" have separate records and counts. UnloadAsset must be given the same spelling.
    if (auto* live = s.resourcesRefCounter.GetReferenceAndIncrementForKey(assetPath))
        return {live->assetObj, true};
    const std::string resourcesPath = GetResourcesPath(assetPath);
    if (resourcesPath.empty()) return {};
    std::shared_ptr<Engine::Asset> object;
    bool byBytes = false;
    // Paths come from data: one that leaves the resources folder finds nothing.
    if (Inside(resourcesPath)) {
        auto file = FindFile(resourcesPath);
        // The second try lets a path naming one extension find a file with another:
        // "cards/back.png" can be served by "cards/back.jpg".
        if (!file) file = FindFile(RemoveFilePathExtensions(resourcesPath));
        if (file) object = Read(*file);
    }
    const bool isTexture = std::dynamic_pointer_cast<Engine::Texture>(object) != nullptr;
    // An image file that failed to decode is already null here, so only a text asset gets the
    // decoding attempt below. Its local share keeps the bytes alive after the object is reset.
    if (wantTexture && !isTexture) {
        auto text = std::dynamic_pointer_cast<Engine::TextAsset>(object);
        object.reset();
        if (text && allowByteLoading) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(text->Text().data());
            object = Engine::Texture::LoadFromMemory(std::span(data, text->Text().size()),
                                                     fs::path(resourcesPath).stem().string());
            byBytes = object != nullptr;
        }
    }
    // Leaving before a record is made means a failed load is not remembered; the next call
    // searches the disk again.
    if (!object) {
        Common::KVTLogger::LogError(
            "KVTResourcesAssetLoader - Unable to load asset from Resources path: " + resourcesPath);
        return {};
    }
    auto record = std::make_unique<ResourcesAssetRef>();
    record->assetObj = object;
    record->loadedByBytes = byBytes;
    s.resourcesRefCounter.AddReferenceForKey(std::string(assetPath), std::move(record));
    return {std::move(object), true};
}

std::shared_ptr<Engine::Asset> KVTResourcesAssetLoader::LoadUncounted(
    std::string_view resourcesPath) {
    // Expects a path already cut down to the resources folder, and does not retry without the
    // extension as LoadObject does.
    if (!Inside(resourcesPath)) return nullptr;
    const auto file = FindFile(std::string(resourcesPath));
    return file ? Read(*file) : nullptr;
}

void KVTResourcesAssetLoader::UnloadAsset(std::string_view assetPath) {
    state().resourcesRefCounter.DecrementReferenceForKey(assetPath);
}

std::size_t KVTResourcesAssetLoader::Count() {
    return state().resourcesRefCounter.Count();
}

void KVTResourcesAssetLoader::DebugOutputLoadedAssets() {
    auto& counter = state().resourcesRefCounter;
    std::string text =
        "KVTResourcesAssetLoader - Assets: " + std::to_string(counter.Count()) + "\n";
    counter.ExecuteForEachReference([&](const ResourcesAssetRef& r) {
        const char* type =
            std::dynamic_pointer_cast<Engine::Texture>(r.assetObj) ? "Texture2D" : "TextAsset";
        text += "Asset: " + r.refKey + " Type: " + type +
                " RefCount: " + std::to_string(r.refCount) +
                " LoadedByte: " + (r.loadedByBytes ? "True" : "False") + "\n";
    });
    Common::KVTLogger::Log(text);
}

}  // namespace KVT::Assets
