/*
 * Runs the cloud save cycle: read the cloud copy, merge it into the game, then encode the game's
 * state and send it. LoadLatestAndSaveToCloud starts a read whose answer passes through
 * OnReadAnswer and HandleNewCloudData before SaveCurrentDataToCloud starts a write, which
 * OnWriteAnswer settles. Between steps the state sits in three strings: the last confirmed text,
 * the submitted text still awaiting an outcome, and a hash for telling whether the next copy is
 * new. The in-flight flag must be released before a completion runs, because the write is started
 * from the read's completion.
 */
#include "services/cloud/KVTCloudSaveClientBase.h"

#include <algorithm>

#include <filesystem>
#include <system_error>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

namespace {

constexpr std::string_view kBusyReadText =
    "Unable to read file from cloud due to being busy with an active request";
// The analytics parameter of a failed write's reason.
constexpr std::string_view kFailureReasonKey = "Failed_Reason";

}  // namespace

std::string CloudLoadResultName(KVTCloudLoadResult result) {
    switch (result) {
        case KVTCloudLoadResult::DataLoadedSuccessfully:
            return "DataLoadedSuccessfully";
        case KVTCloudLoadResult::DataNotFoundOrInvalid:
            return "DataNotFoundOrInvalid";
        case KVTCloudLoadResult::RestRequestFailed:
            return "RestRequestFailed";
        case KVTCloudLoadResult::DataLoadedAndIsStale:
            return "DataLoadedAndIsStale";
        case KVTCloudLoadResult::NotLoggedIn:
            return "NotLoggedIn";
        case KVTCloudLoadResult::ContainerDoesNotExist:
            return "ContainerDoesNotExist";
        case KVTCloudLoadResult::StorageError:
            return "StorageError";
        case KVTCloudLoadResult::UnknownError:
            return "UnknownError";
        case KVTCloudLoadResult::DebugError:
            return "DebugError";
    }
    // Reached only by a value without an enumerator: 5, for example, comes back as "5".
    return std::to_string(static_cast<std::int32_t>(result));
}

KVTCloudSaveClientBase::KVTCloudSaveClientBase()
    : lastTimeDataReadSuccessfully(System::DateTime::MinValue()),
      lastTimeDataLoadedThatIsNewToDevice(System::DateTime::MinValue()),
      lastTimeDataSavedToCloudFromThisDevice(System::DateTime::MinValue()) {}

KVTCloudSaveClientBase::~KVTCloudSaveClientBase() = default;

// ---- Stored hash -----------------------------------------------------------

void KVTCloudSaveClientBase::LoadMyData(KVTIStorageReader& reader) {
    // When the reader yields nothing, the hash already in memory stays.
    if (auto hash = reader.GetString(GetCloudLastDataMergedHashKey(), lastCloudDataMergedHash))
        lastCloudDataMergedHash = *hash;
}

void KVTCloudSaveClientBase::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(GetCloudLastDataMergedHashKey(), lastCloudDataMergedHash);
}

// ---- Files -----------------------------------------------------------------

std::string KVTCloudSaveClientBase::PathOf(const std::string& filename) const {
    const std::string folder = filesFolder.empty() ? KVTUtil::GetPersistentDataPath() : filesFolder;
    return (std::filesystem::path(folder) / filename).string();
}

// Empty data means "no file": the file is deleted and the call succeeds, which lets callers clear
// a cached copy by saving an empty string. Failures are logged and returned as false, so a caller
// that depends on the file must check the result.
bool KVTCloudSaveClientBase::SaveDataFileWithFilename(const std::string& filename,
                                                      const std::string& data) {
    try {
        const std::string path = PathOf(filename);
        if (data.empty()) {
            std::error_code ec;
            // The error code overload does not throw, and removing a file that is already absent
            // is no error.
            std::filesystem::remove(path, ec);
            return true;
        }
        if (filename.empty()) return false;
        const Platform::KVTFileResult result = Platform::WriteFileAtomically(path, data);
        // Thrown only to reach the handler below, so that a write error and a filesystem exception
        // are logged in the same way.
        if (!result.ok()) throw std::runtime_error(result.Describe());
        return std::filesystem::exists(path);
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormatAsException(
            "Failed to save data file for {0} at filename: {1}\n{2}", GetClientAnalyticsName(),
            filename, e.what());
        return false;
    }
}

