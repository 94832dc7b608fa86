#pragma once
// The app's daily streak: the Rummy streak manager with the scene data of
// assets/streak, attached to the game manager, and its hooks into the game
// logic, the UI manager and the files folder.
#include <filesystem>
#include <memory>

namespace Engine {
class World;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayShell;
class RummyPlayTable;

class RummyPlayStreak {
public:
    struct Folders {
        std::filesystem::path assets;  // assets/streak below it
        std::filesystem::path art;     // the generated pictures ("DailyStreak/..." below it)
        std::filesystem::path files;   // the app's persistent files
    };
    // None (logged) when the scene data does not read. Detaches the manager when it goes.
    static std::unique_ptr<RummyPlayStreak> Attach(RummyGameManager& manager, RummyPlayShell& shell,
                                                   RummyPlayTable& table, const Folders& folders);
    ~RummyPlayStreak();
    RummyPlayStreak(const RummyPlayStreak&) = delete;
    RummyPlayStreak& operator=(const RummyPlayStreak&) = delete;

private:
    explicit RummyPlayStreak(RummyGameManager& manager);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Rummy::App
