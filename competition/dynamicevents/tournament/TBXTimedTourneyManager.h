#pragma once
// The manager of the daily bracket tournament (event type "TTO"): on the
// dynamic-event manager base it opens a tournament in each window of the
// daily schedule and adds the tournament's game questions, its end (forfeit,
// placement count), the automatic announcement, badges, reminders, player
// data and the restore link. Abstract: a game that offers the tournament
// derives it, with the definition and the instance, and registers it.
//
// Index: slot operations, tournament-game queries, game-layer operations,
// announcement and reminders (in that order in the .cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventManagerBase.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyBannerView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyEventInstance.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyVSView.h"
#include "competition/services/TBXICurrentTournamentWinners.h"
#include "competition/services/TBXSuspendedGame.h"
#include "game/base/services/KVTIMultiRestoreHandler.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace KVT::Common {
class KVTBackgroundDefinition;
class KVTCardBackDefinition;
class KVTCustomizationOptions;
class KVTDealBase;
}  // namespace KVT::Common
namespace KVT::UI {
class KVTPlayMenuController;
class KVTPlayMenuElements;
class KVTUIManagerBaseCore;
}  // namespace KVT::UI
namespace TBX::Model {
class TBXIModelRules;
}
namespace TBX::Leagues {
class TBXLeaguesParticipantDefinition;
}

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyManager
    : public TBXDynamicEventManagerBase<
          TBXTimedTourneyManager, TBXTimedTourneyScheduleDefinition, TBXTimedTourneyEventDefinition,
          TBXTimedTourneyProgressArchive, TBXTimedTourneyEventInstance>,
      public KVT::Common::KVTIMultiRestoreHandler,
      public TBX::Leagues::TBXICurrentTournamentWinners {
public:
    static constexpr std::int32_t MAX_TIMES_AUTO_POPUP = 3;
    static constexpr std::int32_t MIN_DAYS_BETWEEN_AUTO_POPUP = 3;
    static constexpr const char* NOTIFICATION_FLAG = "isTimedTourneyReminder";
    static constexpr const char* EVENT_TYPE_ID = "TTO";
    static constexpr std::int32_t PLAY_MENU_BUTTON_DAILY_TOURNAMENT = 9;

    static constexpr const char* KEY_NUM_TIMES_START_POPUP_AUTO_SHOWN =
        "NUM_TIMES_START_POPUP_AUTO_SHOWN";
    static constexpr const char* KEY_RECENT_AUTO_POPUP_DATE = "RECENT_AUTO_POPUP_DATE";
    static constexpr const char* KEY_HAS_EVER_VIEWED_EVENT_HUB = "HAS_EVER_VIEWED_EVENT_HUB";
    static constexpr const char* KEY_PLAY_BADGE_REENGAGEMENT = "PLAY_BADGE_REENGAGEMENT";
    static constexpr const char* KEY_NUM_PLACEMENT = "NUM_{0}";
    static constexpr const char* KEY_HAS_SEEN_ANNOUNCE = "HAS_SEEN_ANNOUNCE";
    static constexpr const char* KEY_LAST_PLACEMENT = "LAST_PLACEMENT";
    static constexpr const char* KEY_MOST_RECENT_DATE = "MOST_RECENT_DATE";
    static constexpr const char* RESTORE_PLACEMENT_KEY_FORMAT = "tbx_tourn_award{0}";
    static constexpr const char* EXPIRED_POPUP_IMAGE =
        "Message Box Images/img_messagebox_tournament_expired";

    using InstancePtr = std::shared_ptr<TBXTimedTourneyEventInstance>;

    // --- Saved and session state --------------------------------------------------------
    std::int32_t numTimesStartPopupAutoShown = 0;
    KVT::System::DateTime recentAutoPopupDate;
    bool hasEverViewedEventHub = false;
    bool isBadgingPlayMenuForReEngagement = false;
    std::array<std::int32_t, 3> collectedRewardsPerPlacement{0, 0, 0};
    bool hasSeenAnnouncementPopup = false;
    std::int32_t lastRewardPlacement = -1;
    KVT::System::DateTime mostRecentTournamentCompletion;
    bool needsToShowExpirationPopup = false;
    // The UI manager the tournament's views and message boxes go through;
    // none (the default) shows nothing and completes at once. The game that
    // registers the manager sets it.
    KVT::UI::KVTUIManagerBaseCore* uiManager = nullptr;
    // The playfield banner on screen.
    Engine::Handle<TBXTimedTourneyBannerView> existingBannerView;
    // The match introduction on screen.
    Engine::Handle<TBXTimedTourneyVSView> existingVSView;
    // What the play-menu entry reaches of the play menu; unset parts do nothing.
    struct PlayMenuAccess {
        std::function<KVT::UI::KVTPlayMenuController*()> shownPlayMenu;  // none while hidden
        std::function<void()> dismissPlayMenu;
        std::function<void()> showNetworkNotAvailable;
        // The card-game UI manager's refresh of the play buttons' badges.
        std::function<void()> refreshPlayMenuBadges;
    };
    PlayMenuAccess playMenu;
    // What the tournament screen reaches of the game; unset parts are
    // skipped (the forfeit warning then lets the start run at once).
    struct ScreenAccess {
        // The card-game UI manager's forfeit warning before starting a
        // tournament game; it runs the start unless the user keeps the game.
        std::function<void(std::function<void()> start)> attemptForfeitWarningBeforeAction;
        // Unloads the leagues avatar pictures and updates every avatar.
        std::function<void()> unloadLeaguesAvatars;
        // The analytics parameters of the current deal's type.
        std::function<KVT::Platform::AnalyticsParameters()> dealTypeParameters;
    };
    ScreenAccess screenAccess;
    // The countdown labels of the play menu's tournament buttons by layout,
    // the countdown they show (none: no countdown) and the state shown last.
    std::map<const KVT::UI::KVTPlayMenuElements*, Engine::Handle<Engine::UI::Label>>
        allLayoutsTimerLabels;
    std::optional<KVT::System::DateTime> timerLabelsCountdownDate;
    std::optional<bool> _UpdatePlayMenuEntryUI_lastShownPlayMenuButtonStateWasActive;
    TBX::TBXTimerTextUpdater _UpdatePlayMenuEntryUI_timerTextUpdater;

    // --- Slot operations ----------------------------------------------------------------
    void DoFirstUpdate() override;
    // The base's, then the play-menu entry while the play menu is shown.
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void Reset() override;
    bool HasSeenEventsAtLeastOnce() const override;
    bool IsAnyEventBlockingActivationOfNewEvent() const override;
    TBXDynamicEventDefinitionBase* AttemptToFindEventToBeActivated(
        KVT::System::DateTime now, KVT::System::DateTime& start,
        KVT::System::DateTime& end) override;
    void FinishEvent(const TBXDynamicEventManagerCore::InstancePtr& instance) override;
    void RemoveFinishedEvent() override;
    void MarkEventHubViewed() override { hasEverViewedEventHub = true; }
    bool HasEventHubEverBeenViewed() const override { return hasEverViewedEventHub; }
    std::string GetEventNameForAnalytics() const override { return "Daily Tournament"; }
    std::string GetEntryPointParameterForAnalytics() const override {
        return "parameter_tournament_entry_point";
    }
    bool SupportsWidgets() const override { return false; }
    bool AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
        std::function<void()> onContinueHubAnimations,
        const TBXLeaguesAnimationConditions& previousConditions, int currentActionDepth) override;
    void AddEventNotifications(std::vector<KVT::Common::KVTNotification>& list) override;
    void AttemptToShowAnyRelevantToasts() override;
    bool ShouldBadgeToolbarPlayButton() const override;
    bool ShouldBadgePlayMenuEntry() const override;
    // Ends the re-engagement badge; a shown leagues hub refreshes its
    // next-game panel's badges.
    void DidOpenPlayMenu() override;
    bool SupportsFinishedEventState() const override { return true; }
    KVT::Content::LocString GetEventScheduleTitle() const override;
    std::string GetEventTypeId() const override { return EVENT_TYPE_ID; }
    std::optional<TBXPlayMenuButton> GetEventPlayMenuButton() const override {
        return PLAY_MENU_BUTTON_DAILY_TOURNAMENT;
    }
    void PopulatePlayerData(KVT::Common::KVTPlayerData& data) override;
    bool HandleMultiRestoreParameters(const Parameters& parameters) override;
    // The definition's screen template as a multi-layout tournament screen;
    // none without a template or a UI manager.
    ScreenPtr InitScreenPrefab(TBXDynamicEventDefinitionBase* definition) override;
    // Shown with the default tween but without the UI manager's presentation
    // sound: the tournament screen plays its own as it animates in.
    void ShowHubScreenView(TBXIDynamicEventScreenController& controller) override;

    virtual bool suppressChangingSchedules() const { return true; }
    virtual bool doubleLeaguesPointsForFinalMatch() const { return false; }
    virtual bool allowsRVReplay() const { return false; }
    virtual std::int32_t _GetTournamentPoints_tournamentWinnerThreshold() const { return 0; }
    // The game layer's part.
    virtual std::int32_t GetGamePlacementOnLastTournamentGame() const = 0;
    virtual void CancelAndCleanupActiveTournamentGame() = 0;
    virtual std::string GetPlayfieldBannerSubText() const = 0;
    // How many leagues tiers there are (the leagues keep their tier list to
    // themselves, so the game supplies the count).
    virtual std::int32_t GetNumberOfLeaguesTierDefinitions() const = 0;
    // The rules of a tournament game, for the game layer.
    virtual std::shared_ptr<const TBX::Model::TBXIModelRules> GetTournamentRules() const = 0;

    // --- Tournament-game queries ------------------------------------------------------
    InstancePtr focusedEvent() const;
    // The current deal is of the tournament's deal type (no manager needed).
    static bool IsCurrentDealTournamentGame();
    static bool IsTournamentGameActive();
    std::int32_t GetDifficultyTierAdjustment(std::int32_t currentLevel) const;
    std::int32_t GetTournamentPoints(std::int32_t placement, std::int32_t originalPoints) const;
    bool IsACurrentTournamentWinner(
        const TBX::Leagues::TBXLeaguesParticipantDefinition& p) const override;
    // The winners of the registered tournament manager's focused tournament,
    // asked at each question; no one without a registered manager. For the
    // leagues screens, which are made before any manager registers.
    static const TBX::Leagues::TBXICurrentTournamentWinners& RegisteredTournamentWinners();
    std::int32_t GetNumberOfTournamentWins() const;
    std::int32_t GetNumberOfTournamentLosses() const;
    std::int32_t GetSummationOfRewardsAtIndex(std::int32_t index) const;
    const TBXTimedTourneyAudioHooks& GetAudioHooks() const;

    // --- Game-layer operations ----------------------------------------------------------
    void OnTimedTourneyGameCompleted(bool didWin);
    void InitSuspendedGame(std::shared_ptr<TBX::Leagues::TBXSuspendedGame> suspended) {
        suspendedTournamentGame = std::move(suspended);
    }
    bool HasSuspendedTournamentGameSaved() const {
        return suspendedTournamentGame && suspendedTournamentGame->HasSuspendedGameSaved();
    }
    void SuspendTournamentGame(const TBX::Leagues::TBXSuspendedGame::GameData& data);
    TBX::Leagues::TBXSuspendedGame::GameData ResumeCurrentTournamentGame();
    void DeleteSuspendedTournamentGame();
    void ResumeTournamentGame();
    bool AttemptToAutoExpireActiveTournamentGame(const KVT::Common::KVTDealBase* deal);
    void ShowEventScreen(const std::string& entryPoint, std::function<void()> onComplete);
    void AddEventEntryPointToAnalytics(TBXAnalyticsParameters& parameters) const;
    bool ShouldAutoShowAnnouncement() const;
    void MarkAnnouncementPopupShown();
    void TryChangeUpcomingSchedule(std::int32_t dailyResetHour, std::int32_t resetPeriodInHours);
    void ResetScheduleToDefault();
    bool IsEngagingWithPastEvents() const;
    static bool HasTimePassedForReminder(KVT::System::DateTime lastDate, int days);
    bool AddAwardForPlacement(std::int32_t placement);
    static std::string restorePlacementKeyForIndex(std::size_t index);
    bool ShouldShowNewTTOAvailableToast() const;
    // Queues the toast announcing the active tournament (type
    // TimedTourneyAvailable); its dismissal marks it shown and badges the play
    // buttons again.
    void ShowNewTTOAvailableToast();
    // Re-applies the game logic's current background and card visuals, so
    // that a tournament game's own look takes effect.
    virtual void PrepareCustomizationForTournamentGameIfNeeded();

    // --- Views ----------------------------------------------------------------------------
    // The definition's winner or loser banner under the UI root; the
    // completion runs once its animation has ended (at once without a
    // focused tournament or a banner). A banner still on screen goes first.
    void ShowEventBanner(TBXTimedTourneyBannerView::State state,
                         std::function<void()> onCompletion);
    void ClearEventBanner(bool ignoreCallbacks);
    // The definition's VS view of the current layout under the UI root,
    // while the current deal is a tournament game: its idle moment prepares
    // the tournament's table look, the completion runs once it has ended (at
    // once when it cannot be shown).
    void ShowVSBanner(std::function<void()> onCompletion);
    void ClearVSBanner(bool ignoreCallbacks);
    void ClearAllBanners(bool ignoreCallbacks);
    bool IsAnyBannerVisible() const;
    // The message box of a tournament that ended unfinished (clears
    // needsToShowExpirationPopup); its close button brings the user back to
    // the current tournament, or to the leagues hub.
    void ShowEventExpirationPopup();
    // The definition's statistics popup ("DailyTournamentStatShown"); the
    // completion runs when its close button has dismissed it (at once when
    // it cannot be shown).
    void ShowEventStatsPopup(std::function<void()> onCompletion);
    void ShowTournamentCustomizationEnterPopup();
    void ShowTournamentCustomizationUpdatePopup();
    // Dismisses every queued toast announcing a new tournament.
    void ClearScheduledToasts();
    // The table look of a tournament game: the definition's background and
    // card back among the options, none when the options lack them.
    std::shared_ptr<KVT::Common::KVTBackgroundDefinition> GetTournamentBackground(
        const KVT::Common::KVTCustomizationOptions& options) const;
    std::shared_ptr<KVT::Common::KVTCardBackDefinition> GetTournamentCardBack(
        const KVT::Common::KVTCustomizationOptions& options) const;
    // The play menu's tournament button on every layout: hidden without a
    // focused tournament the user may open; a completed one shows its
    // countdown to the tournament's end; a tap opens the tournament screen.
    void UpdatePlayMenuEntryUI(KVT::UI::KVTPlayMenuController& menu);
    void OnPlayMenuEntryClicked();
    // Plays one of the tournament's sound hooks (nothing for an empty one).
    static void PlayTourneySound(const std::string& hook);
    // The world of the UI manager's views; none without a UI manager.
    Engine::World* GetViewsWorld() const;

protected:
    // The screen lets go of the leagues avatars it loaded when it closes or
    // is left for a game (a game that makes the manager may replace it).
    explicit TBXTimedTourneyManager(std::shared_ptr<TBXTimedTourneyScheduleDefinition> schedule)
        : TBXDynamicEventManagerBase(std::move(schedule)) {
        screenAccess.unloadLeaguesAvatars = &UnloadLeaguesAvatarsAndRedrawSeats;
    }
    // The leagues avatar pictures are unloaded (when the asset manager
    // exists) and every seat draws its avatar again (when the leagues do).
    static void UnloadLeaguesAvatarsAndRedrawSeats();
    // The announcement popup of the active tournament, with the try-later
    // button; false when it could not be shown.
    virtual bool ShowAnnouncementPopup(const InstancePtr& instance, std::function<void()> onLetsGo,
                                       std::function<void()> onTryLater);

    std::shared_ptr<TBX::Leagues::TBXSuspendedGame> suspendedTournamentGame;

private:
    void ForfeitAndDeleteSuspendedGame(const InstancePtr& instance);
    void OnExpirationPopupClosed();
    void ShowCustomizationMessageBox(const std::string& title, const std::string& text);
};

}  // namespace TBX::DynamicEvent::TimedTourney
