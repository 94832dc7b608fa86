#pragma once
// The record-store container of the free edition, from which a player moving
// to the subscription edition takes data along: it never reads (no access to
// the other edition's container), writes the managers' export without
// waiting for a read, and always merges what it is given by taking the larger
// values.
#include <string>

#include "services/cloud/KVTCloudSaveClientAppleCloudKit.h"

namespace KVT::Common {

class KVTCloudSaveClientAppleFreeContainer : public KVTCloudSaveClientAppleCloudKit {
public:
    static constexpr const char* NEEDS_TO_CONFIRM_MERGE_DATA_FROM_FREE_TO_GALLION_KEY =
        "needsToConfirmMergeDataFromFreeToGallion";
    enum class CloudContainerUsageRule : std::int32_t { None = 0, Reading = 1, Writing = 2 };

    // The manager's client of this class; none without a manager or client.
    static KVTCloudSaveClientAppleFreeContainer* instance();
    static bool IsFeatureAvailable() { return instance() != nullptr; }

    bool usesCompressedData() const override { return true; }
    bool requiresSuccessfulReadDuringSessionBeforeWriting() const override { return false; }
    bool usesTrustedCloudWrites() const override { return false; }

    std::string GetLastConfirmedRemoteOnCloudFilename() const override {
        return "cachedFreeCloudData.txt";
    }
    std::string GetSubmittedDataSentToCloudFilename() const override {
        return "minimizedCloudData.txt";
    }
    std::string GetTestDiskAvailabilityFilename() const override {
        return "AppleCloudFree_TempWriteFile.txt";
    }
    std::string GetCloudLastDataMergedHashKey() const override {
        return "lastFreeCloudDataMergedHash";
    }
    std::string GetClientAnalyticsName() const override { return "Apple_Free_Cloud"; }

    bool HasUserAcceptedTransferringDataFromFreeContainer() const { return true; }
    CloudContainerUsageRule GetCurrentCloudContainerUsageRule() const {
        return CloudContainerUsageRule::Writing;
    }

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadLatestAndSaveToCloud(CloudSaveType rules) override;
    void LoadLastSaveFileFromCloud(LoadCompletion onComplete) override;
    bool SaveCurrentDataToCloud(CloudSaveType rules) override;
    MergeDecision DetermineWhetherNeedsToMergeData(const std::string& newCloudDataString,
                                                   KVTPlayerPrefs& newDataFromCloud) override;
    // A new store filled by the managers' export for the other edition; the
    // live save store is not touched.
    std::string CreateSubmittedDataToBeSentToCloud() override;
    void ApplyGivenResetOnCachedFiles(const std::function<void(KVTPlayerPrefs&)>&) override {}

    bool needsToConfirmMergeDataFromFreeToGallion = true;
};

}  // namespace KVT::Common