// Returns nullopt both for a missing file and for a failed read; only the failed read is logged,
// since a missing file is the normal state when nothing is cached.
std::optional<std::string> KVTCloudSaveClientBase::LoadDataFileWithFilename(
    const std::string& filename) {
    try {
        const std::string path = PathOf(filename);
        if (filename.empty() || !std::filesystem::exists(path)) return std::nullopt;
        std::string text;
        const Platform::KVTFileResult result = Platform::ReadWholeFile(path, text);
        if (!result.ok()) throw std::runtime_error(result.Describe());
        return text;
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormatAsException(
            "Failed to load data file for {0} at filename: {1}\n{2}", GetClientAnalyticsName(),
            filename, e.what());
        return std::nullopt;
    }
}

// Replaces both cached texts in memory. A missing or unreadable file becomes an empty string,
// which the rest of the class takes as "no confirmed copy" or "nothing pending".
void KVTCloudSaveClientBase::LoadFilesFromDisk() {
    lastConfirmedRemoteOnCloud =
        LoadDataFileWithFilename(GetLastConfirmedRemoteOnCloudFilename()).value_or("");
    submittedDataSentToCloud =
        LoadDataFileWithFilename(GetSubmittedDataSentToCloudFilename()).value_or("");
}

// An empty member deletes its file here, so the disk mirrors memory after a merge has cleared the
// submitted text. Preferences are saved with DontSave, the rule under which this class starts no
// cloud write, because this method itself runs inside the cloud flow.
void KVTCloudSaveClientBase::SaveAllFilesAndDataToDisk() {
    SaveDataFileWithFilename(GetSubmittedDataSentToCloudFilename(), submittedDataSentToCloud);
    SaveDataFileWithFilename(GetLastConfirmedRemoteOnCloudFilename(), lastConfirmedRemoteOnCloud);
    if (auto* game = KVTGameManagerBase::instance())
        game->SavePreferences(true, false, CloudSaveType::DontSave);
}

// Tries the full text rather than a short probe, so a disk with room for a small file but not for
// this one is detected. The test file is removed whether or not the write succeeded, so a partial
// one does not linger.
bool KVTCloudSaveClientBase::DiskTakes(const std::string& data) {
    const std::string filename = GetTestDiskAvailabilityFilename();
    const bool written = SaveDataFileWithFilename(filename, data);
    std::error_code ec;
    std::filesystem::remove(PathOf(filename), ec);
    return written;
}

void KVTCloudSaveClientBase::DeleteSubmittedDataAndFiles() {
    submittedDataSentToCloud.clear();
    SaveDataFileWithFilename(GetSubmittedDataSentToCloudFilename(), {});
}

// Forgets everything known about the cloud, in memory and on disk. With the hash empty, the next
// copy read cannot match an earlier one, and the times return to MinValue as in a newly
// constructed client.
void KVTCloudSaveClientBase::DeleteAllCachedAndSubmittedDataOnDisk() {
    lastConfirmedRemoteOnCloud.clear();
    SaveDataFileWithFilename(GetLastConfirmedRemoteOnCloudFilename(), {});
    lastCloudDataMergedHash.clear();
    DeleteSubmittedDataAndFiles();
    lastTimeDataReadSuccessfully = System::DateTime::MinValue();
    lastTimeDataLoadedThatIsNewToDevice = System::DateTime::MinValue();
    lastTimeDataSavedToCloudFromThisDevice = System::DateTime::MinValue();
}

