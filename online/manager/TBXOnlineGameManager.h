#pragma once
// The game side's owner of online play: the online UI manager and the
// support data, and for the current game one network handler with its app
// attachment. It answers the static online queries (through the interface it
// registers as), starts and cancels matchmaking, forfeits with fresh
// handlers for the next game, leaves and resumes the room around the
// background, resumes a game after the app was killed, and keeps the ticket
// bookkeeping, the games counted and the running room ticket in the save
// store. Abstract: a concrete game makes the handler pairs and reacts to a
// player who gives up matchmaking. This game makes none. Main thread only.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/localization/LocString.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "online/TBXIOnlineGameManager.h"
#include "online/manager/TBXOnlineGameServiceDataManager.h"
#include "online/manager/TBXOnlineGameUIManager.h"
#include "online/manager/TBXOnlineUpdateAppPrompt.h"
#include "online/protocol/TBXOnlineNetworkGameRoomTicket.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::UI {
class KVTLoadingIndicator;
}
namespace KVT::Audio {
class TBXOnlineAudioHooks;
}
namespace KVT::Common {
class KVTNotification;
enum class KVTRequestCodes : std::int32_t;
}  // namespace KVT::Common

namespace TBX::Online {

namespace Network {
class TBXOnlineNetworkHandler;
}
class TBXIOnlineGameLogic;

class TBXOnlineGameManager : public TBXIOnlineGameManager,
                             public KVT::Common::KVTISaveable,
                             public KVT::Common::KVTICloudSaveable,
                             public KVT::Common::KVTINotificationProvider {
public:
    static constexpr std::int32_t AVERAGE_INTERSTITIAL_TIME_MS = 12000;
    static constexpr float TIME_RESYNC_INTERVAL = 60.0f;
    static constexpr const char* TICKET_SOURCE_DAILY = "daily";
    static constexpr const char* TICKET_SOURCE_AD = "ad";
    static constexpr const char* KEY_HAS_TICKET = "OnlineGame_HasTicket";
    static constexpr const char* KEY_TICKET_DISPENSE_TIME = "OnlineGame_TicketDispenseTime";
    static constexpr const char* KEY_NEW_TICKET_BADGE = "OnlineGame_NewTicketBadge";
    static constexpr const char* KEY_SHOWED_FTUE_PROMPT = "ShowedFTUEPrompt";
    static constexpr const char* KEY_LAST_TICKET_SOURCE = "OnlineGame_LastTicketSource";
    static constexpr const char* KEY_GAMES_PLAYED = "OnlineGame_GamesPlayed";
    static constexpr const char* KEY_ACTIVE_ROOM_TICKET = "ActiveOnlineGameRoomTicket";

    ~TBXOnlineGameManager() override;

    // Makes a manager of the concrete type and runs its creation, as the
    // engine does when it creates the manager's scene object: none when
    // online play is off for the platform (the object is gone and nothing is
    // registered). Creation calls virtual operations, which only reach the
    // concrete type once its constructor has finished, so it runs here.
    template <typename Manager, typename... Args>
    static std::unique_ptr<Manager> Create(Args&&... args) {
        auto manager = std::make_unique<Manager>(std::forward<Args>(args)...);
        if (!manager->RunCreation()) return nullptr;
        return manager;
    }

    // --- Status ---------------------------------------------------------
    bool IsOnlinePlayAvailable() const override { return IsOnlineAvailable(); }
    bool IsGameRoomActive() const override;
    TBXIOnlineAppAttachment* appAttachment() const override { return appAttachment_.get(); }
    bool IsWaitingForOnlineGame() const override {
        return uiManager && uiManager->IsAnyMatchmakingUIActive();
    }
    virtual bool IsOnlineAvailable() const { return true; }
    virtual bool IsOnlineEnabledForPlatform() const { return IsOnlineAvailable(); }
    virtual bool supportsNotifications() const { return false; }
    virtual bool defaultUseInterstitialsInPlaceOfRewardedAds() const { return false; }
    Network::TBXOnlineNetworkHandler* networkHandler() const { return networkHandler_.get(); }

    // --- Tickets: online play is always open ----------------------------
    bool hasTicket() const { return true; }
    bool HasOnlineTicket() const override { return hasTicket(); }
    bool UsesInterstitialsInPlaceOfRewardedAds() const override {
        return firebaseUseInterstitialsInPlaceOfRewardedAds;
    }
    // Today at the dispense hour, plus the interval (less a day before that
    // hour), in server time.
    KVT::System::DateTime GetNextTicketDispenseDate() const;
    void DispenseTicketIfNeeded(bool force);
    void ConsumeTicket();
    void TrackOnlineGameStarted();
    void DispenseTicketAfterWatchingAd() { lastTicketSource = TICKET_SOURCE_AD; }
    virtual void OnAdParamsReady();

    // --- Frames ---------------------------------------------------------
    void DoFirstUpdate();
    // Called only while online play is enabled, with the frame's real step.
    void DoUpdate(float realSeconds);

    // --- Games ----------------------------------------------------------
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override;
    virtual void CheckTicketOrAdBeforeStartingOnlineGame(const std::string& location);
    void StartOnlineGame();
    void CancelMatchmaking(bool isUserCancel);
    void ForfeitOnlineGame();
    void ForfeitOnlineGameAndShowSessionEndedPopup(const std::string& error);
    void InitializeHandlersForNewGame();
    virtual void OnCancelOnlineMatchmakingAttempts() = 0;
    void OnOnlineGameWon() { lastMatchResult.SetWinner(true, -1); }
    void OnOnlineGameLost() { lastMatchResult.SetWinner(false, -1); }

    // --- Background and restart -----------------------------------------
    void OnAppPause() override;
    void OnAppResume() override;
    // The ticket exists, was active lately enough and was not left on purpose.
    static bool CanResumeTicket(const Network::TBXOnlineNetworkGameRoomTicket* ticket);
    void ResumeOnlineGameFromBackground();
    bool AttemptToResumeGameFromForceClose();
    void OnApplicationQuit();

    // --- Saving and analytics -------------------------------------------
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void PopulatePlayerData(std::map<std::string, std::string, std::less<>>& data) const override;
    TBXIOnlineGameServiceDataManager* serviceDataManager() const override {
        return serviceDataManager_.get();
    }
    std::int32_t onlineGamesStarted() const override { return onlineGamesStarted_; }
    virtual void LoadFirebaseRemoteCallback(bool isFirstRun);
    // The online sounds among the core audio hooks; none (logged) without.
    KVT::Audio::TBXOnlineAudioHooks* GetAudioHooks() const;

    // --- Cloud save: no online value travels through it ------------------
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& /*newDataFromCloud*/,
                               KVT::Common::KVTIStorageReader& /*prevDataFromCloud*/) override {}
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& /*writer*/) override {}

    // --- Adverts ------------------------------------------------------------
    // The interstitial after an online round; the action runs when it has
    // gone or when none showed.
    void DisplayOnlineGameAd(std::function<void()> onCompletion);
    // The window insets read when the last interstitial was asked for.
    std::string androidWindowInsets;

    // --- Notifications ------------------------------------------------------
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    // The update-or-unavailable prompt, asked before every online start.
    TBXOnlineUpdateAppPrompt onlineUpdateAppPrompt{*this};
    // Opens the app's page in the store (the game manager's), for the
    // update prompt.
    virtual void LaunchAppStorePage() = 0;

    // The room ticket's saved JSON form, and back (none when it does not
    // parse, the parse error reported).
    static std::string TicketToJson(const Network::TBXOnlineNetworkGameRoomTicket& ticket);
    static std::optional<Network::TBXOnlineNetworkGameRoomTicket> TicketFromJson(
        const std::string& text);

    std::unique_ptr<TBXOnlineGameUIManager> uiManager;
    KVT::System::DateTime nextTicketDispenseTime;
    float secondsSinceLastTimeSync = std::numeric_limits<float>::max();
    float approxSecondsToTicketDispenseTime = std::numeric_limits<float>::max();
    bool rewardedAdGiveFreeTicketOnFailure = true;
    std::optional<Network::TBXOnlineNetworkGameRoomTicket> serializedGameRoomTicket;
    KVT::System::DateTime lastMatchmakingStartTime;
    std::string lastTicketSource;
    std::int32_t onlineGamesStartedFromDaily = 0;
    std::int32_t onlineGamesStartedFromAd = 0;
    bool firebaseUseInterstitialsInPlaceOfRewardedAds = false;

