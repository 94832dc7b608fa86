#pragma once
// The record-store container of the subscription-service edition. The list of
// each device's last transaction travels inside the store it writes, so a
// copy read back is recognised as this device's pending write by its id.
#include <string>

#include "services/cloud/KVTCloudDeviceHistory.h"
#include "services/cloud/KVTCloudSaveClientAppleCloudKit.h"

namespace KVT::Common {

class KVTCloudSaveClientAppleGallionContainer : public KVTCloudSaveClientAppleCloudKit {
public:
    KVTCloudSaveClientAppleGallionContainer();

    std::string GetLastConfirmedRemoteOnCloudFilename() const override {
        return "cachedCloudData.txt";
    }
    std::string GetSubmittedDataSentToCloudFilename() const override {
        return "AppleCloud_SubmittedCloudData.txt";
    }
    std::string GetTestDiskAvailabilityFilename() const override {
        return "AppleCloudGallion_TempWriteFile.txt";
    }
    std::string GetCloudLastDataMergedHashKey() const override { return "lastCloudDataMergedHash"; }
    std::string GetClientAnalyticsName() const override { return "Apple_Gallion_Cloud"; }

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    bool HasSubmittedData() const override;
    MergeDecision DetermineWhetherNeedsToMergeData(const std::string& newCloudDataString,
                                                   KVTPlayerPrefs& newDataFromCloud) override;
    std::string CreateSubmittedDataToBeSentToCloud() override;

    KVTCloudDeviceHistory deviceHistory;
    // Makes a write's transaction id (tests fix it).
    std::function<std::string()> makeTransactionId;
};

}  // namespace KVT::Common
