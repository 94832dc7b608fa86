#pragma once
// The answers every kind of the travel pattern gives its deal seam (the
// interface the game logic calls, `TKindInterface`) alike: the running
// event, a deal reset, clearing the deal, the objective intro and
// auto-complete, the tap-to-move rule and the cloud data. A kind overrides
// what it answers otherwise. `TManager` stands on KVTTravelPatternManager.
#include "events/travel/KVTTravelEventsServices.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {
class KVTIGameLogicBase;
class KVTTouchCardGroup;
}  // namespace KVT::Common

namespace KVT::Events::Travel {

template <typename TManager, typename TKindInterface>
class KVTTravelPatternDealManager : public TKindInterface {
public:
    bool HasActiveEvent() const override { return Self().activeEvent() != nullptr; }
    bool IsEventCompleted() const override { return Self().IsActiveEventCompleted(); }
    void OnEventDealReset(bool isReplayingSameDeal) override {
        Self().ResetDealObjectiveProgress();
        if (isReplayingSameDeal) Self().InitializeUIForCurrentDealObjective();
    }
    void ClearCurrDeal() override {
        KVTTravelEventsServices::Call(Self().PatternServices().clearCurrentDeal);
    }
    // The objective's intro plays on the first level only.
    bool ShouldPrepareForObjectiveIntroAnimation() const override {
        return Self().highestUnlockedLevel() < 2;
    }
    bool ShouldPlayObjectiveIntroAnimation() const override {
        return Self().highestUnlockedLevel() <= 1 && Self().IsPlayingEventDeal();
    }
    // Auto-complete only while the goal can still be met this deal.
    bool ShouldAutoCompleteForCurrDealObjective() const override {
        const auto* goal = Self().CurrentGoal();
        return !goal || goal->CanBeAchievedThisDeal(Self().GoalLogic());
    }
    bool AttemptOverrideTapToMoveLogic(Common::KVTIGameLogicBase&,
                                       Common::KVTTouchCardGroup&) override {
        return false;
    }

    void MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                               Common::KVTIStorageReader& prevDataFromCloud) override {
        Self().MergeCloudData(newDataFromCloud, prevDataFromCloud);
    }
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        Self().SaveMyData(writer);
    }
    void ResetPlayerAccountData() override { Self().ResetAccountData(); }

protected:
    KVTTravelPatternDealManager() = default;

private:
    TManager& Self() { return static_cast<TManager&>(*this); }
    const TManager& Self() const { return static_cast<const TManager&>(*this); }
};

}  // namespace KVT::Events::Travel