void KVTCloudSaveClientBase::ApplyGivenResetOnCachedFiles(
    const std::function<void(KVTPlayerPrefs&)>& onReset) {
    auto store = BuildPlayerPrefsFromData(lastConfirmedRemoteOnCloud, false);
    // With no confirmed copy, or one that does not parse, there is nothing to reset, and the
    // cached text and its file stay as they are.
    if (!store) return;
    if (onReset) onReset(*store);
    // Assigned directly instead of through SetLastConfirmedCloudData, so lastCloudDataMergedHash
    // keeps its value and does not become the hash of this locally edited text.
    lastConfirmedRemoteOnCloud = BuildDataStringFromPlayerPrefs(store.get());
    SaveDataFileWithFilename(GetLastConfirmedRemoteOnCloudFilename(), lastConfirmedRemoteOnCloud);
}

// Keeps the text and its hash in step. An empty text gets an empty hash rather than the MD5 of an
// empty string, because an empty hash is what marks "nothing merged yet".
void KVTCloudSaveClientBase::SetLastConfirmedCloudData(std::string data) {
    lastConfirmedRemoteOnCloud = std::move(data);
    lastCloudDataMergedHash = lastConfirmedRemoteOnCloud.empty()
                                  ? std::string()
                                  : KVTUtil::CalcMD5(lastConfirmedRemoteOnCloud);
}

// ---- Stores and encodings --------------------------------------------------

std::unique_ptr<KVTPlayerPrefs> KVTCloudSaveClientBase::BuildPlayerPrefsFromData(
    const std::string& data, bool overrideWithNoCompression) {
    if (data.empty()) return nullptr;
    auto store = std::make_unique<KVTPlayerPrefs>();
    // The override forces the encrypted format even for a backend that normally compresses. It
    // affects reading only: BuildDataStringFromPlayerPrefs looks at usesCompressedData alone.
    const bool read = usesCompressedData() && !overrideWithNoCompression
                          ? store->DecompressAndDeserialize(data)
                          : store->DecryptAndDeserialize(data);
    // Null stands for both empty and unparsable data. OnReadAnswer treats it as an unreadable
    // copy, while HandleLocalMergeOfData falls back to an empty baseline.
    return read ? std::move(store) : nullptr;
}

std::unique_ptr<KVTPlayerPrefs> KVTCloudSaveClientBase::BuildPlayerPrefsFromAppState() {
    auto store = std::make_unique<KVTPlayerPrefs>();
    if (auto* game = KVTGameManagerBase::instance()) game->WriteSaveChain(*store);
    return store;
}

std::string KVTCloudSaveClientBase::BuildDataStringFromAppState() {
    try {
        auto store = BuildPlayerPrefsFromAppState();
        return BuildDataStringFromPlayerPrefs(store.get());
    } catch (const std::exception& e) {
        // A store missing a manager's keys would erase that manager's data on
        // another device: nothing is sent.
        KVTLogger::LogException("CloudSaveBuildFailed", "the save chain failed", &e);
        // The empty string travels through CreateSubmittedDataToBeSentToCloud and makes
        // SaveCurrentDataToCloud refuse the write.
        return {};
    }
}

std::string KVTCloudSaveClientBase::BuildDataStringFromPlayerPrefs(const KVTPlayerPrefs* store) {
    if (store == nullptr) return {};
    return usesCompressedData() ? store->SerializeAndCompress() : store->SerializeAndEncrypt();
}

// ---- Announcements ---------------------------------------------------------

void KVTCloudSaveClientBase::MarkWillReadDataFromCloud() {
    indicator.WillReadDataFromCloud();
}

void KVTCloudSaveClientBase::MarkDidAttemptToReadFromCloud(bool error, CloudLoadResult errorCode,
                                                           const std::string& errorInfo) {
    // "No error" is wider than "data arrived": OnReadAnswer also passes false for a missing
    // container and for a stale copy. Both therefore satisfy the rule that a read must succeed in
    // this session before a write.
    if (!error) {
        lastTimeDataReadSuccessfully = KVTDateTime::Now();
        anyCloudReadWasSuccessfulThisSession = true;
    }
    indicator.DidAttemptToReadFromCloud(error, errorCode, errorInfo);
}

