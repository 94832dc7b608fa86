/*
 * Settings are made from a new folder, the world from those settings, and the world's address is
 * then published through KVTEngineContext until the fixture's destructor clears it.
 */
#pragma once
// A world installed as the engine of the running app for one test, with its
// files under a temporary folder and fresh screen caches.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace EngineBoundTest {

// The process id separates test processes running at once, and the counter separates calls within
// one process. Clearing the path first drops what an earlier process with the same id may have
// left.
inline std::filesystem::path NewTempFolder() {
    static std::atomic<int> counter{0};
    auto path =
        std::filesystem::temp_directory_path() /
        ("engine-bound-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

class WorldTest : public ::testing::Test {
protected:
    WorldTest() : folder(NewTempFolder()), world(MakeSettings(folder)) {
        KVT::Common::KVTEngineContext::SetWorld(&world);
        KVT::Common::KVTUtil::ResetScreenCaches();
        KVT::Common::KVTUtil::ResetPlatformCaches();
    }
    ~WorldTest() override {
        // This runs before the world member is destroyed, so the context never points at a dead
        // world.
        KVT::Common::KVTEngineContext::SetWorld(nullptr);
        KVT::Common::KVTUtil::ResetScreenCaches();
        KVT::Common::KVTUtil::ResetPlatformCaches();
        std::error_code ec;
        // The error_code overload does not throw on a failed delete, which in a destructor would
        // end the program.
        std::filesystem::remove_all(folder, ec);
    }

    Engine::Screen& screen() { return world.GetScreen(); }

    // Must be declared before world, whose initializer reads it.
    std::filesystem::path folder;
    KVT::Testing::LogCapture log;
    Engine::World world;

private:
    static Engine::WorldSettings MakeSettings(const std::filesystem::path& folder) {
        Engine::WorldSettings settings;
        settings.resourceRoot = folder / "assets";
        settings.filesFolder = folder / "data";
        settings.randomSeed = 1;
        return settings;
    }
};

}  // namespace EngineBoundTest
