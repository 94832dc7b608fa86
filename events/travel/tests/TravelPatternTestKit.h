#pragma once
// What the travel-pattern kinds' test fixtures share: a goal stat that can
// be told it failed, goals over it, and the deal hooks recorded alike by
// every kind (replays, the deal cleared, the game lost, the boxes shown).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/objectives/KVTObjectiveGoal.h"
#include "events/travel/KVTTravelEventsServices.h"
#include "game/base/data/KVTDealBase.h"
#include "meta/goals/KVTGoalStatInt.h"

namespace KVT::Events::Travel::Testing {

// A stat that can be told it failed.
class TestStat : public Goals::KVTGoalStatKind<TestStat, Goals::KVTGoalStatInt> {
public:
    TestStat() { backingLogicalOp.storedRhs = 1; }
    bool IsFailed() const override { return failed; }
    bool OnCardRevealed(const Goals::KVTIGoalGameLogic*, const Card::KVTICard* card) override {
        revealed.push_back(card);
        return true;
    }
    bool failed = false;
    std::vector<const Card::KVTICard*> revealed;
};

// A goal named prefix + id over one test stat.
inline std::shared_ptr<Objectives::KVTObjectiveGoal> MakeGoal(
    std::int32_t id, std::string_view namePrefix = "TravelGoal") {
    auto goal = std::make_shared<Objectives::KVTObjectiveGoal>();
    goal->goalID = id;
    goal->name = std::string(namePrefix) + std::to_string(id);
    goal->displayFormatText = "Objective";
    goal->stats.push_back(std::make_unique<TestStat>());
    return goal;
}

// The deal hooks: each call recorded by name, the clear dropping the deal,
// the boxes kept; the game runs while there is a deal.
inline void RecordDealHooks(KVTTravelEventsServices& s, std::vector<std::string>& calls,
                            std::unique_ptr<Common::KVTDealBase>& deal,
                            std::vector<KVTTravelMessageBox>& boxes) {
    s.isGameInProgress = [&deal] { return deal != nullptr; };
    s.replaySameDeal = [&calls] { calls.push_back("replay"); };
    s.replayAsRandomDeal = [&calls] { calls.push_back("random"); };
    s.clearCurrentDeal = [&calls, &deal] {
        calls.push_back("clear");
        deal.reset();
    };
    s.loseGame = [&calls] { calls.push_back("lose"); };
    s.showMessageBox = [&boxes](KVTTravelMessageBox b) { boxes.push_back(std::move(b)); };
}

// Analytics events recorded by name; an English text is its key.
inline void RecordReports(KVTTravelEventsServices& s, std::vector<std::string>& analytics) {
    s.logAnalyticsEvent = [&analytics](std::string_view e, const KVTTravelEventsServices::Params&) {
        analytics.emplace_back(e);
    };
    s.englishText = [](std::string_view key) { return std::string(key); };
}

}  // namespace KVT::Events::Travel::Testing
