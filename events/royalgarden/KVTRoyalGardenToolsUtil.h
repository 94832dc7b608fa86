#pragma once
// The path and colour utilities the garden's level authoring leans on. The
// authoring environment does not exist here: opening scenes does nothing and
// creating an asset only makes its folder, while the path rules, the float
// clean-up and the tint colours work on plain data (the command-line level
// tool uses them).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"

namespace KVT::Events::RoyalGarden::Tools {

class KVTRoyalGardenToolsUtil {
public:
    static constexpr const char* GAME_SCENE_PATH = "Assets/KVT/Scenes/Game";
    static constexpr const char* DEFAULT_LEVEL_EDITOR_SAVE_PATH =
        "Assets/KVT/Configs/RoyalGardenEvents/RoyalGarden/Levels";
    static constexpr const char* DEFAULT_LEVEL_EDITOR_LOAD_PATH =
        "Assets/KVT/Configs/RoyalGardenEvents/RoyalGarden/Levels";

    using Value = std::variant<float, double, int, bool, std::string>;

    // The engine's data folder: the live world's resource root ("Assets"
    // without a world).
    static std::string GetAssetsFolderPath();
    // The data folder without its trailing "Assets".
    static std::string GetProjectRoot();
    static std::string GetPathRelativeToProjectRoot(std::string_view path);
    // "Assets/..." under the project root, anything else under the data folder.
    static std::string GetPathIncludingProjectRoot(std::string_view path);
    static void OpenScene(std::string_view) {}
    static bool IsActiveScene(std::string_view scenePath);
    // Only the target's folder.
    static bool CreateAsset(const std::filesystem::path& path);
    // Drops every 32-bit float entry that is infinite or not a number.
    static void RemoveInvalidFloatsFromDictionary(
        std::map<std::string, Value, std::less<>>& values);
    static Engine::Color GetTintColorForObject(int index);
};

}  // namespace KVT::Events::RoyalGarden::Tools
