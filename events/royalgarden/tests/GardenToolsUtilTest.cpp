// The level tools' utilities: the project-root path rules over the live
// world's data folder, the clean-up of broken float values, the folder an
// asset would go in, and the tint colour of each index.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include <unistd.h>

#include "engine/core/World.h"
#include "events/royalgarden/KVTRoyalGardenToolsUtil.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Events::RoyalGarden::Tools {
namespace {

namespace fs = std::filesystem;
using Util = KVTRoyalGardenToolsUtil;

TEST(GardenToolsUtil, PathsFollowTheProjectRoot) {
    Engine::WorldSettings settings;
    settings.resourceRoot = "/projects/garden/Assets";
    Engine::World world(settings);
    // The context is handed the address of a local, so the world has to be detached again before
    // this test returns.
    Common::KVTEngineContext::SetWorld(&world);
    EXPECT_EQ(Util::GetAssetsFolderPath(), "/projects/garden/Assets");
    EXPECT_EQ(Util::GetProjectRoot(), "/projects/garden/");
    struct Case {
        const char* path;
        const char* relative;
        const char* including;
    };
    // A leading "Assets" decides the second rule: "Assets/KVT/Levels" gets only
    // "/projects/garden/" in front, while "Levels/b.json" goes under "/projects/garden/Assets/".
    // Relative paths come back unchanged from the first rule, which strips the root from an
    // absolute one.
    for (const Case c :
         {Case{"/projects/garden/Assets/Levels/a.json", "Assets/Levels/a.json",
               "/projects/garden/Assets//projects/garden/Assets/Levels/a.json"},
          Case{"Assets/KVT/Levels", "Assets/KVT/Levels", "/projects/garden/Assets/KVT/Levels"},
          Case{"Levels/b.json", "Levels/b.json", "/projects/garden/Assets/Levels/b.json"}}) {
        EXPECT_EQ(Util::GetPathRelativeToProjectRoot(c.path), c.relative) << c.path;
        EXPECT_EQ(Util::GetPathIncludingProjectRoot(c.path), c.including) << c.path;
    }
    // Nothing in this test loads a scene, so the game scene must not count as active.
    EXPECT_FALSE(Util::IsActiveScene(Util::GAME_SCENE_PATH));
    // Detaching the world keeps later tests from reaching a destroyed local, and it also sets up
    // the fallback: a bare "Assets" folder with an empty root.
    Common::KVTEngineContext::SetWorld(nullptr);
    EXPECT_EQ(Util::GetAssetsFolderPath(), "Assets");
    EXPECT_EQ(Util::GetProjectRoot(), "");
}

TEST(GardenToolsUtil, BrokenFloatsAreDroppedAndEverythingElseKept) {
    const float inf = std::numeric_limits<float>::infinity();
    std::map<std::string, Util::Value, std::less<>> values{
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"inf", inf},
        {"-inf", -inf},
        {"ok", 1.5f},
        {"double nan", std::numeric_limits<double>::quiet_NaN()},
        {"int", 3},
        {"text", std::string("x")}};
    Util::RemoveInvalidFloatsFromDictionary(values);
    std::vector<std::string> kept;
    for (const auto& [k, v] : values) kept.push_back(k);
    // The map iterates in key order, so the expected names are sorted rather than in insertion
    // order. The double NaN stays because only values held as float are checked.
    EXPECT_EQ(kept, (std::vector<std::string>{"double nan", "int", "ok", "text"}));
}

TEST(GardenToolsUtil, CreatingAnAssetMakesOnlyItsFolder) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root =
        fs::temp_directory_path() / ("garden-tools-" + std::to_string(::getpid()));
    const fs::path asset = root / "Levels" / "Tier1" / "level.json";
    EXPECT_TRUE(Util::CreateAsset(asset));
    EXPECT_TRUE(fs::is_directory(asset.parent_path()));
    // True from CreateAsset means the folder is there; the asset file itself is not written.
    EXPECT_FALSE(fs::exists(asset));
    fs::remove_all(root);
}

TEST(GardenToolsUtil, EachIndexHasItsTint) {
    struct Case {
        int index;
        Engine::Color colour;
    };
    // Index 4 is 235/255 green and 4/255 blue. Indices outside 0 to 4, negative ones included,
    // fall back to opaque black.
    for (const Case c : {Case{0, {1, 0, 0, 1}}, Case{1, {1, 0, 1, 1}}, Case{2, {0, 1, 0, 1}},
                         Case{3, {0, 0, 1, 1}}, Case{4, {1, 0.92156863f, 0.015686275f, 1}},
                         Case{5, {0, 0, 0, 1}}, Case{-1, {0, 0, 0, 1}}}) {
        const Engine::Color got = Util::GetTintColorForObject(c.index);
        EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.index;
        EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.index;
        EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.index;
        EXPECT_FLOAT_EQ(got.a, c.colour.a) << c.index;
    }
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Tools
