/*
 * Carries the player from the play button through prompts and matchmaking into a game room, and
 * out again by cancel, forfeit, pause or quit. The network handler and the app attachment form a
 * pair that is replaced together for a new game, so a pointer to either must be fetched again
 * after a forfeit. Alongside this, frame updates count down to the next daily ticket on trusted
 * server time. Saving stores the counters and the ticket of a room in play, and loading checks
 * them before a force-closed game may be rejoined.
 */
#include "online/manager/TBXOnlineGameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "content/audio/TBXOnlineAudioHooks.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "online/manager/TBXIOnlineGameLogic.h"
#include "online/manager/TBXOnlineAnalyticsKeys.h"
#include "online/manager/TBXOnlineNumberText.h"
#include "online/protocol/TBXIOnlineNetworkAppAttachment.h"
#include "online/protocol/TBXOnlineNetworkComponents.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "player/avatars/TBXOnlineAvatarData.h"

namespace TBX::Online {

namespace Keys = TBXOnlineAnalyticsKeys;
using Network::TBXOnlineNetworkGameRoomTicket;
using Network::TBXOnlineNetworkHandler;

namespace {

// The per-source keys written out in kStoredKeys must equal what this builds, since ReadCount
// looks up the range by the same text.
std::string GamesPlayedKey(const char* source) {
    return std::string(TBXOnlineGameManager::KEY_GAMES_PLAYED) + "_" + source;
}

// The next ticket's time, as ticks of a real date (0 for none), and the
// games started, of every source, far above a lifetime's.
constexpr std::int64_t kMaxStoredGames = 1000000;
// Ranges for stored numbers, each entry giving key, lowest and highest value, so that a damaged
// save cannot bring in absurd counts or dates.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXOnlineGameManager",
    {{TBXOnlineGameManager::KEY_TICKET_DISPENSE_TIME, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks},
     {TBXOnlineGameManager::KEY_GAMES_PLAYED, 0, kMaxStoredGames},
     {"OnlineGame_GamesPlayed_daily", 0, kMaxStoredGames},
     {"OnlineGame_GamesPlayed_ad", 0, kMaxStoredGames},
     // The last match's opponent: a participant's id, or -1 for none.
     {"ONLINE_LAST_MATCH_OPPONENT_ID", -1, std::numeric_limits<std::int32_t>::max()}}};

// An absent count reads as 0, and a stored one is held to its range: -5 becomes 0 and 2000000
// becomes 1000000.
std::int32_t ReadCount(const KVT::Common::KVTIStorageReader& reader, const std::string& key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}

// No avatar yet, or one whose every component is still unset.
bool HasNoComposedAvatar(const std::string& text) {
    if (text.empty()) return true;
    // A default-constructed avatar has its component ids unset, so a text whose ids match it
    // describes nothing composed yet.
    const TBX::Avatars::TBXOnlineAvatarData unset;
    return TBX::Avatars::TBXOnlineAvatarData::AvatarDataFromString(text, nullptr)
        .DoIdsMatch(&unset);
}

// True also means that the time manager exists; DispenseTicketIfNeeded and DoUpdate use its
// instance without another null test once this has passed.
bool ServerTimeTrusted() {
    const auto* time = KVT::Common::KVTServerTimeManager::instance();
    return time && time->IsServerTimeAvailableAndTrusted();
}

}  // namespace

TBXOnlineGameManager::TBXOnlineGameManager(KVT::UI::KVTLoadingIndicator* matchmakingIndicator,
                                           KVT::UI::KVTLoadingIndicator* reconnectingIndicator)
    : matchmakingIndicator(matchmakingIndicator), reconnectingIndicator(reconnectingIndicator) {
    lastTicketSource = TICKET_SOURCE_DAILY;
}

