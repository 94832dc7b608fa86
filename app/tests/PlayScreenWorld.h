#pragma once
// The app's play table and shell in a world over a data folder of the test's
// own, for tests of how the app wires the play screen. The folder is removed,
// after the pending saves, when the world has gone.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "content/types/KVTContentTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundations/storage/KVTSaveWriter.h"

namespace AppTest {

struct PlayScreenFolder {
    explicit PlayScreenFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path / "data");
    }
    ~PlayScreenFolder() {
        KVT::Common::KVTSaveWriter::WaitForAll();
        std::filesystem::remove_all(path);
    }
    PlayScreenFolder(const PlayScreenFolder&) = delete;
    PlayScreenFolder& operator=(const PlayScreenFolder&) = delete;
    std::filesystem::path path;
};

struct PlayScreenWorld {
    explicit PlayScreenWorld(const std::string& name)
        : folder(name),
          world(Settings(folder.path)),
          registered(RegisterTypes(world)),
          manager((folder.path / "data").string()),
          table(world, manager, {Assets(), folder.path / "data"}),
          shell(world, table) {}

    static std::filesystem::path Assets() {
        return std::filesystem::path(RUMMY_SOURCE_DIR) / "assets";
    }

    PlayScreenFolder folder;
    Engine::World world;
    bool registered;
    Rummy::App::RummyGameManager manager;
    Rummy::App::RummyPlayTable table;
    Rummy::App::RummyPlayShell shell;

private:
    static Engine::WorldSettings Settings(const std::filesystem::path& folder) {
        Engine::WorldSettings settings;
        settings.resourceRoot = Assets();
        settings.filesFolder = folder / "data";
        return settings;
    }
    static bool RegisterTypes(Engine::World& world) {
        Engine::RegisterRenderTypes(world);
        Engine::UI::RegisterUiTypes(world);
        KVT::Content::RegisterContentTypes(world);
        return true;
    }
};

}  // namespace AppTest
