/*
 * Saves and loads the player's store over two POST endpoints and tracks which server version this
 * device builds on. Both directions build their body in IdentityJson, go out through Send and
 * return to OnLoadAnswer or OnSaveAnswer, which check the JSON step by step and report through a
 * callback. These handlers leave the server's version in
 * localParsedChunkVersionFromInProgressRequest, and SetLastConfirmedCloudData moves it into
 * latestChunkVersion, so that call has to come before the MarkDidAttempt methods zero it. A
 * submitted write whose answer was lost is settled by a later load in
 * DetermineWhetherNeedsToMergeData. An account switch sets this state aside, refuses loads while
 * it is undecided and restores the state on cancel.
 */
#include "services/cloud/KVTCloudSaveClientQVCloud.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/cloud/KVTCloudSaveManager.h"
#include "services/rest/KVTNetworkingManager.h"
#include "services/rest/KVTRESTResponse.h"

namespace KVT::Common {

namespace {

using nlohmann::json;

// Used twice: when a load is refused before it starts, and when a switch began while a load was
// already on its way.
constexpr std::string_view kPendingSwitchText = "Attempted Load during pending Account Switch";

KVTIAuthenticationManager* Auth() {
    return KVTIAuthenticationManager::instance();
}

// A chunk version as the client keeps it: missing, not an integer or out of
// the 32-bit range reads as 0.
std::int32_t ChunkVersionOf(const json& chunk) {
    // Without the range check the cast would wrap: 4294967297 would become version 1 and could
    // pass for a real one. With it the result is 0, which the callers treat as no version, since
    // they test for values above 0 or take a maximum.
    auto it = chunk.find("ChunkVersion");
    if (it == chunk.end() || !it->is_number_integer()) return 0;
    const std::int64_t v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(v);
}

// Both conditions count: the HTTP status tells what the server said, the response status whether
// the exchange itself ran to its end.
bool Succeeded(const KVTRESTResponse& r) {
    return r.statusCode == KVTHttpStatusCode::OK &&
           r.responseStatus == KVTResponseStatus::Completed;
}

// The answer's "errorCode" text; empty without one.
std::string ErrorCodeOf(const json& content) {
    if (!content.is_object()) return {};
    auto it = content.find("errorCode");
    return it != content.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A token the server no longer accepts is forgotten, so that the
// authentication manager logs in again.
void ClearTokenOnForbidden(const KVTRESTResponse& r, const std::string& errorCode) {
    // Both the status and the code must match. A Forbidden status with another errorCode, or with
    // none, leaves the session token in place.
    if (r.statusCode == KVTHttpStatusCode::Forbidden && errorCode == "Forbidden")
        if (auto* auth = Auth()) auth->ClearSessionToken();
}

std::string StatusText(const KVTRESTResponse& r) {
    return ToString(r.statusCode) + " " + ToString(r.responseStatus);
}

}  // namespace

KVTCloudSaveClientQVCloud::KVTCloudSaveClientQVCloud() : deviceHistory("QVCloud_") {}

KVTCloudSaveClientQVCloud::~KVTCloudSaveClientQVCloud() = default;

KVTCloudSaveClientQVCloud* KVTCloudSaveClientQVCloud::instance() {
    // Null while the manager does not exist, which is also what makes IsFeatureAvailable false.
    auto* manager = KVTCloudSaveManager::instance();
    return manager ? manager->GetClient<KVTCloudSaveClientQVCloud>() : nullptr;
}

// ---- Stored state ------------------------------------------------------------

void KVTCloudSaveClientQVCloud::LoadMyData(KVTIStorageReader& reader) {
    deviceHistory.LoadMyData(reader);
    // The current value doubles as the default, so a store without the key leaves the member as it
    // was.
    if (auto hash = reader.GetString(LAST_SAVED_DATA_HASH_KEY, lastCloudDataMergedHash))
        lastCloudDataMergedHash = *hash;
    latestChunkVersion = reader.GetInt(LATEST_CHUNK_VERSION_KEY, latestChunkVersion);
    // A store without the read-success time takes the new-data time for it.
    lastTimeDataLoadedThatIsNewToDevice =
        reader.GetDateTime(LAST_TIME_NEW_DATA_LOADED_KEY, lastTimeDataLoadedThatIsNewToDevice);
    lastTimeDataReadSuccessfully =
        reader.GetDateTime(LAST_TIME_SUCCESS_READ_KEY, lastTimeDataLoadedThatIsNewToDevice);
    lastTimeDataSavedToCloudFromThisDevice =
        reader.GetDateTime(LAST_TIME_DATA_SAVED_KEY, lastTimeDataSavedToCloudFromThisDevice);
    shouldShowNewFeaturePopup = reader.GetBool(SHOULD_SHOW_CLOUD_SAVE_NEW_FEATURE_POPUP_KEY, true);
    shouldShowAfterGamePopup = reader.GetBool(SHOULD_SHOW_CLOUD_SAVE_AFTER_GAME_POPUP_KEY, true);
    // The default of -1 marks the threshold as not chosen yet; DoFirstUpdate replaces any value
    // below 1.
    numGamesWonForAfterGamePopup = reader.GetInt(CLOUD_SAVE_AFTER_GAME_POPUP_GAMES_WON_KEY, -1);
    hasEverDisplayedNewUserLoadingScreen =
        reader.GetBool(CLOUD_SAVE_HAS_EVER_DISPLAYED_NEW_USER_LOADING_SCREEN, false);

    // These hashes live in the engine preferences and not in the reader's store, so SaveMyData
    // does not write them. Clearing first keeps a second load from adding duplicates.
    migratedLastSentDataHashes.clear();
    const std::string joined =
        Platform::KVTEnginePreferences::Get().GetString(MIGRATED_LAST_SENT_DATA_HASHES_KEY, "");
    std::size_t start = 0;
    while (start <= joined.size()) {
        // When no comma is left, find gives npos and min turns it into the string's end. For
        // "a1,,b2" the ends are 2, 3 and 6, so "a1" and "b2" are kept and the empty piece is
        // skipped. An empty string runs the loop once and adds nothing.
        // DetermineWhetherNeedsToMergeData relies on no empty hash getting in.
        const std::size_t end = std::min(joined.find(',', start), joined.size());
        if (end > start) migratedLastSentDataHashes.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
}

void KVTCloudSaveClientQVCloud::SaveMyData(KVTIStorageWriter& writer) {
    deviceHistory.SaveMyData(writer);
    writer.SetString(LAST_SAVED_DATA_HASH_KEY, lastCloudDataMergedHash);
    writer.SetInt(LATEST_CHUNK_VERSION_KEY, latestChunkVersion);
    writer.SetDateTime(LAST_TIME_SUCCESS_READ_KEY, lastTimeDataReadSuccessfully);
    writer.SetDateTime(LAST_TIME_NEW_DATA_LOADED_KEY, lastTimeDataLoadedThatIsNewToDevice);
    writer.SetDateTime(LAST_TIME_DATA_SAVED_KEY, lastTimeDataSavedToCloudFromThisDevice);
    writer.SetBool(SHOULD_SHOW_CLOUD_SAVE_NEW_FEATURE_POPUP_KEY, shouldShowNewFeaturePopup);
    writer.SetBool(SHOULD_SHOW_CLOUD_SAVE_AFTER_GAME_POPUP_KEY, shouldShowAfterGamePopup);
    writer.SetInt(CLOUD_SAVE_AFTER_GAME_POPUP_GAMES_WON_KEY, numGamesWonForAfterGamePopup);
    writer.SetBool(CLOUD_SAVE_HAS_EVER_DISPLAYED_NEW_USER_LOADING_SCREEN,
                   hasEverDisplayedNewUserLoadingScreen);
}

// Clears the list and its stored key together; if the key stayed, the next LoadMyData would bring
// the old hashes back.
void KVTCloudSaveClientQVCloud::ClearMigratedHashes() {
    migratedLastSentDataHashes.clear();
    auto& prefs = Platform::KVTEnginePreferences::Get();
    prefs.DeleteKey(MIGRATED_LAST_SENT_DATA_HASHES_KEY);
    prefs.Save();
}

void KVTCloudSaveClientQVCloud::DoFirstUpdate() {
    if (Auth() == nullptr)
        KVTLogger::LogError(
            "KVTQVCloudSaveManager - DoFirstUpdate(): KVTAuthenticationManager is null");
    // A new install has no earlier version to compare with, so the new-feature invitation is
    // dropped for good: the flag is stored by SaveMyData.
    if (hooks.isFreshInstall && hooks.isFreshInstall()) shouldShowNewFeaturePopup = false;
    // The threshold counts from the wins the player already has: with 25 wins it becomes 35, so
    // the invitation waits for ten more games. Once it is 1 or more it is left alone, or each
    // start would push it further away.
    if (numGamesWonForAfterGamePopup < 1)
        numGamesWonForAfterGamePopup =
            (hooks.nonEventGamesEverWon ? hooks.nonEventGamesEverWon() : 0) +
            GAMES_WON_FOR_AFTER_GAME_POPUP;
}

// ---- Reading -----------------------------------------------------------------

void KVTCloudSaveClientQVCloud::LoadLastSaveFileFromCloud(LoadCompletion onComplete) {
    // While a switch is undecided the local baseline has been wiped and waits in
    // pendingAccountSwitchCloudInfo, so a load would be judged against nothing. The caller still
    // gets its completion, with error set.
    if (pendingAccountSwitchCloudInfo) {
        if (onComplete)
            onComplete(true, CloudLoadResult::DataNotFoundOrInvalid,
                       std::string(kPendingSwitchText));
        return;
    }
    KVTCloudSaveClientBase::LoadLastSaveFileFromCloud(std::move(onComplete));
}

// A new read starts without a parsed version or a rollback mark, so leftovers of an earlier
// request cannot reach SetLastConfirmedCloudData.
void KVTCloudSaveClientQVCloud::MarkWillReadDataFromCloud() {
    localParsedChunkVersionFromInProgressRequest = 0;
    adoptServerVersionOnConfirm_ = false;
    KVTCloudSaveClientBase::MarkWillReadDataFromCloud();
}

void KVTCloudSaveClientQVCloud::MarkDidAttemptToReadFromCloud(bool error, CloudLoadResult errorCode,
                                                              const std::string& errorInfo) {
    // The base class runs first, while the parsed version and the rollback mark still hold this
    // read's values; they are cleared only afterwards.
    KVTCloudSaveClientBase::MarkDidAttemptToReadFromCloud(error, errorCode, errorInfo);
    localParsedChunkVersionFromInProgressRequest = 0;
    adoptServerVersionOnConfirm_ = false;
}

// Builds the body of both requests. With chunkData it is a save and the chunk goes under GameData;
// without it, it is a load and the same chunk, lacking data, goes under Verifiers. A missing
// authentication manager gives empty identity strings, so callers check the session beforehand.
std::string KVTCloudSaveClientQVCloud::IdentityJson(bool withDevice,
                                                    const std::string* chunkData) const {
    const KVTIAuthenticationManager* auth = Auth();
    json body = json::object();
    body["AppId"] = auth ? auth->quorvantServerAppId() : std::string();
    body["GamePlayerId"] = auth ? auth->currGamePlayerID() : std::string();
    body["SessionToken"] = auth ? auth->currSessionToken() : std::string();
    if (withDevice) body["DeviceId"] = deviceHistory.GetUniqueDeviceId();
    // The version sent is the one this device last confirmed, not the one it hopes to create: a
    // write based on version 7 sends 7, while CreateSubmittedDataToBeSentToCloud records 8.
    json chunk = {{"ChunkId", 0}, {"ChunkVersion", latestChunkVersion}};
    if (chunkData) {
        chunk["ChunkData"] = *chunkData;
        body["GameData"] = json::array({chunk});
    } else {
        body["Verifiers"] = json::array({chunk});
    }
    // The JSON library's dump() throws on strings that are not valid UTF-8, so the chunk text has
    // to be valid UTF-8.
    return body.dump();
}

void KVTCloudSaveClientQVCloud::Send(const std::string& url, std::string body,
                                     std::function<void(const KVTRESTResponse&)> onAnswer) {
    // The answer handlers capture this, and an answer can come after the client is gone. The watch
    // is taken before sending and tested on arrival; a late answer is dropped and its callback is
    // not called.
    const auto alive = alive_.Watch();
    KVTNetworkingManager::ExecuteAsyncRESTRequest(
        KVTRESTMethod::POST, url, "",
        [alive, onAnswer = std::move(onAnswer)](const KVTRESTResponse& response) {
            if (!alive.expired()) onAnswer(response);
        },
        std::vector<KVTRESTParameter>{
            {"application/json", std::move(body), KVTRESTParameter::KVTParameterType::UploadData}},
        REQUEST_TIME_OUT_SECONDS);
}

void KVTCloudSaveClientQVCloud::ReadDataFromCloudServer(OnReadDataCallback onRead) {
    const KVTIAuthenticationManager* auth = Auth();
    // Without a session no request is sent, and onRead is called at once, before this method
    // returns. Callers must allow for a callback that is not deferred.
    if (auth == nullptr || !auth->HasValidSessionToken()) {
        onRead(true, std::string(), CloudLoadResult::NotLoggedIn,
               "Can't load cloud data because QV authentication is not logged in");
        return;
    }
    Send(cloudLoadURL, IdentityJson(false, nullptr),
         [this, onRead = std::move(onRead)](const KVTRESTResponse& r) { OnLoadAnswer(r, onRead); });
}

// Turns the server's answer into exactly one call of onRead. The order of the checks decides the
// result code, and two of the steps change state on the way: the device history is loaded and the
// parsed version is stored. All results but the final one are reported with error set, including a
// copy that is merely stale.
void KVTCloudSaveClientQVCloud::OnLoadAnswer(const KVTRESTResponse& r,
                                             const OnReadDataCallback& onRead) {
    const auto fail = [&onRead](CloudLoadResult code, std::string text) {
        onRead(true, std::string(), code, std::move(text));
    };
    json content;
    try {
        // An empty body becomes a JSON null, which the object check below turns into a failure
        // without going through the parser's exception.
        content = r.content.empty() ? json() : json::parse(r.content);
    } catch (const std::exception& e) {
        fail(CloudLoadResult::DataNotFoundOrInvalid,
             std::string("Load response deserializing data exception: ") + e.what());
        return;
    }
    if (!content.is_object()) {
        fail(CloudLoadResult::DataNotFoundOrInvalid,
             "Load response content dict invalid, response status: " + StatusText(r));
        return;
    }
    // The body is checked before the status because errorCode is read from it. A failed request
    // whose body is not a JSON object is therefore reported as DataNotFoundOrInvalid, not as
    // RestRequestFailed.
    if (!Succeeded(r)) {
        const std::string errorCode = ErrorCodeOf(content);
        ClearTokenOnForbidden(r, errorCode);
        fail(CloudLoadResult::RestRequestFailed,
             "Load response invalid: " + StatusText(r) + ", errorCode = " + errorCode);
        return;
    }
    // LoadLastSaveFileFromCloud checked this before sending, but a switch can begin while the
    // request is under way. The answer would then belong to the player being left.
    if (pendingAccountSwitchCloudInfo) {
        fail(CloudLoadResult::DataNotFoundOrInvalid, std::string(kPendingSwitchText));
        return;
    }
    auto gameData = content.find("GameData");
    if (gameData == content.end()) {
        fail(CloudLoadResult::DataNotFoundOrInvalid, "Load response game data missing");
        return;
    }
    // Only an empty list says the container is missing; anything else that
    // is not a list is a broken answer, which keeps the baseline.
    if (!gameData->is_array()) {
        fail(CloudLoadResult::DataNotFoundOrInvalid, "Load response game data invalid");
        return;
    }
    if (gameData->empty()) {
        fail(CloudLoadResult::ContainerDoesNotExist, "Load response data does not exist on cloud");
        return;
    }
    const json& chunk = (*gameData)[0];
    if (!chunk.is_object()) {
        fail(CloudLoadResult::DataNotFoundOrInvalid, "Load response chunk dict invalid");
        return;
    }
    auto devices = chunk.find("DeviceVersions");
    if (devices == chunk.end()) {
        fail(CloudLoadResult::DataNotFoundOrInvalid,
             "Load response chunk dict missing device history");
        return;
    }
    // The history is taken in before the version comparison, so even a stale answer refreshes what
    // is known of each device's last write.
    if (!deviceHistory.LoadDeviceVersionsList(*devices)) {
        fail(CloudLoadResult::DataNotFoundOrInvalid, "Load response device history is invalid");
        return;
    }
    const std::int32_t version = ChunkVersionOf(chunk);
    // The same version as the confirmed one means there is nothing to merge. The parsed version
    // stays 0 on this path, so it cannot move the baseline.
    if (version == latestChunkVersion) {
        fail(CloudLoadResult::DataLoadedAndIsStale, "Loaded data but chunk version is the same");
        return;
    }
    // Stored before the chunk data is checked, so that HandleUnreadableCloudCopyKeptAside knows
    // the version of a copy that cannot be read.
    localParsedChunkVersionFromInProgressRequest = version;
    auto data = chunk.find("ChunkData");
    if (data == chunk.end()) {
        fail(CloudLoadResult::DataNotFoundOrInvalid, "Load response chunk data missing");
        return;
    }
    if (!data->is_string() || data->get_ref<const std::string&>().empty()) {
        std::string written;
        // The dump serves the error text alone; should it throw, the exception's text stands in
        // for it so that onRead is still called.
        try {
            written = gameData->dump();
        } catch (const std::exception& e) {
            written = e.what();
        }
        fail(CloudLoadResult::DataNotFoundOrInvalid,
             "Load response chunk data invalid [" + written + "]");
        return;
    }
    onRead(false, data->get<std::string>(), CloudLoadResult::DataLoadedSuccessfully, std::string());
}

// Decides whether a loaded copy is merged and which earlier text is the common base. An unsettled
// submission is looked at first: either it landed and is itself the base, or it did not and the
// last confirmed copy is. Without a submission the hash decides. OnLoadAnswer has already passed
// the server's device list to deviceHistory, which supplies deviceVersion.
KVTCloudSaveClientBase::MergeDecision KVTCloudSaveClientQVCloud::DetermineWhetherNeedsToMergeData(
    const std::string& newCloudDataString, KVTPlayerPrefs&) {
    MergeDecision decision;
    const std::int64_t deviceVersion =
        deviceHistory.RetrieveLastSuccessfulChunkVersionOnCloudForThisDevice();
    const std::string cloudHash =
        newCloudDataString.empty() ? std::string() : KVTUtil::CalcMD5(newCloudDataString);
    bool isNewHash = true;
    // The test for an empty stored hash matters when the cloud text is empty too: both hashes
    // would be empty and the copy would wrongly count as already merged.
    if (!lastCloudDataMergedHash.empty() && lastCloudDataMergedHash == cloudHash)
        isNewHash = false;
    else if (std::find(migratedLastSentDataHashes.begin(), migratedLastSentDataHashes.end(),
                       cloudHash) != migratedLastSentDataHashes.end())
        isNewHash = false;
    // Say this device confirmed version 7 and submitted 8. If the server lists 8 as this device's
    // last write, the write landed. A chunk version of 8 then means nothing else was written,
    // while 9 means another write followed and the copy holds new data.
    if (HasSubmittedData() && deviceVersion == deviceHistory.GetSubmittedChunkVersion()) {
        // The write landed although its answer was lost.
        decision.merge = true;
        decision.cachedDataString = submittedDataSentToCloud;
        decision.hasDelayedSuccessfulSave = true;
        decision.encounteredNewData = localParsedChunkVersionFromInProgressRequest !=
                                      deviceHistory.GetSubmittedChunkVersion();
        return decision;
    }
    // Here the submission did not land, so its text is no valid base. With 7 confirmed, a server
    // version of 9 brings new data, while 5 is also marked as a rollback.
    if (HasSubmittedData()) {
        decision.merge = true;
        decision.cachedDataString = lastConfirmedRemoteOnCloud;
        decision.encounteredNewData =
            localParsedChunkVersionFromInProgressRequest != latestChunkVersion;
        // The write did not land and the server's version is below the one
        // this device confirmed: the server went back (a rollback). Merged,
        // the server's copy is the base of the next write, or the server
        // would refuse every later write as stale.
        adoptServerVersionOnConfirm_ =
            localParsedChunkVersionFromInProgressRequest > 0 &&
            localParsedChunkVersionFromInProgressRequest < latestChunkVersion;
        return decision;
    }
    // The hash is consulted only when no submission is open. A copy already merged, or one sent
    // under a migrated hash, needs no merge.
    if (!isNewHash) return decision;
    decision.merge = true;
    decision.cachedDataString = lastConfirmedRemoteOnCloud;
    decision.encounteredNewData = true;
    return decision;
}

void KVTCloudSaveClientQVCloud::SetLastConfirmedCloudData(std::string data) {
    KVTCloudSaveClientBase::SetLastConfirmedCloudData(std::move(data));
    // The exchange uses up the mark, so one rollback lowers the version once. With 7 confirmed and
    // 5 parsed, the baseline becomes 5 and the next submission is recorded as 6.
    if (std::exchange(adoptServerVersionOnConfirm_, false)) {
        KVTLogger::LogWarningFormat(
            "The cloud copy went back from version {0} to {1}; this device continues from it.",
            std::to_string(latestChunkVersion),
            std::to_string(localParsedChunkVersionFromInProgressRequest));
        latestChunkVersion = localParsedChunkVersionFromInProgressRequest;
    } else {
        // The maximum keeps an answer without a usable version, read as 0, from resetting the
        // baseline: 7 and 0 give 7, 7 and 8 give 8.
        latestChunkVersion =
            std::max(latestChunkVersion, localParsedChunkVersionFromInProgressRequest);
    }
    ClearMigratedHashes();
}

// Assigns the version outright and does not take the maximum, so a lower server version is adopted
// too. A parsed version of 0 leaves the baseline alone.
void KVTCloudSaveClientQVCloud::HandleUnreadableCloudCopyKeptAside() {
    // The write that replaces the unreadable copy is based on its version.
    if (localParsedChunkVersionFromInProgressRequest > 0)
        latestChunkVersion = localParsedChunkVersionFromInProgressRequest;
}

// ---- Writing -----------------------------------------------------------------

bool KVTCloudSaveClientQVCloud::HasSubmittedData() const {
    // Text and version must both be present; one without the other cannot be matched with the
    // server's device history.
    return !submittedDataSentToCloud.empty() && deviceHistory.GetSubmittedChunkVersion() > 0;
}

bool KVTCloudSaveClientQVCloud::SaveCurrentDataToCloud(CloudSaveType rules) {
    const KVTIAuthenticationManager* auth = Auth();
    // This is the session check for saves; WriteDataToCloudServer sends without looking again.
    if (auth == nullptr || !auth->HasValidSessionToken()) return false;
    return KVTCloudSaveClientBase::SaveCurrentDataToCloud(rules);
}

std::string KVTCloudSaveClientQVCloud::CreateSubmittedDataToBeSentToCloud() {
    // An open submission blocks a new one: overwriting its version would lose the means to tell
    // whether the earlier write landed. Empty text tells the caller that nothing was created.
    if (HasSubmittedData()) return {};
    // Widened before adding, so the largest 32-bit version does not overflow.
    deviceHistory.SetSubmittedChunkVersion(static_cast<std::int64_t>(latestChunkVersion) + 1);
    return BuildDataStringFromAppState();
}

void KVTCloudSaveClientQVCloud::MarkDidAttemptToWriteToCloud(bool error,
                                                             const std::string& errorInfo) {
    // The base class comes first, as it may still need the version OnSaveAnswer stored.
    KVTCloudSaveClientBase::MarkDidAttemptToWriteToCloud(error, errorInfo);
    localParsedChunkVersionFromInProgressRequest = 0;
}

void KVTCloudSaveClientQVCloud::WriteDataToCloudServer(const std::string& data,
                                                       OnWriteDataCallback onWrite) {
    // The chunk sent is the submitted copy itself, so that the server holds
    // exactly the text this device confirms and later recognises by its hash.
    Send(cloudSaveURL, IdentityJson(true, &data),
         [this, onWrite = std::move(onWrite)](const KVTRESTResponse& r) {
             OnSaveAnswer(r, onWrite);
         });
}

// Calls onWrite once on each path. Success needs a finished request and a chunk object in the
// answer; the chunk's text is not compared with what was sent.
void KVTCloudSaveClientQVCloud::OnSaveAnswer(const KVTRESTResponse& r,
                                             const OnWriteDataCallback& onWrite) {
    json content;
    bool parsed = !r.content.empty();
    if (parsed) {
        try {
            content = json::parse(r.content);
        } catch (const std::exception&) {
            parsed = false;
        }
    }
    if (!parsed || !content.is_object()) {
        onWrite(true, "Save response content dict invalid, response status: " + StatusText(r));
        return;
    }
    if (!Succeeded(r)) {
        const std::string errorCode = ErrorCodeOf(content);
        ClearTokenOnForbidden(r, errorCode);
        onWrite(true, "Save response invalid: " + ToString(r.statusCode) + " | " +
                          r.errorMessage.value_or("") + " | " + ToString(r.responseStatus) + " | " +
                          errorCode);
        return;
    }
    auto gameData = content.find("GameData");
    if (gameData == content.end()) {
        onWrite(true, "Save response game data missing");
        return;
    }
    if (!gameData->is_array() || gameData->empty()) {
        onWrite(true, "Save response chunk list invalid");
        return;
    }
    if (!(*gameData)[0].is_object()) {
        onWrite(true, "Save response chunk dict invalid");
        return;
    }
    // Stored before onWrite, so the version is in place when the callback confirms the written
    // data.
    localParsedChunkVersionFromInProgressRequest = ChunkVersionOf((*gameData)[0]);
    onWrite(false, std::string());
}

bool KVTCloudSaveClientQVCloud::ShouldSaveCloudDataWithRules() const {
    const System::DateTime now = KVTDateTime::Now();
    // New data within the last day allows saves without the daily limit. Otherwise the last save
    // decides: data loaded 30 hours ago with a save 10 hours ago gives false, with a save 25 hours
    // ago true.
    if ((now - lastTimeDataLoadedThatIsNewToDevice).TotalHours() < 24.0) return true;
    // A last save stamped in the future (the clock was set back) says nothing
    // of the day since: it would hold routine saves back until the clock
    // caught up.
    if (lastTimeDataSavedToCloudFromThisDevice > now) return true;
    return (now - lastTimeDataSavedToCloudFromThisDevice).TotalHours() >= 24.0;
}

// ---- Deleting ----------------------------------------------------------------

void KVTCloudSaveClientQVCloud::DeleteAllCachedAndSubmittedDataOnDisk() {
    KVTCloudSaveClientBase::DeleteAllCachedAndSubmittedDataOnDisk();
    // Back to 0, so the next copy with a real version differs from the baseline and is not
    // dismissed as stale.
    latestChunkVersion = 0;
    ClearMigratedHashes();
}

void KVTCloudSaveClientQVCloud::DeleteSubmittedDataAndFiles() {
    KVTCloudSaveClientBase::DeleteSubmittedDataAndFiles();
    // The device history goes along with the submitted text, since HasSubmittedData and the merge
    // decision read the two together.
    deviceHistory.ClearTemporaryLoadData();
    deviceHistory.ClearSubmittedData();
}

// ---- Account switch ----------------------------------------------------------

void KVTCloudSaveClientQVCloud::OnGamePlayerIDChanged(bool isBeginningAnAccountSwitch) {
    if (isBeginningAnAccountSwitch) {
        auto info = std::make_unique<PendingAccountSwitchCloudInfo>();
        info->latestChunkVersion = latestChunkVersion;
        info->lastCloudDataMergedHash = lastCloudDataMergedHash;
        info->lastSentDataHashes = migratedLastSentDataHashes;
        info->lastConfirmedRemoteOnCloud =
            BuildPlayerPrefsFromData(lastConfirmedRemoteOnCloud, false);
        info->submittedChunkVersion = deviceHistory.GetSubmittedChunkVersion();
        info->submittedDataSentToCloud = BuildPlayerPrefsFromData(submittedDataSentToCloud, false);
        pendingAccountSwitchCloudInfo = std::move(info);
    }
    DeleteAllCachedAndSubmittedDataOnDisk();
}

void KVTCloudSaveClientQVCloud::OnAccountSwitchCancelled() {
    if (!pendingAccountSwitchCloudInfo) return;
    // Moving the state out empties the member, which lets loads through again and makes a second
    // cancel do nothing.
    auto info = std::move(pendingAccountSwitchCloudInfo);
    latestChunkVersion = info->latestChunkVersion;
    lastCloudDataMergedHash = info->lastCloudDataMergedHash;
    lastConfirmedRemoteOnCloud =
        BuildDataStringFromPlayerPrefs(info->lastConfirmedRemoteOnCloud.get());
    submittedDataSentToCloud = BuildDataStringFromPlayerPrefs(info->submittedDataSentToCloud.get());
    // The wipe reached the disk as well, so both texts are written back to their files and not
    // just to memory.
    SaveDataFileWithFilename(GetLastConfirmedRemoteOnCloudFilename(), lastConfirmedRemoteOnCloud);
    SaveDataFileWithFilename(GetSubmittedDataSentToCloudFilename(), submittedDataSentToCloud);
    deviceHistory.SetSubmittedChunkVersion(info->submittedChunkVersion);
    migratedLastSentDataHashes = info->lastSentDataHashes;
    // ClearMigratedHashes deleted the stored key during the wipe. It is written again in the
    // comma-separated form LoadMyData splits; an empty list needs no key.
    if (!migratedLastSentDataHashes.empty()) {
        std::string joined;
        for (const auto& hash : migratedLastSentDataHashes) {
            if (!joined.empty()) joined += MIGRATED_LAST_SENT_DATA_HASHES_DELIMITER;
            joined += hash;
        }
        auto& prefs = Platform::KVTEnginePreferences::Get();
        prefs.SetString(MIGRATED_LAST_SENT_DATA_HASHES_KEY, joined);
        prefs.Save();
    }
}

// ---- Invitations -------------------------------------------------------------

bool KVTCloudSaveClientQVCloud::AttemptToShowCloudSaveNewFeaturePopup() {
    const KVTIAuthenticationManager* auth = Auth();
    // Meant for players who never logged in; a missing authentication manager counts as that.
    if ((auth && auth->HasEverLoggedIn()) || !ShouldShowNewFeaturePopup()) return false;
    if (hooks.showCloudSaveReminderPopup)
        hooks.showCloudSaveReminderPopup("Message Box Images/img_messagebox_cloudsave",
                                         "CLOUD_SAVE_REMINDER_BODY_TEXT", "NewFeaturePopup");
    shouldShowNewFeaturePopup = false;
    return true;
}

bool KVTCloudSaveClientQVCloud::AttemptToShowCloudSaveAfterGamePopup() {
    const KVTIAuthenticationManager* auth = Auth();
    if ((auth && auth->HasEverLoggedIn()) || !ShouldShowAfterGamePopup()) return false;
    const std::int32_t won = hooks.nonEventGamesEverWon ? hooks.nonEventGamesEverWon() : 0;
    // The flag is still set when this returns, so the invitation is tried again after later games.
    // With a threshold of 35, 34 wins is too few and 35 is enough.
    if (won < numGamesWonForAfterGamePopup) return false;
    if (hooks.showCloudSavePopup) hooks.showCloudSavePopup("AtopResultsScreenPrompt");
    shouldShowAfterGamePopup = false;
    return true;
}

void KVTCloudSaveClientQVCloud::DisplayLoadingPopupWithAction(
    std::function<void()> onWillTakeUserToNewExperienceAction) {
    if (hasEverDisplayedNewUserLoadingScreen || !hooks.showLoadingNotice) return;
    // The notice counts as displayed only if the hook says it was shown; otherwise the flag stays
    // false and a later call can try again.
    if (!hooks.showLoadingNotice(std::move(onWillTakeUserToNewExperienceAction))) return;
    hasEverDisplayedNewUserLoadingScreen = true;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("SaveLoadLoadingNow");
}

}  // namespace KVT::Common