// On a platform without online play this returns false and gives up the shared instance, but only
// if that instance is this object. The UI manager and the service data manager are then not made,
// which is why other methods test them for null.
bool TBXOnlineGameManager::RunCreation() {
    if (!IsOnlineEnabledForPlatform()) {
        if (instance() == this) SetInstance(nullptr);
        return false;
    }
    uiManager = MakeUIManager(matchmakingIndicator, reconnectingIndicator);
    // The service data manager gets a function instead of a pointer, because the handler is
    // replaced for a new game and a kept pointer would dangle.
    serviceDataManager_ =
        std::make_unique<TBXOnlineGameServiceDataManager>([this] { return networkHandler_.get(); });
    return true;
}

TBXOnlineGameManager::~TBXOnlineGameManager() {
    // DoFirstUpdate sets this flag, so a manager destroyed before its first update has nothing to
    // unregister.
    if (!registeredForNotifications_) return;
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->UnRegisterNotificationProvider(*this);
}

std::unique_ptr<TBXOnlineGameUIManager> TBXOnlineGameManager::MakeUIManager(
    KVT::UI::KVTLoadingIndicator* matchmakingIndicator,
    KVT::UI::KVTLoadingIndicator* reconnectingIndicator) {
    return std::make_unique<TBXOnlineGameUIManager>(matchmakingIndicator, reconnectingIndicator);
}

bool TBXOnlineGameManager::IsGameRoomActive() const {
    return networkHandler_ && networkHandler_->IsOnlineGameInAnActiveGameRoom();
}

// --- Tickets ---------------------------------------------------------------

KVT::System::DateTime TBXOnlineGameManager::GetNextTicketDispenseDate() const {
    // Without a time manager the device's UTC clock stands in. DispenseTicketIfNeeded comes here
    // only with trusted server time.
    const auto* time = KVT::Common::KVTServerTimeManager::instance();
    const KVT::System::DateTime now =
        time ? time->currentTime() : KVT::Common::KVTDateTime::UtcNow();
    const int hour = configuration.freeTicketDispenseHour;
    const KVT::System::DateTime today = now.Date().AddHours(hour);
    const auto* ads = KVT::Common::KVTIAdManager::instance();
    // The interval is at least one day and counts from today's dispense hour; before that hour,
    // today's own dispense uses up one day. With hour 8 and interval 1, 07:00 gives today 08:00
    // and 09:00 gives tomorrow 08:00. With interval 3, 07:00 gives 08:00 two days from now.
    int days = std::max(1, ads ? ads->GetAdParamInt("OnlineTicket_DispenseIntervalDays",
                                                    configuration.freeTicketDispenseDays)
                               : configuration.freeTicketDispenseDays);
    if (now.Hour() < hour) --days;
    return days <= 0 ? today : today.AddDays(days);
}

void TBXOnlineGameManager::DispenseTicketIfNeeded(bool force) {
    if (!IsOnlineEnabled()) return;
    const auto* ads = KVT::Common::KVTIAdManager::instance();
    const bool useDispense = ads ? ads->GetAdParamBool("OnlineTicket_UseDispense",
                                                       configuration.freeTicketDispenseAllowed)
                                 : configuration.freeTicketDispenseAllowed;
    if (!useDispense || !ServerTimeTrusted()) return;
    const KVT::System::DateTime next = GetNextTicketDispenseDate();
    const KVT::System::DateTime now = KVT::Common::KVTServerTimeManager::instance()->currentTime();
    // Due when the stored time has passed, or when it lies further ahead than the present rules
    // could put it, as after the interval was shortened. With hour 8 and interval 1, on Tuesday
    // 09:00 the next time is Wednesday 08:00, so a stored Friday 08:00 is replaced by Wednesday. A
    // stored 0, meaning none, is in the past and so due.
    const bool due = nextTicketDispenseTime > next || now >= nextTicketDispenseTime;
    // Force skips the due test alone; online play, the dispense setting and trusted time are still
    // required above.
    if (!due && !force) return;
    nextTicketDispenseTime = next;
    lastTicketSource = TICKET_SOURCE_DAILY;
}

void TBXOnlineGameManager::ConsumeTicket() {
    if (auto* ads = KVT::Common::KVTIAdManager::instance()) ads->ActivateRewardedAds();
}

