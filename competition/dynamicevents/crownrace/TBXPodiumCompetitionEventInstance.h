#pragma once
// One weekly crown race: its field is drawn at the start, crowns come from
// the objective, rivals update at most once a minute of server time, and at
// its end the final ranks, the trophy and the end popup follow.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventInstanceBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventDefinition.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionObjective.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScheduleDefinition.h"
#include "foundations/events/KVTEventTarget.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionManager;

class TBXPodiumCompetitionEventInstance
    : public TBXDynamicEventInstanceBase<
          TBXPodiumCompetitionEventInstance, TBXPodiumCompetitionManager,
          TBXPodiumCompetitionScheduleDefinition, TBXPodiumCompetitionEventDefinition,
          TBXPodiumCompetitionProgressArchive>,
      public KVT::Common::KVTEventTarget {
public:
    static constexpr const char* ENTRY_PLAYFIELD_FINISHED = "Playfield_Finished";
    static constexpr const char* NOTIFICATION_STARTED_CODE = "CaptureTheCrownsHasStarted";
    static constexpr const char* NOTIFICATION_FINAL_DAY_CODE = "CaptureTheCrownsFinalDay";
    static constexpr const char* NOTIFICATION_CHANNEL = "DynamicEventsNotificationChannelID";
    static constexpr int NOTIFICATION_HOUR = 10;
    // One minute between rival update runs, in 100-ns ticks of the server clock.
    static constexpr std::int64_t ONE_MINUTE_IN_TICKS = 600'000'000;

    TBXPodiumCompetitionEventInstance(TBXPodiumCompetitionManager* manager,
                                      TBXPodiumCompetitionEventDefinition* definition,
                                      TBXPodiumCompetitionScheduleDefinition* schedule);
    ~TBXPodiumCompetitionEventInstance() override;

    std::int64_t lastBotRequestTimestamp = 0;
    std::int64_t timeBetweenBotRequestCheckedMs = ONE_MINUTE_IN_TICKS;

    void StartNewEvent(KVT::System::DateTime startDate, KVT::System::DateTime endDate,
                       KVT::System::DateTime currentTime) override;
    void ResumeEvent() override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void OnFinishedWidgetClicked() override;
    bool ShouldSuppressWidget() const override;
    void WillFinishEvent() override;
    void OnClickEventInfoButton() override;
    void GetEventNotifications(std::vector<KVT::Common::KVTNotification>& list) override;
    void AddRoundEndAnalyticsParametersToDictionary(TBXAnalyticsParameters& dict) override;
    std::shared_ptr<TBXDynamicEventCompletedArchiveBase> GenerateCompletedArchive() override;
    TBXIDynamicEventObjective* GetObjective() override;

    // Shows the start popup (false when it could not be shown) and marks it shown.
    bool ShowEventStartScreen(bool autoShown, bool showTryLater, std::function<void()> onLetsGo,
                              std::function<void()> onTryLater);
    // The trophy of the player's placement, unlocked until the earliest of its
    // life, another active race's expiry and the next race's end; none
    // without a rewarded placement or when it could not be unlocked.
    std::shared_ptr<Rewards::TBXAvatarTrophyReward> GiveEventRewardIfQualified(
        KVT::System::DateTime finishTime);
    // The earliest of the trophy's life after the finish, another active
    // race's expiry and the next race's end, as a UTC date.
    KVT::System::DateTime GetRewardExpiry(KVT::System::DateTime finishTime) const;
    // The won or lost end popup; onClose runs after it was closed (at once
    // when it cannot be shown).
    void ShowEventResultsPopup(std::shared_ptr<Rewards::TBXAvatarTrophyReward> reward,
                               std::function<void()> onClose);
    void RunBotUpdates();
    void AwardPointsForMetObjective(std::int32_t points);
    void PlayEventEndCloseAudio(std::int32_t rank) const;
    void LogCaptureTheCrownsEndPopupEvent(const std::string& popupName) const;
    void LoadObjective();
    // The same calendar day at the hour, minute and second 0.
    static KVT::System::DateTime SetDateTime(KVT::System::DateTime date, int hour);
    std::int32_t PlayerRank() const;
    // This race as the manager holds it (none once it left both slots).
    std::shared_ptr<TBXPodiumCompetitionEventInstance> Self() const;

protected:
    // The popups' views; false when they could not be shown. A game's
    // templates come in through the manager's UI manager.
    virtual bool PresentStartPopup(bool showTryLater, std::function<void()> onLetsGo,
                                   std::function<void()> onTryLater, std::string& popupName);
    virtual bool PresentEndPopup(const std::shared_ptr<Rewards::TBXAvatarTrophyReward>& reward,
                                 std::int32_t placement, std::function<void()> onButton,
                                 std::string& popupName);

private:
    void UnsubscribeObjective();
    std::unique_ptr<TBXPodiumCompetitionObjective> objective_;
    bool subscribed_ = false;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
