#pragma once
// The base of the clients of the other mobile platform's private record
// store. That store's bridge does not exist on this platform, so every read
// and write answers with a failure at once, and the manager destroys these
// clients when it is created.
#include <string>

#include "services/cloud/KVTCloudSaveClientBase.h"

namespace KVT::Common {

class KVTCloudSaveClientAppleCloudKit : public KVTCloudSaveClientBase {
public:
    static constexpr const char* CLOUD_NO_DATA_AVAILABLE_ERROR = "CKErrorDomain_11";
    static constexpr const char* CLOUD_NETWORK_ERROR = "CKErrorDomain_4";
    static constexpr const char* CLOUD_RATE_ERROR = "CKErrorDomain_7";
    static constexpr const char* CLOUD_STORAGE_ERROR = "CKErrorDomain_2";
    static constexpr const char* CLOUD_RECORD_ID = "saveFileRecordID";
    static constexpr const char* CLOUD_RECORD_TYPE = "saveFileType";
    static constexpr const char* CLOUD_LATEST_DATA_KEY = "latestData";

    virtual bool usesTrustedCloudWrites() const { return true; }

    void ReadDataFromCloudServer(OnReadDataCallback onRead) override;
    void WriteDataToCloudServer(const std::string& data, OnWriteDataCallback onWrite) override;

    std::string _containerAdhocBundleId;
    std::string _containerEnterpriseBundleId;

protected:
    const std::string& containerBundleId() const;
};

}  // namespace KVT::Common