void TBXOnlineGameManager::TrackOnlineGameStarted() {
    // The total rises for any source, the two parts only for their own, so the total can exceed
    // their sum when the last source is neither daily nor ad.
    ++onlineGamesStarted_;
    if (lastTicketSource == TICKET_SOURCE_DAILY)
        ++onlineGamesStartedFromDaily;
    else if (lastTicketSource == TICKET_SOURCE_AD)
        ++onlineGamesStartedFromAd;
}

void TBXOnlineGameManager::OnAdParamsReady() {
    if (const auto* ads = KVT::Common::KVTIAdManager::instance()) {
        // The present value is handed over as the default, so an unset ad parameter is meant to
        // change nothing.
        rewardedAdGiveFreeTicketOnFailure = ads->GetAdParamBool("RewardedAdGiveFreeTicketOnFailure",
                                                                rewardedAdGiveFreeTicketOnFailure);
    }
}

// --- Frames ------------------------------------------------------------------

void TBXOnlineGameManager::DoFirstUpdate() {
    if (auto* time = KVT::Common::KVTServerTimeManager::instance()) {
        // The first dispense goes through the time manager instead of being called directly,
        // because DispenseTicketIfNeeded does nothing until server time is trusted.
        time->PerformTimeDependentAction(
            [this](KVT::System::DateTime, bool) { DispenseTicketIfNeeded(false); });
    }
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance()) {
        notifications->RegisterNotificationProvider(*this);
        // Remembered for the destructor, which unregisters only what was registered here.
        registeredForNotifications_ = true;
    }
    if (auto* ads = KVT::Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "TBXOnlineGameManager", [this] { OnAdParamsReady(); });
}

void TBXOnlineGameManager::DoUpdate(float realSeconds) {
    // Both counters run even while server time is not trusted, so a countdown that ran out
    // meanwhile is acted on in the first trusted frame.
    secondsSinceLastTimeSync += realSeconds;
    approxSecondsToTicketDispenseTime -= realSeconds;
    if (!ServerTimeTrusted()) return;
    // Dispensing comes before the countdown is recomputed, so that the new countdown is measured
    // to the new ticket time.
    if (approxSecondsToTicketDispenseTime <= 0) DispenseTicketIfNeeded(false);
    // Summed frame times drift from the server clock, so the countdown is set afresh at intervals
    // and when it runs out: a ticket 90 minutes away gives 5400 seconds.
    if (secondsSinceLastTimeSync > TIME_RESYNC_INTERVAL || approxSecondsToTicketDispenseTime <= 0) {
        secondsSinceLastTimeSync = 0;
        const KVT::System::DateTime now =
            KVT::Common::KVTServerTimeManager::instance()->currentTime();
        approxSecondsToTicketDispenseTime =
            static_cast<float>((nextTicketDispenseTime - now).TotalSeconds());
    }
}

// --- Games -------------------------------------------------------------------

void TBXOnlineGameManager::LogOnlineEvent(const char* name,
                                          const KVT::Platform::AnalyticsParameters* parameters,
                                          bool alsoToFirebase) const {
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, name, parameters);
    if (alsoToFirebase)
        analytics->LogEvent(KVT::Platform::AnalyticsServices::Firebase, name, parameters);
}

void TBXOnlineGameManager::OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) {
    // When the update prompt is shown the press ends here: nothing is logged and no game starts.
    if (onlineUpdateAppPrompt.ShowIfNeeded()) return;
    const KVT::Platform::AnalyticsParameters parameters{{Keys::PARAM_MP_POPUP_OPTION, location}};
    LogOnlineEvent(Keys::ONLINE_PLAY_BUTTON, &parameters, true);
    // The flag is true when the first-time popup was shown for this very press; the location
    // passed on is then the first-time one instead of the button's.
    const auto carryOn = [this, location](bool shownFirstTime) {
        const std::string where = shownFirstTime ? Keys::REWARDED_AD_LOCATION_FTUE : location;
        AttemptForfeitWarningBeforeStartingOnlineGame([this, where] {
            // Looked up inside the continuation, because the handlers may have been replaced
            // between the press and this moment.
            auto* attachment = networkHandler_ ? networkHandler_->appAttachment() : nullptr;
            // A player with no composed avatar gets a random one before matchmaking begins; an
            // avatar already composed is kept.
            if (attachment && appAttachment_ && HasNoComposedAvatar(attachment->GetAppUserAvatar()))
                appAttachment_->SetAppUserAvatar(attachment->GenerateRandomAvatarData({}, false));
            CheckTicketOrAdBeforeStartingOnlineGame(where);
        });
    };
    TryShowFTUEPromptIfNeeded(carryOn);
}

