/*
 * Turns a type and a relative path into a shared asset, reading a file only when no live copy is
 * known. LoadAs screens the path, asks FindAs for a held asset, then tries the loaders registered
 * for the type in order until a file can be read. The cache maps type and path to a weak_ptr, so
 * it keeps no asset alive; an expired entry stays until ReleaseUnused or until a new asset takes
 * the same key. ReadBytes and Exists go straight to disk and add no extension.
 */
#include "engine/core/Resources.h"

#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace Engine {

using KVT::Common::KVTLogger;

namespace {

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    return KVT::Platform::ReadWholeFile(file.string(), out).ok();
}

std::string_view LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The dot is included: "a/b.json" gives ".json". Only the last segment counts, so "v1.2/map" has
// none, and a leading dot as in ".hidden" does not start an extension.
std::string_view ExtensionOf(std::string_view path) {
    const std::string_view last = LastSegment(path);
    const std::size_t dot = last.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : last.substr(dot);
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

bool Resources::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Whole segments are tested, so "a/../b" is refused while "a..b" passes. With no further slash
    // the segment ends at path.size(), which moves start past the end and stops the loop.
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (path.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool Resources::HasExtension(std::string_view path) {
    return !ExtensionOf(path).empty();
}

std::shared_ptr<Asset> Resources::FindAs(std::type_index type, std::string_view path) const {
    const std::string_view ext = ExtensionOf(path);
    // Keys of loaded files hold the full name: "Config/bots" with a ".json" loader looks for
    // "Config/bots.json", and "Config/bots.json" is used as it stands.
    for (const auto& l : loaders_) {
        if (l.type != type) continue;
        std::string candidate =
            ext == l.extension ? std::string(path) : std::string(path) + l.extension;
        auto it = cache_.find({type, candidate});
        if (it != cache_.end())
            if (auto held = it->second.lock()) return held;
    }
    auto it = cache_.find({type, std::string(path)});  // assets added in code
    if (it != cache_.end()) return it->second.lock();
    return nullptr;
}

std::shared_ptr<Asset> Resources::LoadAs(std::type_index type, std::string_view path) {
    if (!IsSafe(path)) {
        KVTLogger::LogErrorFormat("Resources: refused path \"{0}\"", std::string(path));
        return nullptr;
    }
    if (auto held = FindAs(type, path)) return held;
    const std::string_view ext = ExtensionOf(path);
    for (const auto& l : loaders_) {
        if (l.type != type) continue;
        const std::string candidate =
            ext == l.extension ? std::string(path) : std::string(path) + l.extension;
        std::string bytes;
        // A file that is missing or unreadable moves on to the next extension, but a loader that
        // throws or gives null ends the search.
        if (!ReadFile(root_ / candidate, bytes)) continue;
        std::shared_ptr<Asset> asset;
        try {
            asset = l.load(candidate, std::move(bytes));
        } catch (...) {
            KVTLogger::LogCurrentException("Engine::Resources", "loading \"" + candidate + "\"");
            return nullptr;
        }
        if (!asset) {
            KVTLogger::LogErrorFormat("Resources: \"{0}\" could not be read", candidate);
            return nullptr;
        }
        asset->path_ = candidate;
        cache_[{type, candidate}] = asset;
        return asset;
    }
    return nullptr;  // not there: callers test for null
}

// Keyed by the path as given, with no extension added, which is why FindAs ends with an exact
// lookup. An earlier entry under the same key is replaced.
void Resources::AddAs(std::type_index type, std::string_view path, std::shared_ptr<Asset> asset) {
    if (!asset) return;
    asset->path_ = std::string(path);
    cache_[{type, std::string(path)}] = asset;
}

// One path can match several entries: "Config/bots" counts both "Config/bots.json" and
// "Config/bots.txt". Expired entries add 0.
long Resources::ReferenceCount(std::string_view path) const {
    long count = 0;
    for (const auto& [key, weak] : cache_) {
        const std::string& p = key.second;
        if (p == path || WithoutExtension(p) == path) count += weak.use_count();
    }
    return count;
}

std::size_t Resources::LoadedCount() const {
    std::size_t n = 0;
    for (const auto& entry : cache_)
        if (!entry.second.expired()) ++n;
    return n;
}

void Resources::ReleaseUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.expired())
            it = cache_.erase(it);
        else
            ++it;
    }
}

bool Resources::ReadBytes(std::string_view path, std::string& out) const {
    return IsSafe(path) && ReadFile(root_ / std::string(path), out);
}

bool Resources::Exists(std::string_view path) const {
    std::error_code ec;
    return IsSafe(path) && std::filesystem::is_regular_file(root_ / std::string(path), ec);
}

}  // namespace Engine