protected:
    // Keeps the two indicators (either may be missing); nothing else is made
    // until the creation step.
    TBXOnlineGameManager(KVT::UI::KVTLoadingIndicator* matchmakingIndicator,
                         KVT::UI::KVTLoadingIndicator* reconnectingIndicator);
    // The creation step: with online play off for the platform the instance
    // is given up and false returned; otherwise the manager is the instance,
    // its UI manager comes from MakeUIManager over the two indicators and
    // the support data manager is new.
    bool RunCreation();

    KVT::UI::KVTLoadingIndicator* matchmakingIndicator = nullptr;
    KVT::UI::KVTLoadingIndicator* reconnectingIndicator = nullptr;

    virtual std::unique_ptr<TBXOnlineGameUIManager> MakeUIManager(
        KVT::UI::KVTLoadingIndicator* matchmakingIndicator,
        KVT::UI::KVTLoadingIndicator* reconnectingIndicator);
    // A new attachment and the handler that belongs to it, for every game.
    virtual void MakeNewInstances(std::unique_ptr<TBXIOnlineAppAttachment>& attachment,
                                  std::unique_ptr<Network::TBXOnlineNetworkHandler>& handler) = 0;
    // The game logic as the online session drives it; none when the game
    // logic is not online-capable.
    virtual TBXIOnlineGameLogic* GetOnlineGameLogic() const = 0;
    // The first online start shows the first-time popup and continues once
    // it is gone (told that it was shown); later starts continue at once.
    void TryShowFTUEPromptIfNeeded(const std::function<void(bool shown)>& onContinue);
    // Shows the first-time popup; the manager continues when it is gone.
    virtual void ShowOnlineGameFTUEPopup(std::function<void()> onDismiss);
    // The session-ended popup; its new-game button calls the action.
    virtual void ShowSessionEndedPopup(std::function<void()> onNewGame);
    // The card-game UI's warning before a new online game ends one in play
    // (its play-menu flow's); the action runs when the player agrees, or at
    // once without the card-game UI.
    virtual void AttemptForfeitWarningBeforeStartingOnlineGame(std::function<void()> onAgreed);
    // The toolbar's play button stops glowing (the card-game UI manager's).
    virtual void StopToolbarPlayButtonGlow();
    // For a game whose online starts cost a video: the rewarded video, then
    // the ticket and the confirmation popup; without a video the free ticket,
    // the do-not-keep-activities prompt or a try-again popup.
    void StartRewardedAdBeforeStartingOnlineGame(const std::string& location);
    void OnRewardedAdFinishedShowing();
    void HandleAdNotAvailable();
    // The card-game UI manager's prompt to turn off the device's
    // do-not-keep-activities option.
    virtual void ShowDisableDontKeepActivitiesPrompt();
    // Whether the device reaches the internet (the engine's report).
    virtual bool IsInternetReachable() const;
    void AddOnlineGameNotifications(std::vector<KVT::Common::KVTNotification>& notifications) const;
    KVT::Common::KVTNotification CreateOnlineNotification(KVT::Common::KVTRequestCodes code,
                                                          KVT::Content::LocKey::KVT text) const;
    // Sends one event to the analytics sinks of online play.
    void LogOnlineEvent(const char* name, const KVT::Platform::AnalyticsParameters* parameters,
                        bool alsoToFirebase = false) const;

private:
    std::unique_ptr<TBXOnlineGameServiceDataManager> serviceDataManager_;
    std::unique_ptr<Network::TBXOnlineNetworkHandler> networkHandler_;
    std::unique_ptr<TBXIOnlineAppAttachment> appAttachment_;
    std::int32_t onlineGamesStarted_ = 0;
    // A forfeit in progress: cancelling matchmaking, leaving the rooms and
    // the lobby's failure path call back into the forfeit.
    bool forfeiting_ = false;
    // Matchmaking started and its end is not logged yet: the UI's stop,
    // the lobby's leave and a forfeit may each report the end.
    bool matchmakingUnderWay_ = false;
    bool registeredForNotifications_ = false;
};

}  // namespace TBX::Online