void TBXOnlineGameManager::TryShowFTUEPromptIfNeeded(const std::function<void(bool)>& onContinue) {
    if (showedFTUEPrompt) {
        onContinue(false);
        return;
    }
    // Set before the popup opens, so a second press while it is still open goes straight on
    // instead of opening another.
    showedFTUEPrompt = true;
    // The callback is captured by copy, since the popup may be dismissed long after the caller's
    // function object is gone.
    ShowOnlineGameFTUEPopup([onContinue] { onContinue(true); });
}

void TBXOnlineGameManager::CheckTicketOrAdBeforeStartingOnlineGame(const std::string&) {
    StartOnlineGame();
}

void TBXOnlineGameManager::StartOnlineGame() {
    if (!networkHandler_) return;
    // Forfeiting first leaves the rooms of an earlier game and normally builds a new handler, so
    // the pointer tested above may be stale and is tested again below.
    ForfeitOnlineGame();
    if (!networkHandler_) return;
    StopToolbarPlayButtonGlow();
    LogOnlineEvent(Keys::ONLINE_MATCHMAKING_STARTED, nullptr);
    lastMatchmakingStartTime = KVT::Common::KVTDateTime::Now();
    // Set before the matchmaking UI starts, because CancelMatchmaking ignores a call while this is
    // false.
    matchmakingUnderWay_ = true;
    if (uiManager)
        uiManager->StartMatchmakingUI([this](bool cancelled) { CancelMatchmaking(cancelled); });
    // An empty id is passed when there is no service data manager.
    networkHandler_->JoinLobby(
        serviceDataManager_ ? serviceDataManager_->LoadCustomIDForJoinOnline() : std::string());
}

void TBXOnlineGameManager::CancelMatchmaking(bool isUserCancel) {
    if (!matchmakingUnderWay_) return;
    // Cleared before the lobby is left and the UI stopped, so a cancel that comes back from either
    // returns at once and the end of matchmaking is logged once per start.
    matchmakingUnderWay_ = false;
    const double seconds =
        (KVT::Common::KVTDateTime::Now() - lastMatchmakingStartTime).TotalSeconds();
    KVT::Platform::AnalyticsParameters parameters{
        {Keys::PARAMETER_CANCEL, isUserCancel ? "1" : "0"},
        // Invariant: grouped thousands and a decimal point, as 1,234.50.
        {Keys::PARAMETER_TIME, InvariantN2(seconds)}};
    if (const TBXOnlineNetworkGameRoomTicket* ticket =
            networkHandler_ ? networkHandler_->GetGameRoomTicket() : nullptr) {
        // One less than the players connected, so that the user is not counted: 3 connected gives
        // 2 found.
        parameters[Keys::PARAMETER_PLAYERS_FOUND] = std::to_string(ticket->numPlayersConnected - 1);
    }
    LogOnlineEvent(Keys::ONLINE_MATCHMAKING_ENDED, &parameters);
    // A cancel that is not the user's logs the event and stops the UI but does not leave the
    // lobby.
    if (isUserCancel && networkHandler_) networkHandler_->LeaveLobby(true);
    if (uiManager) uiManager->StopMatchmakingUI({});
}

