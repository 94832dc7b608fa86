/*
 * Fetches ghost matches from the server, hands them to the requester and reports won matches back.
 * A request first passes through the prerequisites, a valid nickname and then a player ID, and
 * each missing one is obtained asynchronously before the flow moves on. The state between these
 * steps lives in members: the pending callback, the flag for prerequisites in progress and the
 * marker for the loading screen. The reply replaces multiplayerMatches, which is also what gets
 * saved, while matches loaded from storage are kept apart in unfinishedMPMatch. Many app hooks are
 * optional, and each is tested before it is called.
 */
#include "competition/ghostmatches/KVTMultiplayerManager.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::Multiplayer {

using Common::KVTLogger;
using Common::KVTMultiplayerGhostMatches;

namespace {

Common::KVTIUIManagerBase* UI() {
    return Common::KVTIUIManagerBase::instance();
}

void PopupClicked(std::string_view option) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupClickedEvent(KVTMultiplayerManager::NICKNAME_POPUP, option);
}

bool InternetReachable() {
    return Common::KVTEngineContext::SystemInfo().internetReachable;
}

}  // namespace

KVTMultiplayerManager::~KVTMultiplayerManager() {
    // The ad callback registered in DoFirstUpdate captures this, so it has to be removed before
    // the object goes away.
    if (auto* ads = Common::KVTIAdManager::instance()) ads->UnregisterOnAdParamsReadyCBs(this);
}

void KVTMultiplayerManager::Configure(const Platform::KVTAppConfiguration& configuration) {
    // A setting that is absent leaves its URL empty, replacing whatever an earlier configuration
    // had set.
    baseURL = configuration.GetString(BASE_URL_SETTING).value_or("");
    multiplayerRequestURL = configuration.GetString(REQUEST_URL_SETTING).value_or("");
    multiplayerReportURL = configuration.GetString(REPORT_URL_SETTING).value_or("");
}

// ---------------------------------------------------------------------------------------
// Start and storage

void KVTMultiplayerManager::DoFirstUpdate() {
    // The object's own address is the registration key, which is how the destructor finds the
    // entry again.
    if (auto* ads = Common::KVTIAdManager::instance())
        ads->RegisterOnAdParamsReadyCB(this, "KVTMultiplayerManager.OnAdParamsReady",
                                       [this] { OnAdParamsReady(); });
    // True at the start only if no nickname prompt or ID fetch is needed;
    // HandleMultiplayerPrerequisites sets it to false when a request has to go through those
    // steps.
    shouldShowNextInterstitialAd = AreMultiplayerPrerequisitesMet();
}

void KVTMultiplayerManager::OnAdParamsReady() {
    auto* ads = Common::KVTIAdManager::instance();
    // Reporting stays on unless the ad parameters turn it off; a missing ad manager or parameter
    // counts as on.
    shouldSubmitMPMatches = ads ? ads->GetAdParamBool(MP_SUBMIT_VALUE_KEY, true) : true;
}

void KVTMultiplayerManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    // With no matches held, nothing is written under the key.
    if (multiplayerMatches)
        writer.SetString(GAME_IN_PROGRESS_LAST_SESSION_KEY, multiplayerMatches->ToJsonText());
}

void KVTMultiplayerManager::LoadMyData(Common::KVTIStorageReader& reader) {
    const std::string text =
        reader.GetString(GAME_IN_PROGRESS_LAST_SESSION_KEY, std::string()).value_or(std::string());
    // Reset first, so that absent or unreadable text cannot leave matches from an earlier load in
    // place. Empty text is the normal case of no saved game and returns without a log entry.
    unfinishedMPMatch.reset();
    if (text.empty()) return;
    std::string error;
    std::vector<std::string> refused;
    unfinishedMPMatch = KVTMultiplayerGhostMatches::FromJsonText(text, &error, &refused);
    if (!unfinishedMPMatch)
        KVTLogger::LogErrorFormat("The cached ghost matches could not be read and are ignored: {0}",
                                  error);
    // Single refused matches are logged even when the text as a whole was read and the others were
    // kept.
    for (const auto& reason : refused)
        KVTLogger::LogErrorFormat("A cached ghost match was refused: {0}", reason);
}

// ---------------------------------------------------------------------------------------
// Prerequisites

Common::KVTPlayerNickname* KVTMultiplayerManager::Nickname() const {
    // A nickname object set on the app takes precedence over the game manager's. The pointer is
    // not owned by the caller and is null when neither exists.
    if (app.nickname) return app.nickname;
    auto* gm = Common::KVTGameManagerBase::instance();
    return gm ? &gm->nickname : nullptr;
}

std::string KVTMultiplayerManager::CurrentNickname() const {
    const auto* nickname = Nickname();
    return nickname ? nickname->nickname : std::string();
}

bool KVTMultiplayerManager::HasValidMultiplayerNickname() const {
    const auto* nickname = Nickname();
    return nickname && nickname->HasValidNickname();
}

bool KVTMultiplayerManager::HasValidPlayerID() const {
    // An unset hook counts as having no ID, which sends the request through FetchPlayerID.
    return app.hasPlayerId && app.hasPlayerId();
}

