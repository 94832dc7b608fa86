#pragma once
// One cloud backend for the whole save store. The base owns everything that
// does not depend on the backend: the cached files of the last confirmed cloud
// copy and of a submitted copy, the read-merge-write flow, the save rules, the
// one-request-at-a-time lock and the announcements to the indicator. A
// backend gives the file names, the merge decision, the submitted data and
// the read and write requests. Main thread only; a backend answers on it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "services/cloud/KVTCloudSaveIndicatorLogic.h"

namespace KVT::Common {

class KVTIStorageReader;
class KVTIStorageWriter;
class KVTPlayerPrefs;

enum class KVTCloudLoadResult : std::int32_t {
    DataLoadedSuccessfully = 0,
    DataNotFoundOrInvalid = 1,
    RestRequestFailed = 2,
    DataLoadedAndIsStale = 3,
    NotLoggedIn = 4,
    ContainerDoesNotExist = 10,
    StorageError = 11,
    UnknownError = 12,
    DebugError = 100,
};
// The result's name ("DataLoadedSuccessfully"); a value outside the list as
// its number.
std::string CloudLoadResultName(KVTCloudLoadResult result);

class KVTCloudSaveClientBase {
public:
    // The unreadable cloud copies kept at most, the newest; older ones are
    // removed.
    static constexpr std::size_t MAX_UNREADABLE_CLOUD_COPIES_KEPT = 3;

    using CloudSaveType = KVTGameManagerBase::CloudSaveType;
    using CloudLoadResult = KVTCloudLoadResult;
    using OnReadDataCallback = std::function<void(
        bool error, std::string data, CloudLoadResult errorCode, std::string errorInfo)>;
    using OnWriteDataCallback = std::function<void(bool error, std::string errorInfo)>;
    using LoadCompletion =
        std::function<void(bool loadedSuccessfully, CloudLoadResult result, std::string text)>;

    KVTCloudSaveClientBase();
    virtual ~KVTCloudSaveClientBase();
    KVTCloudSaveClientBase(const KVTCloudSaveClientBase&) = delete;
    KVTCloudSaveClientBase& operator=(const KVTCloudSaveClientBase&) = delete;

    // Backend properties.
    virtual bool usesFrameDelayOnAppResume() const { return false; }
    // Compressed (true) or encrypted (false) store text.
    virtual bool usesCompressedData() const { return false; }
    virtual bool doesAPISupportEditor() const { return false; }
    virtual bool requiresSuccessfulReadDuringSessionBeforeWriting() const { return true; }
    virtual bool restrictCloudSaveDuringAds() const { return false; }

    virtual std::string GetLastConfirmedRemoteOnCloudFilename() const = 0;
    virtual std::string GetSubmittedDataSentToCloudFilename() const = 0;
    virtual std::string GetTestDiskAvailabilityFilename() const = 0;
    virtual std::string GetCloudLastDataMergedHashKey() const = 0;
    virtual std::string GetClientAnalyticsName() const = 0;

    // Whether the manager destroys this client when it is created.
    virtual bool CheckIfShouldBeDestroyed() const { return true; }
    virtual void DoFirstUpdate() {}
    virtual void LoadMyData(KVTIStorageReader& reader);
    virtual void SaveMyData(KVTIStorageWriter& writer);
    virtual bool HasSubmittedData() const { return !submittedDataSentToCloud.empty(); }
    // Hands the parsed last confirmed copy to onReset and keeps the store it
    // leaves, encoded again, as that copy.
    virtual void ApplyGivenResetOnCachedFiles(const std::function<void(KVTPlayerPrefs&)>& onReset);
    virtual void DeleteSubmittedDataAndFiles();
    virtual void DeleteAllCachedAndSubmittedDataOnDisk();
    virtual void LoadLatestAndSaveToCloud(CloudSaveType rules);
    virtual void LoadLastSaveFileFromCloud(LoadCompletion onComplete);
    virtual void SetLastConfirmedCloudData(std::string data);

    // Whether to merge a copy just read, against which baseline, and whether
    // it brought data new to this device or confirmed a delayed write.
    struct MergeDecision {
        bool merge = false;
        std::string cachedDataString;
        bool encounteredNewData = false;
        bool hasDelayedSuccessfulSave = false;
    };
    virtual MergeDecision DetermineWhetherNeedsToMergeData(const std::string& newCloudDataString,
                                                           KVTPlayerPrefs& newDataFromCloud) = 0;

