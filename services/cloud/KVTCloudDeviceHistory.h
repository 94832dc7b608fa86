#pragma once
// This device's id and the last transaction id each device wrote, kept inside
// the save store itself so that the cloud copy carries the list and a copy
// this device wrote is recognised by its own transaction id.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTCloudDeviceHistory : public KVTISaveable {
public:
    static constexpr const char* STORAGE_KEY_CLOUD_DEVICE_ID = "DeviceId";
    static constexpr const char* STORAGE_KEY_DEVICE_COUNT = "LastTransactionOnDeviceCount";
    // The most devices a stored list may name.
    static constexpr std::int32_t MAX_STORED_DEVICES = 1000;
    static constexpr const char* STORAGE_KEY_DEVICE_LAST_DEVICE_PREFIX = "LastTransactionDeviceID_";
    static constexpr const char* STORAGE_KEY_DEVICE_LAST_TRANSACTION_PREFIX =
        "LastTransactionOnDevice_";

    explicit KVTCloudDeviceHistory(std::string keyPrefix);

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    // Entries with an empty device or transaction id are dropped; a repeated
    // device keeps its later entry.
    std::map<std::string, std::string> CreateDeviceTransactionList(
        const KVTIStorageReader& reader) const;
    std::optional<std::string> GetLastTransactionSentOnThisDevice() const;
    std::optional<std::string> RetrieveLastTransactionFromCloudForThisDevice(
        const KVTIStorageReader& newDataFromCloud) const;
    void SetLastTransactionForThisDevice(std::string transactionId);

    const std::string KEY_PREFIX;
    std::string cloudDeviceId;
    std::map<std::string, std::string> lastTransactionByDevice;
    // Makes the id of a device that has none (tests fix it).
    std::function<std::string()> makeDeviceId;
};

}  // namespace KVT::Common