void KVTCloudSaveClientBase::MarkWillWriteDataToCloud() {
    indicator.WillWriteDataToCloud();
}

void KVTCloudSaveClientBase::MarkDidAttemptToWriteToCloud(bool error,
                                                          const std::string& errorInfo) {
    indicator.DidAttemptToWriteToCloud(error, errorInfo);
}

// ---- Reading ---------------------------------------------------------------

void KVTCloudSaveClientBase::LoadLatestCloud(LoadCompletion onCallback) {
    // The files are written before the caller's callback runs, so the callback finds the merged
    // state already handed to the disk. After a failed read nothing is written here.
    LoadLastSaveFileFromCloud([this, onCallback = std::move(onCallback)](
                                  bool ok, CloudLoadResult result, std::string text) {
        if (ok) SaveAllFilesAndDataToDisk();
        if (onCallback) onCallback(ok, result, std::move(text));
    });
}

void KVTCloudSaveClientBase::LoadLastSaveFileFromCloud(LoadCompletion onComplete) {
    MarkWillReadDataFromCloud();
    // A second read is turned away, not queued. The attempt is still announced as begun and
    // failed, so the indicator receives a matching end for each start, and the completion is told
    // at once.
    if (isThereAnInCompleteCloudCallbackThisSession) {
        const std::string text(kBusyReadText);
        MarkDidAttemptToReadFromCloud(true, CloudLoadResult::UnknownError, text);
        if (onComplete) onComplete(false, CloudLoadResult::UnknownError, text);
        return;
    }
    // The lock and the start time are set before the backend is called. If the backend answered
    // within the call, setting the lock afterwards would leave it held with no answer to release
    // it.
    isThereAnInCompleteCloudCallbackThisSession = true;
    startRequestTime = std::chrono::steady_clock::now();
    ReadDataFromCloudServer(alive_.Guard(
        [this, onComplete = std::move(onComplete)](
            bool error, std::string data, CloudLoadResult errorCode, std::string errorInfo) {
            OnReadAnswer(error, data, errorCode, std::move(errorInfo), onComplete);
        }));
}

void KVTCloudSaveClientBase::OnReadAnswer(bool error, const std::string& data,
                                          CloudLoadResult errorCode, std::string errorInfo,
                                          const LoadCompletion& onComplete) {
    // Released first, because the completion called below may start a write, which
    // SaveCurrentDataToCloud refuses while the lock is held.
    isThereAnInCompleteCloudCallbackThisSession = false;
    // Cleared on each answer, so the flag describes this read alone and an earlier unreadable copy
    // cannot excuse a later failed read.
    lastReadKeptUnreadableCopyAside_ = false;
    if (errorInfo.empty()) errorInfo = CloudLoadResultName(errorCode);
    bool result = false;
    // No container means no remote copy, so cached texts and the hash describe something that is
    // gone. The outcome counts as a successful read whatever the error argument says, which lets a
    // first write create the cloud copy.
    if (errorCode == CloudLoadResult::ContainerDoesNotExist) {
        DeleteAllCachedAndSubmittedDataOnDisk();
        MarkDidAttemptToReadFromCloud(false, errorCode, errorInfo);
        result = true;
    } else if (errorCode == CloudLoadResult::DataLoadedAndIsStale) {
        // Only the pending write is dropped for a stale copy; the last confirmed text and its hash
        // remain, and no merge takes place.
        DeleteSubmittedDataAndFiles();
        MarkDidAttemptToReadFromCloud(false, errorCode, errorInfo);
        result = true;
    } else {
        if (!error) {
            // A copy that arrived but cannot be taken is a failed read with a
            // failure code of its own, never reported as loaded.
            if (auto store = BuildPlayerPrefsFromData(data, false)) {
                // Checked before merging, so a copy the disk cannot hold leaves the game state,
                // the cached texts and the hash untouched.
                if (DiskTakes(data)) {
                    HandleNewCloudData(data, *store, false);
                    MarkDidAttemptToReadFromCloud(false, errorCode, errorInfo);
                    if (onComplete) onComplete(true, errorCode, std::string());
                    return;
                }
                errorCode = CloudLoadResult::StorageError;
                errorInfo = "can't write to disk";
            } else {
                errorCode = CloudLoadResult::DataNotFoundOrInvalid;
                errorInfo = "parse-error";
                // The error code stays a failure even when the copy is kept;
                // LoadLatestAndSaveToCloud learns of the kept copy through
                // lastReadKeptUnreadableCopyAside_.
                KeepUnreadableCloudCopyAside(data);
            }
        }
        MarkDidAttemptToReadFromCloud(true, errorCode, errorInfo);
    }
    if (onComplete) onComplete(result, errorCode, errorInfo);
}

