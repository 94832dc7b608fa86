#pragma once
// The leagues in the app: Rummy's leagues manager built from the authored
// ladder (assets/leagues, or a test ladder given with --leagues-config), its
// starting deals, the leagues screens of the results (the hub and the
// promotion popup as message boxes), the controller attached, and the
// manager registered with the game manager. A ladder that is refused leaves
// leagues unavailable and the relaxed game runs.
#include <filesystem>
#include <memory>
#include <string>

namespace Rummy::Leagues {
class RummyLeaguesManager;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayTable;

class RummyPlayLeagues {
public:
    // None, with the reason in *problem, when the ladder cannot be used.
    static std::unique_ptr<RummyPlayLeagues> Attach(RummyGameManager& manager,
                                                    RummyPlayTable& table,
                                                    const std::filesystem::path& assets,
                                                    const std::filesystem::path& configuration,
                                                    std::string* problem);
    ~RummyPlayLeagues();
    RummyPlayLeagues(const RummyPlayLeagues&) = delete;
    RummyPlayLeagues& operator=(const RummyPlayLeagues&) = delete;

    Leagues::RummyLeaguesManager& leagues() { return *leagues_; }
    // The authored ladder of an assets folder.
    static std::filesystem::path DefaultConfiguration(const std::filesystem::path& assets) {
        return assets / "leagues" / "LeaguesConfiguration.json";
    }

private:
    RummyPlayLeagues(RummyGameManager& manager,
                     std::unique_ptr<Leagues::RummyLeaguesManager> leagues);

    RummyGameManager& manager_;
    std::unique_ptr<Leagues::RummyLeaguesManager> leagues_;
};

}  // namespace Rummy::App
