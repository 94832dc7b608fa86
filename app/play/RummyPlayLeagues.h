#pragma once
// The leagues in the app: Rummy's leagues manager built from the authored
// ladder (assets/leagues, or a test ladder given with --leagues-config), its
// starting deals, the leagues screens of the results (the hub and the
// promotion popup as message boxes), the controller attached, and the
// manager registered with the game manager. A ladder that is refused leaves
// leagues unavailable and the relaxed game runs.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Rummy::Leagues {
class RummyLeaguesManager;
}
namespace TBX::Rewards {
class TBXVisualCustomizationReward;
}

namespace Rummy::App {

class RummyGameManager;
class RummyPlayTable;

class RummyPlayLeagues {
public:
    // A reward asset of the card game's kinds made from its type and JSON
    // text (the rewards store's factory); none for another type.
    using RewardFactory = std::function<std::shared_ptr<TBX::Rewards::TBXVisualCustomizationReward>(
        const std::string& type, const std::string& json)>;

    // None, with the reason in *problem, when the ladder cannot be used. The
    // month's special opponents come from assets/leagues/SpecialOpponents.json
    // with their rewards made by `rewards` from the "UnlockableRewards"
    // folder; without that file the feature is off.
    static std::unique_ptr<RummyPlayLeagues> Attach(RummyGameManager& manager,
                                                    RummyPlayTable& table,
                                                    const std::filesystem::path& assets,
                                                    const std::filesystem::path& configuration,
                                                    std::string* problem,
                                                    RewardFactory rewards = {});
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