void KVTCloudSaveClientBase::KeepUnreadableCloudCopyAside(const std::string& data) {
    if (data.empty()) return;
    // One file per copy: the same copy read again is not written twice.
    const std::string prefix = GetClientAnalyticsName() + "_UnreadableCloudCopy_";
    // The content hash in the name gives identical copies the same file and different copies
    // different files.
    const std::string filename = prefix + KVTUtil::CalcMD5(data) + ".txt";
    std::error_code ec;
    // If the copy could not be stored, the method stops before setting either flag below.
    // LoadLatestAndSaveToCloud then ends without writing, and the copy in the cloud is not
    // replaced.
    if (!std::filesystem::exists(PathOf(filename), ec) && !SaveDataFileWithFilename(filename, data))
        return;
    RemoveOlderUnreadableCloudCopies(prefix);
    KVTLogger::LogWarningFormat(
        "The cloud copy of {0} cannot be read here; it is kept as {1} and the next write to the "
        "cloud replaces it.",
        GetClientAnalyticsName(), filename);
    lastReadKeptUnreadableCopyAside_ = true;
    // The copy is known, if not readable: it no longer holds back writing.
    anyCloudReadWasSuccessfulThisSession = true;
    HandleUnreadableCloudCopyKeptAside();
}

// Every other device's copy that could not be read would otherwise stay on
// the disk for good.
void KVTCloudSaveClientBase::RemoveOlderUnreadableCloudCopies(const std::string& prefix) const {
    // The prefix is passed through PathOf only to find the folder. If that folder cannot be
    // opened, the iterator starts at its end and nothing is removed.
    const std::filesystem::path folder = std::filesystem::path(PathOf(prefix)).parent_path();
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, so this is a "starts with" test that
        // skips the other files in the folder.
        if (name.rfind(prefix, 0) != 0) continue;
        std::error_code timeError;
        // If the time cannot be read, the library returns the smallest file time, so that copy
        // sorts as the oldest and is among the first to go.
        copies.emplace_back(entry.last_write_time(timeError), entry.path());
    }
    if (copies.size() <= MAX_UNREADABLE_CLOUD_COPIES_KEPT) return;
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // The list is sorted newest first, so the entries past the limit are the oldest. With five
    // copies and a limit of three, indices 3 and 4 are removed.
    for (std::size_t i = MAX_UNREADABLE_CLOUD_COPIES_KEPT; i < copies.size(); ++i) {
        std::error_code removeError;
        std::filesystem::remove(copies[i].second, removeError);
    }
}