void TBXOnlineGameManager::ForfeitOnlineGame() {
    // Cancelling matchmaking leaves the lobby, whose failure path and the
    // room's leave can ask for another forfeit: one forfeit runs at a time.
    if (forfeiting_) return;
    // Looked up before the flag is raised, so this early return cannot leave forfeiting_ set and
    // block later forfeits.
    TBXIOnlineGameLogic* logic = GetOnlineGameLogic();
    if (!logic) {
        KVT::Common::KVTLogger::LogError(
            "TBXIOnlineGameLogic must be implemented to support online.");
        return;
    }
    forfeiting_ = true;
    // Cancelling must come while the old handler is still there, since it reads the player count
    // from its ticket and leaves its lobby.
    if (IsWaitingForAnOnlineGame()) CancelMatchmaking(true);
    logic->CallOnGameForfeited();
    lastMatchResult.Clear();
    if (networkHandler_) networkHandler_->LeaveAllRooms(true);
    // Comes last, because it destroys the handler whose rooms were just left; the next game then
    // starts with a new pair.
    InitializeHandlersForNewGame();
    forfeiting_ = false;
}

void TBXOnlineGameManager::ForfeitOnlineGameAndShowSessionEndedPopup(const std::string&) {
    ForfeitOnlineGame();
    // The popup's new game action goes through the full play button flow, so the update prompt and
    // the first-time check apply again.
    ShowSessionEndedPopup(
        [this] { OnPlayerInitiatesOnlineGameThroughUI(Keys::REWARDED_AD_LOCATION_SESSION_ENDED); });
}

void TBXOnlineGameManager::ShowOnlineGameFTUEPopup(std::function<void()> onDismiss) {
    // Without a UI manager the dismissal runs at once; otherwise the play flow waiting on it would
    // stop here.
    if (uiManager)
        uiManager->ShowOnlineGameFTUEPopup(std::move(onDismiss));
    else if (onDismiss)
        onDismiss();
}

void TBXOnlineGameManager::ShowSessionEndedPopup(std::function<void()> onNewGame) {
    if (uiManager) uiManager->ShowSessionEndedPopup(std::move(onNewGame));
}

KVT::Audio::TBXOnlineAudioHooks* TBXOnlineGameManager::GetAudioHooks() const {
    // The result is null, with an error logged, if either the core hooks or the online hooks are
    // absent, so callers must test it.
    auto* core = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* hooks = core ? core->GetSubHooks<KVT::Audio::TBXOnlineAudioHooks>() : nullptr;
    if (!hooks) KVT::Common::KVTLogger::LogError("Online | audio hooks are not defined.");
    return hooks;
}

void TBXOnlineGameManager::InitializeHandlersForNewGame() {
    std::unique_ptr<TBXIOnlineAppAttachment> attachment;
    std::unique_ptr<TBXOnlineNetworkHandler> handler;
    // The new pair is built completely in locals while the old one is still in place.
    MakeNewInstances(attachment, handler);
    // The old handler goes first: it refers to the old attachment.
    networkHandler_ = std::move(handler);
    appAttachment_ = std::move(attachment);
    // Must follow the two assignments: the service data manager reaches the handler through
    // networkHandler_, and listeners attached earlier would sit on the old one.
    if (serviceDataManager_) serviceDataManager_->AttachHandlerListeners();
}

// --- Background and restart --------------------------------------------------

void TBXOnlineGameManager::OnAppPause() {
    // Passes false, as OnApplicationQuit does, whereas a forfeit passes true to LeaveAllRooms. A
    // ticket marked as a consented leave is refused by CanResumeTicket.
    if (networkHandler_ && networkHandler_->IsOnlineGameInAnActiveGameRoom() &&
        networkHandler_->gameRoom())
        networkHandler_->gameRoom()->LeaveRoom(false);
}

bool TBXOnlineGameManager::CanResumeTicket(const TBXOnlineNetworkGameRoomTicket* ticket) {
    // A timestamp of 0 means that no activity was recorded, so there is no idle time to measure.
    if (!ticket || ticket->lastActiveTimestamp == 0 || ticket->consentedLeaveOfGameRoom)
        return false;
    // Idle time is in milliseconds and the limit is inclusive. With a maximumReconnectionMs of
    // 30000, a ticket last active 30000 ms ago still passes, and the added buffer stretches that
    // further.
    const std::int64_t idle =
        Network::TBXOnlineNetworkComponentTimer::CurrentAppTime() - ticket->lastActiveTimestamp;
    return idle <= ticket->maximumReconnectionMs +
                       TBXOnlineNetworkHandler::MAXIMUM_RECONNECTION_TIME_ADDED_BUFFER_MS;
}

