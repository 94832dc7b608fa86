#pragma once
// One daily tournament: its bracket is drawn when it opens; it leaves the
// active slot once completed (outside a tournament game) or at its end, and
// the finished slot at its end; a game's subclass deals its games.
#include <functional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventInstanceBase.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyProgressArchive.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScheduleDefinition.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyManager;

class TBXTimedTourneyEventInstance
    : public TBXDynamicEventInstanceBase<
          TBXTimedTourneyEventInstance, TBXTimedTourneyManager, TBXTimedTourneyScheduleDefinition,
          TBXTimedTourneyEventDefinition, TBXTimedTourneyProgressArchive> {
public:
    static constexpr const char* RV_LOCATION_ANALYTICS_NAME_FORMATTER =
        "Daily Tournament{0} Rematch";
    static constexpr const char* ENTRY_POINT_PLAYFIELD_FINISHED = "Playfield_Finished";

    TBXTimedTourneyEventInstance(TBXTimedTourneyManager* manager,
                                 TBXTimedTourneyEventDefinition* definition,
                                 TBXTimedTourneyScheduleDefinition* schedule);

    // A tournament game just ended and the screen still has to show it.
    bool isViewingCompletionOfEventThisSession = false;

    void StartNewEvent(KVT::System::DateTime startDate, KVT::System::DateTime endDate,
                       KVT::System::DateTime currentTime) override;
    void OnFinishedWidgetClicked() override;
    void WillFinishEvent() override {}
    bool IsEventReadyToBeRemovedFromActiveEvents(KVT::System::DateTime currentTime,
                                                 bool isTimeTrustedAndOnline) const override;
    bool IsEventReadyToBeRemovedFromFinishedEvents(bool isFirstRun,
                                                   KVT::System::DateTime currentTime,
                                                   bool isTimeTrustedAndOnline) const override;
    // The continue reminder while a tournament game is active or stored.
    void GetEventNotifications(std::vector<KVT::Common::KVTNotification>& list) override;
    std::shared_ptr<TBXDynamicEventCompletedArchiveBase> GenerateCompletedArchive() override {
        return nullptr;
    }
    TBXIDynamicEventObjective* GetObjective() override { return nullptr; }
    // The game layer's hooks: prepare and deal a tournament game (deal type 102).
    virtual void OnNewLeaguesGameStarted() = 0;
    virtual void DealNewLeaguesRound() = 0;

    void ForfeitCurrentMatch();
    bool IsEligibleToStartANewTournamentGame() const;
    bool AttemptToStartNewTournamentGame();
    bool AttemptToStartNextTournamentRound();
    bool IsEligibleToStartARVReplay() const;
    // Shows the rewarded video; its reward draws the bracket again.
    void ActivateRVReplay(std::function<void()> onCompletion);
    // The announcement popup from the definition's start-popup template,
    // with its sounds and analytics; false without a template or a UI.
    bool ShowEventAnnouncementPopup(std::function<void()> onLetsGoAction, bool useTryLater,
                                    std::function<void()> onTryLaterAction);

private:
    // Both removal questions: not before trusted time or a seen end; marks
    // the end as seen once reached.
    bool MayLeaveSlot(KVT::System::DateTime currentTime, bool isTimeTrustedAndOnline) const;
    void OnRVReplayRewarded(const std::function<void()>& onCompletion);
};

}  // namespace TBX::DynamicEvent::TimedTourney
