#pragma once
// The game's profile manager: the card-game manager with the report card
// switched on, made from the configuration the game hands it at creation.
// The report card is made in every run so that its records build from the
// first game; what the player sees of it (the profile page's statistic cards
// and the highlights at a game's end) stays behind the remote switches,
// which are off by default.
#include <memory>

#include "player/profile/TBXPlayerProfileManager.h"

namespace Rummy::Profile {

class RummyPlayerProfileManager : public TBX::Profile::TBXPlayerProfileManager {
public:
    RummyPlayerProfileManager() = default;

    std::unique_ptr<TBX::ReportCard::TBXReportCardManager> MakeReportCardManager(
        TBX::ReportCard::TBXReportCardConfiguration configuration) override {
        return std::make_unique<TBX::ReportCard::TBXReportCardManager>(std::move(configuration));
    }
};

}  // namespace Rummy::Profile
