#pragma once
// The game's support data: the framework's catalogue followed by the Rummy
// settings and the leagues facts, all to both channels. The settings and
// the leagues come through RummySources (a missing one gives an empty
// value); the three leagues entries exist only when the leagues manager
// exists when the center is built.
#include <functional>
#include <string>

#include "services/support/KVTServiceDataCenter.h"

namespace Rummy::Support {

class RummyServiceDataCenter final : public KVT::Common::KVTServiceDataCenter {
public:
    struct RummySources {
        std::function<KVT::System::DateTime()> currVersionInstallDateTime;
        // Names of the enumerations ("Portrait", "Melds", ...).
        std::function<std::string()> supportedOrientation, automaticSorting;
        std::function<bool()> isRightHandMode, sortBySuit, emotesEnabled, hardMode, meldRestriction,
            deckFlipping, relaxedMode;
        std::function<int()> avatarId, winningScore, decks, startingCards, jokers, players;
        // Leagues: present when leaguesExists answers true at build time.
        std::function<bool()> leaguesExists;
        std::function<int()> humanPlayerLeagueTier, leaguesPoints;
        std::function<std::string()> leagueTierTitle, botDifficultyLevel, botDifficultyLevelName;
    };

    RummyServiceDataCenter(Sources sources, RummySources rummy);

    void PopulateServiceData() override;
    std::string GetSupportURL() const override;

private:
    RummySources rummy_;
};

}  // namespace Rummy::Support