void KVTCloudSaveClientBase::HandleNewCloudData(const std::string& newCloudDataString,
                                                KVTPlayerPrefs& newDataFromCloud,
                                                bool overrideWithNoCompression) {
    // The decision must come first: it depends on the submitted text, the last confirmed text and
    // the stored hash, all of which are changed at the end of this method. MergeDecision holds its
    // own copy of the baseline, so it outlives those changes.
    const MergeDecision decision =
        DetermineWhetherNeedsToMergeData(newCloudDataString, newDataFromCloud);
    if (decision.merge)
        HandleLocalMergeOfData(newDataFromCloud, decision.cachedDataString,
                               overrideWithNoCompression);
    if (decision.encounteredNewData) lastTimeDataLoadedThatIsNewToDevice = KVTDateTime::Now();
    if (decision.hasDelayedSuccessfulSave)
        lastTimeDataSavedToCloudFromThisDevice = KVTDateTime::Now();
    // Done only after the merge. If the merge throws, the copy is not recorded as confirmed and
    // the pending write is not deleted.
    SetLastConfirmedCloudData(newCloudDataString);
    DeleteSubmittedDataAndFiles();
}

// Gives the game the new cloud store together with the store both sides last had in common. When
// that baseline is empty or does not parse, an empty store takes its place, and
// isPrevCloudDataBeingMergedEmpty tells the game so for the length of the merge.
void KVTCloudSaveClientBase::HandleLocalMergeOfData(KVTPlayerPrefs& newDataFromCloud,
                                                    const std::string& cachedDataString,
                                                    bool overrideWithNoCompression) {
    KVTGameManagerBase* game = KVTGameManagerBase::instance();
    if (game) game->isPrevCloudDataBeingMergedEmpty = false;
    std::unique_ptr<KVTPlayerPrefs> prev =
        BuildPlayerPrefsFromData(cachedDataString, overrideWithNoCompression);
    if (!prev) {
        prev = std::make_unique<KVTPlayerPrefs>();
        if (game) game->isPrevCloudDataBeingMergedEmpty = true;
    }
    isPerformingMerge_ = true;
    if (game) {
        try {
            game->MergeNewDataFromCloud(newDataFromCloud, *prev);
        } catch (...) {
            // Reset before rethrowing, as otherwise isPerformingMerge() would go on reporting a
            // merge that has ended.
            isPerformingMerge_ = false;
            throw;
        }
    }
    isPerformingMerge_ = false;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        // Counted from the start of the read request, so the time spent waiting for the cloud is
        // included. A request started at 100.0 s whose merge ends at 101.5 s is reported as 1500
        // ms.
        const float ms = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() -
                                                                  startRequestTime)
                             .count();
        analytics->LogEventWithTypedParameters(Platform::AnalyticsServices::TreasureData,
                                               "CloudDataMergeSucceeded",
                                               {{"parameter_cloud_merge_duration_msec", ms}});
    }
    if (game) {
        game->isPrevCloudDataBeingMergedEmpty = false;
        game->cloudCallbackAfterStartOrResume = false;
    }
}

// ---- Writing ---------------------------------------------------------------

void KVTCloudSaveClientBase::LoadLatestAndSaveToCloud(CloudSaveType rules) {
    if (rules == CloudSaveType::DontSave) return;
    // Skips the read and the merge; the later checks still apply, including the one that demands
    // an earlier successful read when the backend requires it.
    if (rules == CloudSaveType::SaveWithoutLoading) {
        SaveCurrentDataToCloud(rules);
        return;
    }
    LoadLastSaveFileFromCloud([this, rules](bool ok, CloudLoadResult, std::string) {
        // A cloud copy that cannot be read, once kept aside, is replaced.
        if (!ok && !lastReadKeptUnreadableCopyAside_) return;
        // A started write has already saved the files. When the write is refused, they are saved
        // here, so that the result of the merge still reaches the disk.
        if (!SaveCurrentDataToCloud(rules)) SaveAllFilesAndDataToDisk();
    });
}

bool KVTCloudSaveClientBase::IsSaveCloudDataRestricted(CloudSaveType rules) const {
    // Only SaveWithoutLoading can be held back by an ad; the other rules pass this check even
    // while one is showing. Without an ad manager nothing is restricted.
    if (rules != CloudSaveType::SaveWithoutLoading || !restrictCloudSaveDuringAds()) return false;
    const KVTIAdManager* ads = KVTIAdManager::instance();
    return ads != nullptr && ads->isShowingAd();
}

