#pragma once
// Rummy's seasons: on by default from tier index 1, the tier never reset
// at a season's end, no first-time popup, and the notice about removed
// resets consumed without being shown.
#include "competition/leagues/TBXLeaguesSeasonsManager.h"

namespace Rummy::Leagues {

class RummyLeaguesSeasonsManager : public TBX::Leagues::TBXLeaguesSeasonsManager {
public:
    using TBXLeaguesSeasonsManager::TBXLeaguesSeasonsManager;

    bool defaultInAppSeasonsValue() const override { return true; }
    std::int32_t defaultInAppTierRequirement() const override { return 1; }
    bool suppressLeaguesSeasonsFTUEPrompt() const override { return true; }
    bool suppressLeaguesSeasonsResets() const override { return true; }
    bool supportsResetRemovalMigrationPopup() const override { return false; }
};

}  // namespace Rummy::Leagues
