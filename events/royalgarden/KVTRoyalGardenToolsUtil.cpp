/*
 * Converts level-authoring paths between project-relative and full form, and offers small helpers
 * for folders, value maps and tints. The path functions build on each other: the data folder comes
 * from the live world, the project root is cut from it, and both conversions use these. The root
 * is looked up on each call, so results follow the current world.
 */
#include "events/royalgarden/KVTRoyalGardenToolsUtil.h"

#include <cmath>
#include <system_error>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Events::RoyalGarden::Tools {

namespace {

constexpr std::string_view kAssets = "Assets";

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr clamps to the length of s, so a shorter string compares unequal instead of throwing.
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string KVTRoyalGardenToolsUtil::GetAssetsFolderPath() {
    Engine::World* world = Common::KVTEngineContext::World();
    return world ? world->GetResources().Root().generic_string() : std::string(kAssets);
}

std::string KVTRoyalGardenToolsUtil::GetProjectRoot() {
    std::string path = GetAssetsFolderPath();
    // The size check comes first because the unsigned subtraction would wrap on a shorter path.
    // "/data/Assets" becomes "/data/" with its slash kept, and plain "Assets" becomes empty.
    if (path.size() >= kAssets.size() &&
        std::string_view(path).substr(path.size() - kAssets.size()) == kAssets)
        path.erase(path.size() - kAssets.size());
    return path;
}

std::string KVTRoyalGardenToolsUtil::GetPathRelativeToProjectRoot(std::string_view path) {
    const std::string root = GetProjectRoot();
    // With root "/data/", "/data/Assets/a" becomes "Assets/a"; a path outside the root comes back
    // unchanged.
    if (!root.empty() && StartsWith(path, root)) path.remove_prefix(root.size());
    return std::string(path);
}

std::string KVTRoyalGardenToolsUtil::GetPathIncludingProjectRoot(std::string_view path) {
    // The root already ends in its separator here, whereas the data folder below needs one added.
    if (StartsWith(path, "Assets/")) return GetProjectRoot() + std::string(path);
    return GetAssetsFolderPath() + "/" + std::string(path);
}

bool KVTRoyalGardenToolsUtil::IsActiveScene(std::string_view scenePath) {
    const Engine::World* world = Common::KVTEngineContext::World();
    return world && world->ActiveScene().Path() == scenePath;
}

bool KVTRoyalGardenToolsUtil::CreateAsset(const std::filesystem::path& path) {
    std::error_code error;
    const auto folder = path.parent_path();
    if (folder.empty()) return true;
    std::filesystem::create_directories(folder, error);
    // The error code decides, since create_directories also returns false when the folder already
    // exists.
    return !error;
}

void KVTRoyalGardenToolsUtil::RemoveInvalidFloatsFromDictionary(
    std::map<std::string, Value, std::less<>>& values) {
    for (auto it = values.begin(); it != values.end();) {
        const float* f = std::get_if<float>(&it->second);
        // erase returns the next entry, so the iterator advances only when nothing was removed.
        if (f && !std::isfinite(*f))
            it = values.erase(it);
        else
            ++it;
    }
}

Engine::Color KVTRoyalGardenToolsUtil::GetTintColorForObject(int index) {
    switch (index) {
        case 0:
            return {1, 0, 0, 1};
        case 1:
            return {1, 0, 1, 1};
        case 2:
            return {0, 1, 0, 1};
        case 3:
            return {0, 0, 1, 1};
        case 4:
            return {1, 0.92156863f, 0.015686275f, 1};
        default:
            return {0, 0, 0, 1};
    }
}

}  // namespace KVT::Events::RoyalGarden::Tools
