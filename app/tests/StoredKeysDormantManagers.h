#pragma once
// The dormant managers' stand-ins the stored-key tests make where a manager
// is abstract.
#include <memory>

#include <string>

#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScheduleDefinition.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace AppTest {

// The brain-training manager with no mini-game of its own.
class StandInBrainTrainingManager final
    : public KVT::Events::BrainTraining::KVTBrainTrainingEventsManager {
public:
    KVT::MiniGames::KVTMiniGameBase* GetMiniGame() const override { return nullptr; }
};

// The card-game goals manager over an empty library, without the extra slot.
class StandInCardGameGoalsManager final : public TBX::Goals::TBXGoalsManager {
public:
    StandInCardGameGoalsManager()
        : TBXGoalsManager(std::make_shared<KVT::Goals::KVTGoalLibrary>(), false) {}
};

// The timed tournaments over an empty schedule, with no game of their own.
class StandInTimedTourneyManager final
    : public TBX::DynamicEvent::TimedTourney::TBXTimedTourneyManager {
public:
    StandInTimedTourneyManager()
        : TBXTimedTourneyManager(
              std::make_shared<
                  TBX::DynamicEvent::TimedTourney::TBXTimedTourneyScheduleDefinition>()) {}
    std::shared_ptr<TBX::DynamicEvent::TimedTourney::TBXTimedTourneyEventInstance> CreateRunner(
        const std::string&) override {
        return nullptr;
    }
    std::int32_t GetGamePlacementOnLastTournamentGame() const override { return 0; }
    void CancelAndCleanupActiveTournamentGame() override {}
    std::string GetPlayfieldBannerSubText() const override { return {}; }
    std::int32_t GetNumberOfLeaguesTierDefinitions() const override { return 0; }
    std::shared_ptr<const TBX::Model::TBXIModelRules> GetTournamentRules() const override {
        return nullptr;
    }
};

}  // namespace AppTest