void TBXOnlineGameManager::OnAppResume() {
    secondsSinceLastTimeSync = 55;
    if (!networkHandler_ || !IsPlayingAnOnlineGame()) return;
    if (CanResumeTicket(networkHandler_->GetGameRoomTicket())) {
        ResumeOnlineGameFromBackground();
        return;
    }
    const auto* attachment = networkHandler_->appAttachment();
    // The time to reconnect is over, so the game is forfeited unless it was already won; a won
    // game is left in place. Having no attachment counts as not won.
    if (!attachment || !attachment->HasGameBeenWon()) ForfeitOnlineGame();
}

void TBXOnlineGameManager::ResumeOnlineGameFromBackground() {
    if (!IsPlayingAnOnlineGame() || !networkHandler_ || !networkHandler_->gameRoom()) return;
    Network::TBXOnlineNetworkGameRoom& room = *networkHandler_->gameRoom();
    // Cleared because the game goes on, so a leave sent before the pause no longer counts for this
    // room.
    room.didSendLeaveToGameRoom = false;
    if (appAttachment_) appAttachment_->RefreshActiveTimers();
    // If the room is already lost, reconnecting starts now. If it still seems joined there is
    // nothing to reconnect yet, so the room is told to try once should it close, whatever the
    // close code.
    if (!networkHandler_->IsInGameRoom())
        room.TryReconnectToGameRoom();
    else
        room.tryReconnectionOnceRegardlessOfCloseCodeType = true;
}

bool TBXOnlineGameManager::AttemptToResumeGameFromForceClose() {
    if (!serializedGameRoomTicket || !CanResumeTicket(&*serializedGameRoomTicket)) return false;
    StopToolbarPlayButtonGlow();
    // Copied and then cleared before use, so a stored ticket is tried once and a second call
    // returns false.
    const TBXOnlineNetworkGameRoomTicket ticket = *serializedGameRoomTicket;
    serializedGameRoomTicket.reset();
    InitializeHandlersForNewGame();
    // Hands the stored ticket to the new lobby room as if the lobby had just assigned it, which
    // skips matchmaking. The result true means that the ticket was taken up, not that the room was
    // reached.
    if (networkHandler_ && networkHandler_->lobbyRoom())
        networkHandler_->lobbyRoom()->OnRoomAssigned(ticket);
    return true;
}

void TBXOnlineGameManager::OnApplicationQuit() {
    if (networkHandler_) networkHandler_->LeaveAllRooms(false);
}

// --- Saving and analytics ----------------------------------------------------

std::string TBXOnlineGameManager::TicketToJson(const TBXOnlineNetworkGameRoomTicket& t) {
    // The names must match those in TicketFromJson. A field added to both with at makes saves
    // without it unreadable, so their ticket is dropped.
    nlohmann::ordered_json json{
        {"serverEndpoint", t.serverEndpoint},
        {"roomID", t.roomID},
        {"sessionID", t.sessionID},
        {"entityId", t.entityId},
        {"matchId", t.matchId},
        {"playerIdx", t.playerIdx},
        {"numPlayersConnected", t.numPlayersConnected},
        {"parameters", t.parameters},
        {"maximumReconnectionMs", t.maximumReconnectionMs},
        {"lastActiveTimestamp", t.lastActiveTimestamp},
        {"timersExpiredSinceLastRoundStart", t.timersExpiredSinceLastRoundStart},
        {"appReadyForRoundTimestamp", t.appReadyForRoundTimestamp},
        {"serverRoundStartedTimestamp", t.serverRoundStartedTimestamp},
        {"hasEntryForNextRound", t.hasEntryForNextRound},
        {"hasReceivedOnGameWonAfterGameCompleted", t.hasReceivedOnGameWonAfterGameCompleted},
        {"consentedLeaveOfGameRoom", t.consentedLeaveOfGameRoom}};
    return json.dump();
}

