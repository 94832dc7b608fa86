#pragma once
// The game's achievement manager: it takes itself out at creation, so that
// no social manager exists in this game and every caller's presence test
// fails.
#include <functional>

#include "ui/menus/social/KVTSocialAchievementManager.h"

namespace KVT::Social {

class RummySocialManager : public KVTSocialAchievementManager {
public:
    RummySocialManager();
    // The social singleton when it is a RummySocialManager.
    static RummySocialManager* gameInstance();
    void OnInitialAuthentication(bool success) override;
    void ReportLevelLeaderboardIfNeeded(std::int32_t) override {}
    // The game maps no goal to a service achievement: always throws.
    std::string GetFormattediOSID(const std::string& goalId) override;
    // The service's reset, then every achievement back to 0 and pushed again.
    void ResetAllAchievements() override;
    // The player's level for the level leaderboard (0 while unknown).
    std::function<std::int32_t()> playerLevel;
    bool removedItself() const { return removed; }

private:
    bool removed = false;
};

}  // namespace KVT::Social
