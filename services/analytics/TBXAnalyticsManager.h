#pragma once
// The card game's layer of the analytics manager: the kind of the current
// deal for analytics ("Tutorial", "Competitive", "Special Opponent",
// "Daily Tournament{0}", "Online" or the deal's description), that kind added
// to event parameters, the card game's user properties and its common player
// parameters. The daily tournament's stage and the dynamic events' player data
// come from the dynamic-event collection, when one exists.
#include <functional>
#include <optional>
#include <string>

#include "services/analytics/KVTAnalyticsManager.h"

namespace TBX::Analytics {

class TBXAnalyticsManager : public KVT::Analytics::KVTAnalyticsManager {
public:
    // What the card game's layer reads of features this app may not have;
    // unset or none: the property or parameter is left out.
    struct CardGameFacts {
        std::function<std::optional<int>()> leagueTier;
        std::function<std::optional<unsigned>()> playerLevel;
        std::function<std::optional<int>()> onlineGamesStarted;
        // The leagues manager's, the avatar manager's and the emote
        // manager's player data.
        std::function<void(KVT::Common::KVTPlayerData&)> leaguesPlayerData;
        std::function<void(KVT::Common::KVTPlayerData&)> avatarPlayerData;
        std::function<void(KVT::Common::KVTPlayerData&)> emotePlayerData;
    };

    // The analytics manager when it is a card-game one.
    static TBXAnalyticsManager* AsTBX();
    // The map (a new one for none) with "parameter_deal_type" added; a map
    // that already holds it is a caller error (std::logic_error).
    KVT::Platform::AnalyticsParameters AddParametersForDealType(
        const KVT::Platform::AnalyticsParameters* argParameters) const;
    virtual std::string GetCurrentDealTypeAnalyticsName() const;
    void ReportFirebaseUserProperties() override;
    void PopulatePlayerData(KVT::Analytics::KVTAnalyticsDictionary& playerDataDictionary) override;

    CardGameFacts cardGameFacts;
    // Sets one user property of the app-analytics client (unset: none).
    std::function<void(std::string_view name, std::string_view value)> setUserProperty;
};

}  // namespace TBX::Analytics
