#pragma once
// The cloud-save backend of the maker's game server. The server keeps the
// player's whole store as one chunk with a version every accepted write
// raises, and the version each device wrote last; from those versions and
// MD5 hashes the client decides whether a copy is new to this device and what
// it is merged against. Requests carry the authentication manager's identity.
// It follows account switches, keeps routine saves to one a day when nothing
// new arrived, and offers two invitations to sign in.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTAliveToken.h"
#include "foundations/storage/KVTPlayerPrefs.h"
#include "game/base/services/KVTICloudSaveClient.h"
#include "services/cloud/KVTCloudSaveClientBase.h"
#include "services/cloud/KVTCloudServerHostedDeviceHistory.h"

namespace KVT::Common {

class KVTRESTResponse;

// What the client needs of the game around it: the fresh-install flag, the
// win count, and the screens it opens (set by the scene that keeps it).
struct KVTCloudSaveGameHooks {
    std::function<bool()> isFreshInstall;
    std::function<std::int32_t()> nonEventGamesEverWon;
    // Image path, body text key, entry point.
    std::function<void(const std::string&, const std::string&, const std::string&)>
        showCloudSaveReminderPopup;
    // Entry point.
    std::function<void(const std::string&)> showCloudSavePopup;
    // Shows the loading notice with its action and dismisses it after five
    // seconds; false when there is no notice to show.
    std::function<bool(std::function<void()>)> showLoadingNotice;
};

class KVTCloudSaveClientQVCloud : public KVTCloudSaveClientBase, public KVTICloudSaveClient {
public:
    static constexpr std::int32_t GAMES_WON_FOR_AFTER_GAME_POPUP = 10;
    static constexpr const char* LATEST_CHUNK_VERSION_KEY = "QVCloudSaveLatestChunkVersion";
    static constexpr const char* LAST_TIME_SUCCESS_READ_KEY =
        "QVCloudSaveLastTimeDataReadSuccessfully";
    static constexpr const char* LAST_TIME_NEW_DATA_LOADED_KEY = "QVCloudSaveLastTimeNewDataLoaded";
    static constexpr const char* LAST_TIME_DATA_SAVED_KEY = "QVCloudSaveLastTimeDataSaved";
    static constexpr const char* LAST_SAVED_DATA_HASH_KEY = "QVCloudSaveLastSavedDataHash";
    static constexpr const char* SHOULD_SHOW_CLOUD_SAVE_NEW_FEATURE_POPUP_KEY =
        "QVCloudSaveShouldShowNewFeaturePopup";
    static constexpr const char* SHOULD_SHOW_CLOUD_SAVE_AFTER_GAME_POPUP_KEY =
        "QVCloudSaveShouldShowAfterGamePopup";
    static constexpr const char* CLOUD_SAVE_AFTER_GAME_POPUP_GAMES_WON_KEY =
        "QVCloudSaveAfterGamePopupGamesWon";
    static constexpr const char* CLOUD_SAVE_HAS_EVER_DISPLAYED_NEW_USER_LOADING_SCREEN =
        "QVCloudSaveHasEverDisplayedNewUserLoadingScreen";
    static constexpr const char* MIGRATED_LAST_SENT_DATA_HASHES_DELIMITER = ",";
    static constexpr const char* MIGRATED_LAST_SENT_DATA_HASHES_KEY =
        "QVCloudSaveLastSentDataHashes";
    static constexpr const char* LAST_SAVED_DATA_FILENAME = "lastCloudSavedData.txt";
    static constexpr int REQUEST_TIME_OUT_SECONDS = 60;

    // The cloud state set aside while the player decides on an account switch.
    struct PendingAccountSwitchCloudInfo {
        std::int32_t latestChunkVersion = 0;
        std::string lastCloudDataMergedHash;
        std::vector<std::string> lastSentDataHashes;
        std::unique_ptr<KVTPlayerPrefs> lastConfirmedRemoteOnCloud;
        std::int64_t submittedChunkVersion = -1;
        std::unique_ptr<KVTPlayerPrefs> submittedDataSentToCloud;
    };

    KVTCloudSaveClientQVCloud();
    ~KVTCloudSaveClientQVCloud() override;

    // The cloud-save manager's client of this class (needs the manager).
    static KVTCloudSaveClientQVCloud* instance();
    static bool IsFeatureAvailable() { return instance() != nullptr; }

    // Every new deal reloads without a callback.
    using KVTCloudSaveClientBase::LoadLatestCloud;
    void LoadLatestCloud() override { KVTCloudSaveClientBase::LoadLatestCloud({}); }