bool KVTMultiplayerManager::AreMultiplayerPrerequisitesMet() const {
    return HasValidMultiplayerNickname() && HasValidPlayerID();
}

bool KVTMultiplayerManager::ShowAllAnimations() const {
    // Without the hook, animations count as not reduced, so the answer is true.
    return !(app.reducedAnimations && app.reducedAnimations());
}

void KVTMultiplayerManager::RequestMultiplayerMatch(const OnMatches& onRequestComplete) {
    if (app.dismissAllSagaMaps) app.dismissAllSagaMaps();
    // There is one slot for the callback: it waits here until the reply arrives, and a second
    // request before then replaces it. The old matches are dropped now, so nobody reads them as
    // the result of the new request.
    onRequestCompleted = onRequestComplete;
    multiplayerMatches.reset();
    if (AreMultiplayerPrerequisitesMet())
        OnMultiplayerPrerequisitesMet();
    else
        HandleMultiplayerPrerequisites();
}

void KVTMultiplayerManager::HandleMultiplayerPrerequisites() {
    handlingMultiplayerPrerequisites = true;
    shouldShowNextInterstitialAd = false;
    // The nickname has to come before the player ID, because FetchPlayerID sends the nickname
    // along. If it is already valid, the prompt is skipped.
    if (HasValidMultiplayerNickname())
        OnMultiplayerNicknameSet();
    else
        PromptForMultiplayerNickname(alive_.Guard([this] { OnMultiplayerNicknameSet(); }));
}

void KVTMultiplayerManager::PromptForMultiplayerNickname(std::function<void()> onNicknameSet) {
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(NICKNAME_POPUP);
    if (!app.promptForNickname) {
        handlingMultiplayerPrerequisites = false;
        return;
    }
    const std::string description = Content::KVTLocalization::GetTranslatedValue(
        Content::LocKey::KVT::NAME_PROMPT_MULTIPLAYER_DESCRIPTION);
    // The prompt answers later, so the lambda owns its copy of onNicknameSet instead of referring
    // to the parameter, which is gone by then.
    app.promptForNickname(description, alive_.Guard([this,
                                                     onNicknameSet = std::move(onNicknameSet)](
                                                        std::optional<std::string> chosen) {
        // An empty choice means the user cancelled: the flow stops here and the flag is cleared so
        // that it does not look as if it were still running. The English label goes to analytics,
        // which keeps the value the same in each game language.
        if (!chosen) {
            handlingMultiplayerPrerequisites = false;
            PopupClicked(Content::KVTLocalization::GetEnglishString(Content::LocKey::KVT::CANCEL));
            return;
        }
        // Stored before the continuation runs, since the continuation reads it back through
        // CurrentNickname when it fetches the ID.
        if (auto* nickname = Nickname()) nickname->nickname = *chosen;
        if (onNicknameSet) onNicknameSet();
    }));
}

void KVTMultiplayerManager::OnMultiplayerNicknameSet() {
    if (HasValidPlayerID())
        OnPlayerIDSet(true);
    else
        FetchPlayerID();
    PopupClicked(Content::KVTLocalization::GetEnglishString(Content::LocKey::KVT::OK));
}

void KVTMultiplayerManager::FetchPlayerID() {
    // The loading screen goes up before the fetch, and OnPlayerIDSet takes it down on success and
    // failure alike. A missing fetch hook is treated as a failed fetch and takes the same way out,
    // so the screen does not stay up.
    if (auto* ui = UI()) ui->StartLoading(0.5f, false, false, nullptr);
    loadingScreenRequestID = 1;
    if (!app.fetchPlayerId) {
        OnPlayerIDSet(false);
        return;
    }
    app.fetchPlayerId(CurrentNickname(),
                      alive_.Guard([this](bool wasSet) { OnPlayerIDSet(wasSet); }));
}

void KVTMultiplayerManager::StopLoadingIndicator() {
    if (auto* ui = UI()) ui->StopLoading();
    loadingScreenRequestID = 0;
}

void KVTMultiplayerManager::OnPlayerIDSet(bool wasSet) {
    // Loading must stop first: on success OnMultiplayerPrerequisitesMet starts a loading screen of
    // its own for the match request, and a later stop would take that one down.
    StopLoadingIndicator();
    if (wasSet) {
        OnMultiplayerPrerequisitesMet();
        return;
    }
    if (auto* ui = UI()) ui->ShowNetworkNotAvailableMessageBox(nullptr);
    handlingMultiplayerPrerequisites = false;
}

void KVTMultiplayerManager::OnMultiplayerPrerequisitesMet() {
    // The prerequisites are over whether or not the network is there. Offline, no request is sent;
    // the play menu waits for the message box, while onMultiplayerEnded is called right away
    // without waiting for it.
    handlingMultiplayerPrerequisites = false;
    if (InternetReachable()) {
        if (auto* ui = UI()) ui->StartLoading(0.25f, true, false, nullptr);
        loadingScreenRequestID = 1;
        DoRequestMultiplayerMatch();
        return;
    }
    if (auto* ui = UI())
        ui->ShowNetworkNotAvailableMessageBox(alive_.Guard([this] {
            if (app.showPlayMenu) app.showPlayMenu();
        }));
    if (app.onMultiplayerEnded) app.onMultiplayerEnded();
}

