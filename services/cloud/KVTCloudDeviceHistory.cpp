/*
 * Stores a device id and a table of device and transaction pairs as a count followed by numbered
 * keys, all under one prefix. Loading sets the id under which this device's own entry is later
 * written and looked up, so it has to come first. A cloud copy is read through the same parser as
 * the local store, but into a temporary table, so looking into it leaves the device's own state
 * unchanged.
 */
#include "services/cloud/KVTCloudDeviceHistory.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "platform/crypto/KVTRandomId.h"

namespace KVT::Common {

KVTCloudDeviceHistory::KVTCloudDeviceHistory(std::string keyPrefix)
    : KEY_PREFIX(std::move(keyPrefix)), makeDeviceId(&Platform::RandomUuid) {}

void KVTCloudDeviceHistory::LoadMyData(KVTIStorageReader& reader) {
    auto id = reader.GetString(KEY_PREFIX + STORAGE_KEY_CLOUD_DEVICE_ID, std::nullopt);
    // An empty stored id counts as missing. A newly made id lasts once SaveMyData has written it;
    // without that, the next load makes another and entries under the old one are no longer found.
    cloudDeviceId = id && !id->empty() ? *id : makeDeviceId();
    lastTransactionByDevice = CreateDeviceTransactionList(reader);
}

void KVTCloudDeviceHistory::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(KEY_PREFIX + STORAGE_KEY_CLOUD_DEVICE_ID, cloudDeviceId);
    writer.SetInt(KEY_PREFIX + STORAGE_KEY_DEVICE_COUNT,
                  static_cast<std::int32_t>(lastTransactionByDevice.size()));
    int i = 0;
    // The map is sorted by device id, so a device's number can change between saves. The pair
    // belongs together through the shared number alone.
    for (const auto& [device, transaction] : lastTransactionByDevice) {
        const std::string n = std::to_string(i++);
        writer.SetString(KEY_PREFIX + STORAGE_KEY_DEVICE_LAST_DEVICE_PREFIX + n, device);
        writer.SetString(KEY_PREFIX + STORAGE_KEY_DEVICE_LAST_TRANSACTION_PREFIX + n, transaction);
    }
}

std::map<std::string, std::string> KVTCloudDeviceHistory::CreateDeviceTransactionList(
    const KVTIStorageReader& reader) const {
    std::map<std::string, std::string> list;
    // A player's devices number a handful; a larger stored count is damage.
    const std::string countKey = KEY_PREFIX + STORAGE_KEY_DEVICE_COUNT;
    const std::int32_t count =
        StoredClamp(countKey, reader.GetInt(countKey, 0), 0, MAX_STORED_DEVICES);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string device =
            reader.GetString(KEY_PREFIX + STORAGE_KEY_DEVICE_LAST_DEVICE_PREFIX + n, "")
                .value_or("");
        const std::string transaction =
            reader.GetString(KEY_PREFIX + STORAGE_KEY_DEVICE_LAST_TRANSACTION_PREFIX + n, "")
                .value_or("");
        // A damaged pair costs just itself: with a count of 3 and pair 1 empty, pairs 0 and 2 are
        // kept, and the next save numbers them 0 and 1.
        if (!device.empty() && !transaction.empty()) list[device] = transaction;
    }
    return list;
}

std::optional<std::string> KVTCloudDeviceHistory::GetLastTransactionSentOnThisDevice() const {
    auto it = lastTransactionByDevice.find(cloudDeviceId);
    if (it == lastTransactionByDevice.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> KVTCloudDeviceHistory::RetrieveLastTransactionFromCloudForThisDevice(
    const KVTIStorageReader& newDataFromCloud) const {
    const auto list = CreateDeviceTransactionList(newDataFromCloud);
    auto it = list.find(cloudDeviceId);
    if (it == list.end()) return std::nullopt;
    return it->second;
}

void KVTCloudDeviceHistory::SetLastTransactionForThisDevice(std::string transactionId) {
    // Adds or replaces this device's entry in memory; SaveMyData has to follow for it to reach the
    // store.
    lastTransactionByDevice[cloudDeviceId] = std::move(transactionId);
}

}  // namespace KVT::Common
