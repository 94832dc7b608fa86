#pragma once
// The game's progression manager (the only one in the scene): the base XP of
// a round and of the round that completes the game, the XP boost doubling the
// base part, and the bar's particles and boost anchor at start-up.
#include <functional>
#include <memory>

#include "meta/progression/RummyProgressionLevelData.h"
#include "meta/progression/TBXProgressionManager.h"

namespace Rummy::Progression {

class RummyProgressionManager : public TBX::Progression::TBXProgressionManager {
public:
    std::shared_ptr<RummyProgressionLevelData> rummyLevelData;
    std::int32_t minProgressionParticlesCount = 5;
    // Decorates every layout of the XP bar at the first update (particle
    // minimum, the "XP_BAR" boost anchor); set by whoever builds the bar.
    std::function<void(std::int32_t)> decorateProgressionBar;

    bool HasPlayerWonThisGame() const override;
    bool IsGameCompleted() const override;
    KVT::Common::KVTGameWonExpResult CreateGameWonXPResultForGameWon(
        const KVT::Common::KVTDealBase* deal) override;
    bool IsProgressionAvailable() const override { return true; }
    void DoFirstUpdate() override;
};

// Loads the level table, the Rummy base XP and both title lists from the
// progression data folder; false (with a log line) when a file is unreadable.
bool LoadRummyProgressionData(RummyProgressionManager& manager, const std::string& folder);

}  // namespace Rummy::Progression