// ---------------------------------------------------------------------------------------
// Request and reply

void KVTMultiplayerManager::SendMultiplayerMatchRequest(const Parameters& parameters) {
    // Success, error status and unreadable text all arrive at the one completion method, which
    // sorts them out.
    Common::KVTNetworkingManager::ExecuteAsyncRESTRequest(
        Common::KVTRESTMethod::POST, baseURL, multiplayerRequestURL,
        alive_.Guard([this](const Common::KVTRESTResponse& response) {
            OnMultiplayerMatchRequestCompleted(response);
        }),
        parameters, REQUEST_TIME_OUT_SECONDS);
}

void KVTMultiplayerManager::OnMultiplayerMatchRequestCompleted(
    const Common::KVTRESTResponse& response) {
    StopLoadingIndicator();
    const std::string& content = response.content;
    std::optional<KVTMultiplayerGhostMatches> loaded;
    // Status OK is not enough, as the server can also answer with a text that begins with ERROR.
    // Searching backwards from position 0 tests just the start of the text, so the word further
    // inside does not matter.
    if (response.statusCode == Common::KVTHttpStatusCode::OK && content.rfind("ERROR", 0) != 0) {
        std::string error;
        std::vector<std::string> refused;
        loaded = KVTMultiplayerGhostMatches::FromJsonText(content, &error, &refused);
        if (!loaded)
            KVTLogger::LogErrorFormat("The ghost-match reply could not be read: {0}", error);
        for (const auto& reason : refused)
            KVTLogger::LogErrorFormat("A ghost match of the reply was refused: {0}", reason);
    }
    // Reached for a bad status, an ERROR text or a parse failure. The log takes at most the first
    // 200 characters, so a long reply does not flood it.
    if (!loaded) {
        // The reply is the server's text, not the request: no address is in it.
        KVTLogger::LogErrorFormat("Error when parsing multiplayer match: {0}",
                                  content.substr(0, 200));
    }
    multiplayerMatches = loaded;
    // The callback is moved out and the member cleared before the call, so that the callback may
    // itself start a new request without its newly stored callback being wiped afterwards. After a
    // failure it is still called, with no matches.
    auto callback = std::move(onRequestCompleted);
    onRequestCompleted = nullptr;
    if (callback) callback(multiplayerMatches);
}

// ---------------------------------------------------------------------------------------
// Report of a won match

KVTMultiplayerManager::Parameters KVTMultiplayerManager::GetParamsDictForMatchToSubmit(
    const Common::KVTMultiplayerGhostMatch& match) {
    // The name and ID are those of the current user, not values from the match; without the hook
    // the ID is 0. The remaining values come from the match, apart from two fixed ones.
    const std::int64_t playerId = app.playerId ? app.playerId() : 0;
    return {{"mi", std::to_string(match.matchId)},
            {"d", match.deckString},
            {"u", CurrentNickname()},
            {"m", Common::KVTMiniMoveData::ConvertListToJson(match.opponentMiniMoves)},
            {"pt", Common::RoundTripText(match.playTime)},
            {"go", match.gameOptions},
            {"f", "n"},
            {"s", match.source},
            {"pi", std::to_string(playerId)},
            {"v", "0"}};
}

void KVTMultiplayerManager::ReportMultiplayerResults(
    const Common::KVTMultiplayerGhostMatch& match) {
    // Nothing is sent, and nothing logged, when reporting is off, the user cannot be identified or
    // the match has a negative ID. An ID of 0 is accepted.
    if (!shouldSubmitMPMatches || !HasValidMultiplayerNickname() || !HasValidPlayerID() ||
        match.matchId < 0)
        return;
    const Parameters parameters = GetParamsDictForMatchToSubmit(match);
    // The report travels as a GET query, so its length is checked in encoded form, where a
    // quotation mark of the move JSON grows to the three characters %22. The extra 2 per pair
    // covers the equals sign and the separator: name mi with value 1234 counts 2 + 4 + 2 = 8. A
    // report that is too long is dropped whole, since a shortened move list would no longer
    // describe the game.
    std::size_t length = 0;
    for (const auto& [name, value] : parameters)
        length += Common::KVTNetworkingManager::UrlEncode(name).size() +
                  Common::KVTNetworkingManager::UrlEncode(value.value_or("")).size() + 2;
    if (length > MAX_REPORT_QUERY_LENGTH) {
        KVTLogger::LogErrorFormat(
            "A won ghost match was not reported: its report is {0} characters long",
            std::to_string(length));
        return;
    }
    Common::KVTNetworkingManager::ExecuteAsyncRESTRequest(
        Common::KVTRESTMethod::GET, baseURL, multiplayerReportURL,
        alive_.Guard([this](const Common::KVTRESTResponse& response) {
            OnReportMultiplayerResultsResponse(response);
        }),
        parameters, REQUEST_TIME_OUT_SECONDS);
}

}  // namespace KVT::Multiplayer
