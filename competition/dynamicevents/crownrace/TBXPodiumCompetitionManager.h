#pragma once
// The manager of the weekly crown race (event type "CTC", analytics name
// "Crowns") on the dynamic-event manager base: the remote switches, the
// start popup offered once per race, the end of a race with its trophy and
// end popup, opting out of viewing after three ignored races, analytics,
// the statistics entries and the seat trophies of online play. No game
// creates it here; a game that offers the race constructs it with its
// schedule and registers it with the collection.
//
// Index: remote configuration, slot operations, start popup, race screen,
// finished race and rewards, opting out, analytics and statistics (in that
// order in the .cpp files).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventManagerBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"
#include "engine/core/Handle.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace Engine {
class World;
}

namespace TBX::DynamicEvent {
class TBXPodiumCompetitionScreenController;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionManager
    : public TBXDynamicEventManagerBase<
          TBXPodiumCompetitionManager, TBXPodiumCompetitionScheduleDefinition,
          TBXPodiumCompetitionEventDefinition, TBXPodiumCompetitionProgressArchive,
          TBXPodiumCompetitionEventInstance> {
public:
    static constexpr const char* EVENT_TYPE_ID = "CTC";
    static constexpr const char* KEY_FIREBASE_PODIUM_COMPETITION_ENABLED = "special_events_enabled";
    static constexpr const char* KEY_FIREBASE_SPECIAL_EVENTS_START_SCREEN_AUTOMATIC =
        "special_events_start_screen_automatic";
    static constexpr const char* KEY_FIREBASE_SPECIAL_EVENTS_START_SCREEN_TRY_LATER =
        "special_events_start_screen_try_later";
    static constexpr const char* KEY_FIREBASE_SPECIAL_EVENTS_CTC_BOT_RANGE_OVERRIDE =
        "special_events_ctc_bot_range_override";
    static constexpr const char* ENTRY_AUTOMATIC_POPUP = "Automatic_CTC_Pop-up";
    static constexpr const char* ENTRY_POPUP_SUFFIX = "_CTC_Pop-up";
    static constexpr const char* ENTRY_STATISTICS = "Statistics";
    // The page type that opens the race screen at its history page.
    static constexpr const char* HISTORY_PAGE_TYPE = "TBXPodiumCompetitionHistoryScreenContentView";
    // Completed races looked at, newest first, before viewing is switched off.
    static constexpr int OPT_OUT_RACES = 3;

    using InstancePtr = std::shared_ptr<TBXPodiumCompetitionEventInstance>;

    explicit TBXPodiumCompetitionManager(
        std::shared_ptr<TBXPodiumCompetitionScheduleDefinition> schedule)
        : TBXDynamicEventManagerBase(std::move(schedule)) {}

    bool firebaseAppSupportsPodiumCompetition = true;
    bool firebaseAppDynamicEventsAutoStartScreen = true;
    bool firebaseAppDynamicEventsStartScreenTryLater = true;
    std::string firebaseAppDynamicEventsCTCBotRangeOverride;
    // What the race reaches of the game (set by the game that registers it).
    TBXPodiumCompetitionGameAccess gameAccess;
    // The UI manager the race's screens and popups go through; none shows nothing.
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
    // What the race asks of the card-game UI around it; unset parts do nothing.
    struct UIAccess {
        std::function<void()> removeToolbarPlayButtonBadge;
        std::function<void()> refreshPlayMenuBadges;
        // Opens the race screen's history page (statistics entry).
        std::function<void(const InstancePtr&, const std::string& entry)> showHistoryPage;
    };
    UIAccess uiAccess;
    // The reward key of an online seat (online play; none: no online game).
    std::function<std::optional<std::string>(std::int32_t playerIndex)> onlineSeatRewardKey;

    virtual bool defaultInAppPodiumCompetitionValue() const { return true; }
    virtual bool defaultInAppAutoStartScreenValue() const { return true; }
    virtual bool defaultInAppStartScreenTryLaterValue() const { return true; }

    // --- Slot operations ----------------------------------------------------------------
    bool supportsCurtainTransition() const override { return true; }
    bool eventScreenRequiresOnlineAccess() const override { return true; }
    bool IsUserEligibleToActivateANewEventOfType() const override;
    bool IsUserEligibleToAccessEventContentOfType() const override;
    void ToggleEventsViewable() override;
    void SetEventsViewable(bool viewable) override;
    bool IsSuppressingAnyAccessToFeature() const override { return false; }
    void AttemptToOptOutOfViewingEventsIfNeeded() override;
    bool HasSeenEventsAtLeastOnce() const override;
    std::shared_ptr<TBXPodiumCompetitionEventInstance> CreateRunner(const std::string&) override;
    std::function<void(std::function<void()>)> OnWillViewFinishedEvent(
        const TBXDynamicEventManagerCore::InstancePtr& instance, KVT::System::DateTime now,
        bool& didFinishEventForFirstTime) override;
    ScreenPtr CreateAndShowEventScreenAtPageType(const std::string& pageType,
                                                 TBXDynamicEventDefinitionBase* definition,
                                                 TBXInstancePtr instance, const std::string& entry,
                                                 std::function<void()> onComplete,
                                                 std::function<void()> onEventAnimationsComplete,
                                                 bool suppressSpecialTransitions,
                                                 bool isFinishingEvent) override;
    ScreenPtr InitScreenPrefab(TBXDynamicEventDefinitionBase* definition) override;
    void LogEventPageOpened(TBXIDynamicEventInstance* instance, const std::string& entryPoint,
                            std::optional<TBXAnalyticsParameters> parameters) override;
    std::string GetEventNameForAnalytics() const override { return "Crowns"; }
    bool SupportsWidgets() const override { return true; }
    bool AttemptToSwizzleEventScreenOpen(std::function<void()> completionAction,
                                         std::function<void()>& updatedCompletionAction,
                                         bool& isFinishingEvent,
                                         TBXDynamicEventDefinitionBase* definition,
                                         const TBXInstancePtr& instance, const std::string& entry,
                                         const std::function<void()>& onComplete,
                                         const std::function<void()>& onEventAnimationsComplete,
                                         bool suppressSpecialTransitions) override;
    bool AttemptToDoDynamicEventActionsOnPlayerTurn() override;
    void AddStatisticsEntriesIfAny(std::vector<TBXDynamicEventArchiveStatLine>& entries) override;
    bool IsResultsBannerAllowedToBeShown(const TBXIDynamicEventInstance* instance) const override;
    bool SupportsFinishedEventState() const override { return true; }
    std::unique_ptr<TBXDynamicEventHistoricArchiveBase> CreateHistoricArchive() override;
    KVT::Content::LocString GetEventScheduleTitle() const override;
    std::string GetEventTypeId() const override { return EVENT_TYPE_ID; }
    std::optional<TBXPlayMenuButton> GetEventPlayMenuButton() const override {
        return std::nullopt;
    }
    void LoadFirebaseRemoteCallback(bool isFirstRun) override;

    // --- Own operations -----------------------------------------------------------------
    const TBXPodiumCompetitionAudioHooks& GetAudioHooks() const;
    TBXPodiumCompetitionEventDefinition* GetPodiumEventDefinition() const {
        return schedule().eventDefinition.get();
    }
    // A daily-tournament game is being played.
    bool ShouldCurrentStateSuppressAllFeatureUI() const;
    bool ShouldAutoShowStartPopup(const TBXPodiumCompetitionEventInstance* race) const;
    void MarkStartPopupShown(TBXPodiumCompetitionEventInstance& race, bool autoShown);
    void ForceEngagementWithLastEvent();
    std::shared_ptr<Rewards::TBXAvatarTrophyReward> GetAvatarTrophyRewardForPlayer(
        std::int32_t playerIndex) const;
    bool isUserEligibleToExperiencePodiumCompetition() const {
        return firebaseAppSupportsPodiumCompetition;
    }
    bool isUserShownStartPopupDuringGameplay() const {
        return firebaseAppDynamicEventsAutoStartScreen;
    }
    bool isUserShownStartPopupWithTryLater() const {
        return firebaseAppDynamicEventsStartScreenTryLater;
    }
    // The rivals' range table (the remote override when valid).
    std::vector<TargetScoreRange> GetScoreRanges() const;
    // The world of the UI manager's views; none without a UI manager.
    Engine::World* GetViewsWorld() const;

private:
    void OpenActiveRaceScreen(const std::string& entry);
    // The screen InitScreenPrefab made last, for its typed set-up.
    Engine::Handle<TBXPodiumCompetitionScreenController> lastScreen_;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