    // Announcements, passed to the indicator (a successful read is noted first).
    virtual void MarkWillReadDataFromCloud();
    virtual void MarkDidAttemptToReadFromCloud(bool error, CloudLoadResult errorCode,
                                               const std::string& errorInfo);
    virtual bool ShouldSaveCloudDataWithRules() const { return true; }
    // Whether a write request was started.
    virtual bool SaveCurrentDataToCloud(CloudSaveType rules);
    virtual void HandleDidSuccessfullyWriteToServer();
    virtual void MarkWillWriteDataToCloud();
    virtual void MarkDidAttemptToWriteToCloud(bool error, const std::string& errorInfo);

    // The encoded store a write sends; empty when there is nothing to send.
    virtual std::string CreateSubmittedDataToBeSentToCloud() = 0;
    virtual void ReadDataFromCloudServer(OnReadDataCallback onRead) = 0;
    virtual void WriteDataToCloudServer(const std::string& data, OnWriteDataCallback onWrite) = 0;

    // Read, merge when needed and write the files; then onCallback (may be empty).
    void LoadLatestCloud(LoadCompletion onCallback = {});
    void LoadFilesFromDisk();
    bool SaveDataFileWithFilename(const std::string& filename, const std::string& data);
    std::optional<std::string> LoadDataFileWithFilename(const std::string& filename);

    std::unique_ptr<KVTPlayerPrefs> BuildPlayerPrefsFromData(const std::string& data,
                                                             bool overrideWithNoCompression);
    std::unique_ptr<KVTPlayerPrefs> BuildPlayerPrefsFromAppState();
    std::string BuildDataStringFromAppState();
    std::string BuildDataStringFromPlayerPrefs(const KVTPlayerPrefs* store);
    void ClearAnyThisSessionCloudLoadWasSuccessful() {
        anyCloudReadWasSuccessfulThisSession = false;
    }
    bool IsSaveCloudDataRestricted(CloudSaveType rules) const;

    bool isPerformingMerge() const { return isPerformingMerge_; }

    bool cloudSaveEnabledInEditor = false;
    System::DateTime lastTimeDataReadSuccessfully;
    System::DateTime lastTimeDataLoadedThatIsNewToDevice;
    System::DateTime lastTimeDataSavedToCloudFromThisDevice;
    std::string lastConfirmedRemoteOnCloud;
    std::string submittedDataSentToCloud;
    std::string lastCloudDataMergedHash;
    KVTCloudSaveIndicatorLogic indicator;
    // The folder of the three files; empty: the app's persistent data folder.
    std::string filesFolder;

protected:
    void SaveAllFilesAndDataToDisk();
    void HandleNewCloudData(const std::string& newCloudDataString, KVTPlayerPrefs& newDataFromCloud,
                            bool overrideWithNoCompression);
    void HandleLocalMergeOfData(KVTPlayerPrefs& newDataFromCloud,
                                const std::string& cachedDataString,
                                bool overrideWithNoCompression);
    // A cloud copy that arrived but does not parse (another device's data in
    // a format this build does not know, or damaged) is written to a file of
    // its own in the files folder with a log line before a write can replace
    // it; once kept, it counts as this session's read and no longer holds
    // writing back.
    void KeepUnreadableCloudCopyAside(const std::string& data);
    // After an unreadable copy was kept aside (the backend takes the copy's
    // place in its own bookkeeping; nothing here).
    virtual void HandleUnreadableCloudCopyKeptAside() {}
    // Writes the text to the disk-test file and deletes it again: whether the
    // disk takes the data.
    bool DiskTakes(const std::string& data);
    std::string PathOf(const std::string& filename) const;

    bool isThereAnInCompleteCloudCallbackThisSession = false;
    bool anyCloudReadWasSuccessfulThisSession = false;
    // Times the merge; a steady clock, so a clock change does not bend it.
    std::chrono::steady_clock::time_point startRequestTime;

private:
    void RemoveOlderUnreadableCloudCopies(const std::string& prefix) const;
    void OnReadAnswer(bool error, const std::string& data, CloudLoadResult errorCode,
                      std::string errorInfo, const LoadCompletion& onComplete);
    void OnWriteAnswer(bool error, std::string errorInfo);

    bool isPerformingMerge_ = false;
    // The last read kept an unreadable cloud copy aside.
    bool lastReadKeptUnreadableCopyAside_ = false;
    // Answers that arrive after the client is gone are dropped.
    KVTAliveToken alive_;
};

}  // namespace KVT::Common