// Goes through the refusals first and changes the submitted text only once all have passed. Each
// refusal announces a failed attempt to match the start announced above it, and returns false.
bool KVTCloudSaveClientBase::SaveCurrentDataToCloud(CloudSaveType rules) {
    MarkWillWriteDataToCloud();
    const auto refuse = [this](std::string_view text) {
        MarkDidAttemptToWriteToCloud(true, std::string(text));
        return false;
    };
    if (rules == CloudSaveType::DontSave)
        return refuse("[KVTAuth] Unable to write save file to cloud as rules say don't save");
    if (IsSaveCloudDataRestricted(rules))
        return refuse("[KVTAuth] Not saving data because we are restricted by game implementation");
    if (rules == CloudSaveType::SaveWithRules && !ShouldSaveCloudDataWithRules())
        return refuse("[KVTAuth] Not saving data because rules wouldn't allow it");
    if (isThereAnInCompleteCloudCallbackThisSession)
        return refuse("[KVTAuth] Unable to write save file to cloud as locked by active request");
    if (requiresSuccessfulReadDuringSessionBeforeWriting() && !anyCloudReadWasSuccessfulThisSession)
        return refuse(
            "[KVTAuth] Unable to write save file to cloud as no read has been successful");
    // Built after the cheaper checks, because a backend may change its own records while creating
    // the data, such as recording a new transaction id.
    std::string data = CreateSubmittedDataToBeSentToCloud();
    if (data.empty()) return refuse("[KVTAuth] Unable to send data for this write");
    if (!DiskTakes(data)) return refuse("[KVTAuth] Unable to write to disk, delaying writing");
    submittedDataSentToCloud = std::move(data);
    // The submitted text goes to disk before the request starts. If the app ends before the answer
    // arrives, LoadFilesFromDisk can restore the pending write and a later read can settle it.
    SaveAllFilesAndDataToDisk();
    isThereAnInCompleteCloudCallbackThisSession = true;
    WriteDataToCloudServer(submittedDataSentToCloud,
                           alive_.Guard([this](bool error, std::string errorInfo) {
                               OnWriteAnswer(error, std::move(errorInfo));
                           }));
    return true;
}

void KVTCloudSaveClientBase::OnWriteAnswer(bool error, std::string errorInfo) {
    isThereAnInCompleteCloudCallbackThisSession = false;
    // The pending text may have been cleared while the request was running, for example by
    // DeleteAllCachedAndSubmittedDataOnDisk. Even a successful answer is then treated as an error,
    // since there is no text left to record as confirmed.
    if (!HasSubmittedData()) {
        error = true;
        errorInfo = "Lost Submitted Data";
    }
    if (error) {
        // The submitted copy stays until a later read settles it.
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
            const Platform::AnalyticsParameters parameters{
                {std::string(kFailureReasonKey), errorInfo}};
            analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "CloudSyncFailed",
                                &parameters);
        }
    } else {
        HandleDidSuccessfullyWriteToServer();
    }
    MarkDidAttemptToWriteToCloud(error, errorInfo);
}

// Turns the submitted text into the last confirmed one. It has to be copied before
// DeleteSubmittedDataAndFiles clears it, and the confirmed file is written before the submitted
// file is deleted, so an interruption in between leaves the text on disk.
void KVTCloudSaveClientBase::HandleDidSuccessfullyWriteToServer() {
    lastTimeDataSavedToCloudFromThisDevice = KVTDateTime::Now();
    SetLastConfirmedCloudData(submittedDataSentToCloud);
    SaveDataFileWithFilename(GetLastConfirmedRemoteOnCloudFilename(), lastConfirmedRemoteOnCloud);
    DeleteSubmittedDataAndFiles();
}

}  // namespace KVT::Common