std::optional<TBXOnlineNetworkGameRoomTicket> TBXOnlineGameManager::TicketFromJson(
    const std::string& text) {
    try {
        // One absent or mistyped field throws and the whole ticket is refused with the exception
        // logged, so callers get a fully read ticket or none.
        const nlohmann::json json = nlohmann::json::parse(text);
        TBXOnlineNetworkGameRoomTicket t;
        json.at("serverEndpoint").get_to(t.serverEndpoint);
        json.at("roomID").get_to(t.roomID);
        json.at("sessionID").get_to(t.sessionID);
        json.at("entityId").get_to(t.entityId);
        json.at("matchId").get_to(t.matchId);
        json.at("playerIdx").get_to(t.playerIdx);
        json.at("numPlayersConnected").get_to(t.numPlayersConnected);
        // The one field allowed to be absent; it then becomes an empty object.
        t.parameters = json.value("parameters", Network::TBXOnlineJson::object());
        json.at("maximumReconnectionMs").get_to(t.maximumReconnectionMs);
        json.at("lastActiveTimestamp").get_to(t.lastActiveTimestamp);
        json.at("timersExpiredSinceLastRoundStart").get_to(t.timersExpiredSinceLastRoundStart);
        json.at("appReadyForRoundTimestamp").get_to(t.appReadyForRoundTimestamp);
        json.at("serverRoundStartedTimestamp").get_to(t.serverRoundStartedTimestamp);
        json.at("hasEntryForNextRound").get_to(t.hasEntryForNextRound);
        json.at("hasReceivedOnGameWonAfterGameCompleted")
            .get_to(t.hasReceivedOnGameWonAfterGameCompleted);
        json.at("consentedLeaveOfGameRoom").get_to(t.consentedLeaveOfGameRoom);
        return t;
    } catch (const std::exception& exception) {
        KVT::Common::KVTLogger::LogException(exception);
        return std::nullopt;
    }
}

void TBXOnlineGameManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(KEY_HAS_TICKET, hasTicket());
    writer.SetLong(KEY_TICKET_DISPENSE_TIME, nextTicketDispenseTime.Ticks());
    writer.SetBool(KEY_NEW_TICKET_BADGE, shouldBadgeForTicket);
    writer.SetBool(KEY_SHOWED_FTUE_PROMPT, showedFTUEPrompt);
    writer.SetString(KEY_LAST_TICKET_SOURCE, lastTicketSource);
    writer.SetInt(KEY_GAMES_PLAYED, onlineGamesStarted_);
    writer.SetInt(GamesPlayedKey(TICKET_SOURCE_DAILY), onlineGamesStartedFromDaily);
    writer.SetInt(GamesPlayedKey(TICKET_SOURCE_AD), onlineGamesStartedFromAd);
    lastMatchResult.SaveMyData(writer);
    if (serviceDataManager_) serviceDataManager_->SaveMyData(writer);
    const TBXOnlineNetworkGameRoomTicket* ticket =
        networkHandler_ ? networkHandler_->GetGameRoomTicket() : nullptr;
    // The ticket is written only for a game in play, which is what
    // AttemptToResumeGameFromForceClose needs after the app was killed.
    if (IsPlayingAnOnlineGame() && ticket)
        writer.SetString(KEY_ACTIVE_ROOM_TICKET, TicketToJson(*ticket));
}

void TBXOnlineGameManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    std::int64_t dispenseTicks = reader.GetLong(KEY_TICKET_DISPENSE_TIME, 0);
    // A stored 0 means no time set and must stay 0; clamping would turn it into the earliest
    // allowed date.
    if (!kStoredKeys.IsNotSet(KEY_TICKET_DISPENSE_TIME, dispenseTicks, 0))
        dispenseTicks = kStoredKeys.Clamp(KEY_TICKET_DISPENSE_TIME, dispenseTicks);
    nextTicketDispenseTime = KVT::System::DateTime(dispenseTicks);
    shouldBadgeForTicket = reader.GetBool(KEY_NEW_TICKET_BADGE, hasTicket());
    showedFTUEPrompt = reader.GetBool(KEY_SHOWED_FTUE_PROMPT, false);
    // An absent key gives daily, while a null string gives an empty source, which
    // TrackOnlineGameStarted counts in the total alone.
    lastTicketSource = reader.GetString(KEY_LAST_TICKET_SOURCE, TICKET_SOURCE_DAILY).value_or("");
    onlineGamesStarted_ = ReadCount(reader, KEY_GAMES_PLAYED);
    onlineGamesStartedFromDaily = ReadCount(reader, GamesPlayedKey(TICKET_SOURCE_DAILY));
    onlineGamesStartedFromAd = ReadCount(reader, GamesPlayedKey(TICKET_SOURCE_AD));
    lastMatchResult.LoadMyData(reader);
    // Held to range only when a match was loaded; -1 stands for no opponent.
    if (lastMatchResult.HasMatch())
        lastMatchResult.optionalOpponentParticipantId =
            kStoredKeys.Clamp(lastMatchResult.SAVEABLE_PREFIX +
                                  std::string(Leagues::TBXLastMatchResult::OPPONENT_ID_KEY),
                              lastMatchResult.optionalOpponentParticipantId, -1);
    if (serviceDataManager_) serviceDataManager_->LoadMyData(reader);
    // Cleared first, so that loading data without a ticket does not leave one from an earlier
    // load.
    serializedGameRoomTicket.reset();
    const std::string text = reader.GetString(KEY_ACTIVE_ROOM_TICKET, "").value_or("");
    if (text.empty()) return;
    std::optional<TBXOnlineNetworkGameRoomTicket> ticket = TicketFromJson(text);
    if (!ticket) return;
    // Only a WebSocket address is ever joined from a stored ticket.
    const std::string& endpoint = ticket->serverEndpoint;
    const bool webSocket = endpoint.rfind("ws://", 0) == 0 || endpoint.rfind("wss://", 0) == 0;
    if (ticket->IsValid() && webSocket)
        serializedGameRoomTicket = std::move(ticket);
    else
        KVT::Common::KVTLogger::LogWarning("Online | saved room ticket is not valid; discarded.");
}

void TBXOnlineGameManager::PopulatePlayerData(
    std::map<std::string, std::string, std::less<>>& data) const {
    // Online values replace any of the same key already there.
    if (serviceDataManager_)
        data[Keys::PARAMETER_ENTITY_ID] = serviceDataManager_->previousEntityId();
    // The values up to here are reported even with online play switched off; the match values
    // below are not.
    data[Keys::MP_TICKET] = hasTicket() ? "True" : "False";
    data[Keys::MP_NUM_GAMES] = std::to_string(onlineGamesStarted_);
    data[Keys::MP_FREE_GAMES] = std::to_string(onlineGamesStartedFromDaily);
    data[Keys::MP_AD_GAMES] = std::to_string(onlineGamesStartedFromAd);
    if (!IsOnlineEnabled()) return;
    if (const TBXOnlineNetworkGameRoomTicket* ticket =
            networkHandler_ ? networkHandler_->GetGameRoomTicket() : nullptr)
        data[Keys::PARAMETER_MATCH_ID] = ticket->matchId;
    // Expired turn timers belong to the current game, so they are added only while one is being
    // played.
    if (IsPlayingAnOnlineGame() && appAttachment_)
        data[Keys::PARAMETER_MOVE_TIMEOUT] =
            std::to_string(appAttachment_->GetCurrentExpiredTurnTimers());
}

void TBXOnlineGameManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
    // The remote value is taken on the first run alone, so a later fetch does not change the kind
    // of ad midway; the UI manager is told of each run.
    if (isFirstRun) {
        const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
        firebaseUseInterstitialsInPlaceOfRewardedAds =
            remote ? remote->GetRemoteConfigValueBool("online_use_interstitials",
                                                      defaultUseInterstitialsInPlaceOfRewardedAds())
                   : defaultUseInterstitialsInPlaceOfRewardedAds();
    }
    if (uiManager) uiManager->LoadFirebaseRemoteCallback(isFirstRun);
}

}  // namespace TBX::Online