    bool usesFrameDelayOnAppResume() const override { return true; }
    bool usesCompressedData() const override { return true; }
    bool doesAPISupportEditor() const override { return true; }
    bool CheckIfShouldBeDestroyed() const override { return true; }

    std::string GetLastConfirmedRemoteOnCloudFilename() const override {
        return LAST_SAVED_DATA_FILENAME;
    }
    std::string GetSubmittedDataSentToCloudFilename() const override {
        return "QVCloud_SubmittedData.txt";
    }
    std::string GetTestDiskAvailabilityFilename() const override {
        return "QVCloud_TempWriteFile.txt";
    }
    std::string GetCloudLastDataMergedHashKey() const override { return LAST_SAVED_DATA_HASH_KEY; }
    std::string GetClientAnalyticsName() const override { return "QV_Cloud"; }

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    void DoFirstUpdate() override;
    bool HasSubmittedData() const override;
    std::string CreateSubmittedDataToBeSentToCloud() override;
    void LoadLastSaveFileFromCloud(LoadCompletion onComplete) override;
    bool SaveCurrentDataToCloud(CloudSaveType rules) override;
    void ReadDataFromCloudServer(OnReadDataCallback onRead) override;
    void WriteDataToCloudServer(const std::string& data, OnWriteDataCallback onWrite) override;
    MergeDecision DetermineWhetherNeedsToMergeData(const std::string& newCloudDataString,
                                                   KVTPlayerPrefs& newDataFromCloud) override;
    void SetLastConfirmedCloudData(std::string data) override;
    // A day between routine saves unless new data arrived within the day.
    bool ShouldSaveCloudDataWithRules() const override;
    void DeleteAllCachedAndSubmittedDataOnDisk() override;
    void DeleteSubmittedDataAndFiles() override;
    void MarkWillReadDataFromCloud() override;
    void MarkDidAttemptToReadFromCloud(bool error, CloudLoadResult errorCode,
                                       const std::string& errorInfo) override;
    void MarkDidAttemptToWriteToCloud(bool error, const std::string& errorInfo) override;

    // Account switches, as the authentication manager reports them.
    void OnGamePlayerIDChanged(bool isBeginningAnAccountSwitch);
    void OnAccountSwitchAccepted() { pendingAccountSwitchCloudInfo.reset(); }
    void OnAccountSwitchCancelled();
    void ClearPendingAccountSwitchCloudInfo() { pendingAccountSwitchCloudInfo.reset(); }

    virtual bool ShouldShowNewFeaturePopup() const { return shouldShowNewFeaturePopup; }
    virtual bool ShouldShowAfterGamePopup() const { return shouldShowAfterGamePopup; }
    bool AttemptToShowCloudSaveNewFeaturePopup();
    bool AttemptToShowCloudSaveAfterGamePopup() override;
    // The loading notice, once per install.
    void DisplayLoadingPopupWithAction(std::function<void()> onWillTakeUserToNewExperienceAction);

    // The endpoints of the load and save requests (configuration settings).
    std::string cloudLoadURL;
    std::string cloudSaveURL;
    KVTCloudSaveGameHooks hooks;

    bool hasEverDisplayedNewUserLoadingScreen = false;
    bool shouldShowNewFeaturePopup = true;
    bool shouldShowAfterGamePopup = true;
    std::int32_t numGamesWonForAfterGamePopup = -1;
    std::int32_t latestChunkVersion = 0;
    KVTCloudServerHostedDeviceHistory deviceHistory;
    std::int32_t localParsedChunkVersionFromInProgressRequest = 0;
    std::vector<std::string> migratedLastSentDataHashes;
    std::unique_ptr<PendingAccountSwitchCloudInfo> pendingAccountSwitchCloudInfo;

protected:
    // The server's answers to a load and to a save (reached by subclasses
    // that feed them directly, as the fuzz targets do).
    void OnLoadAnswer(const KVTRESTResponse& response, const OnReadDataCallback& onRead);
    void OnSaveAnswer(const KVTRESTResponse& response, const OnWriteDataCallback& onWrite);
    void HandleUnreadableCloudCopyKeptAside() override;

private:
    void ClearMigratedHashes();
    std::string IdentityJson(bool withDevice, const std::string* chunkData) const;
    void Send(const std::string& url, std::string body,
              std::function<void(const KVTRESTResponse&)> onAnswer);

    // The read being settled found the server below this device's version.
    bool adoptServerVersionOnConfirm_ = false;
    KVTAliveToken alive_;
};

}  // namespace KVT::Common
