/*
 * Keeps a device id and a submitted chunk version in storage, and beside them a per-device version
 * list that lives only in memory. LoadMyData settles the id, which is then the key for finding
 * this device in the list. A version of -1 means none throughout.
 */
#include "services/cloud/KVTCloudServerHostedDeviceHistory.h"

#include <nlohmann/json.hpp>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "platform/crypto/KVTRandomId.h"

namespace KVT::Common {

KVTCloudServerHostedDeviceHistory::KVTCloudServerHostedDeviceHistory(std::string keyPrefix)
    : KEY_PREFIX(std::move(keyPrefix)), makeDeviceId(&Platform::RandomUuid) {}

void KVTCloudServerHostedDeviceHistory::LoadMyData(KVTIStorageReader& reader) {
    auto id = reader.GetString(KEY_PREFIX + STORAGE_KEY_CLOUD_DEVICE_ID, std::nullopt);
    // An empty stored id counts as missing. A new id reaches storage only with the next
    // SaveMyData.
    cloudDeviceId = id && !id->empty() ? *id : makeDeviceId();
    submittedChunkVersion =
        reader.GetLong(KEY_PREFIX + STORAGE_KEY_DEVICE_SUBMITTED_CHUNKVERSION, -1);
}

void KVTCloudServerHostedDeviceHistory::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(KEY_PREFIX + STORAGE_KEY_CLOUD_DEVICE_ID, cloudDeviceId);
    writer.SetLong(KEY_PREFIX + STORAGE_KEY_DEVICE_SUBMITTED_CHUNKVERSION, submittedChunkVersion);
}

bool KVTCloudServerHostedDeviceHistory::LoadDeviceVersionsList(const nlohmann::json& data) {
    lastChunkVersionByDevice.reset();
    if (!data.is_array()) return false;
    try {
        // Filled apart from the member, so a bad element halfway leaves no partial list behind.
        std::map<std::string, std::int64_t> versions;
        for (const auto& element : data) {
            if (!element.is_object()) return false;
            std::string deviceId;
            std::int64_t version = -1;
            // Unknown keys and values of the wrong type are passed over, leaving defaults that the
            // check below rejects: a "Version" of "3" as text stays -1.
            for (auto it = element.begin(); it != element.end(); ++it) {
                if (it.key() == "DeviceId" && it.value().is_string())
                    deviceId = it.value().get<std::string>();
                else if (it.key() == "Version" && it.value().is_number_integer())
                    version = it.value().get<std::int64_t>();
            }
            if (deviceId.empty() || version < 0) return false;
            // When an id is listed twice, the later element wins.
            versions[deviceId] = version;
        }
        lastChunkVersionByDevice = std::move(versions);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::int64_t
KVTCloudServerHostedDeviceHistory::RetrieveLastSuccessfulChunkVersionOnCloudForThisDevice() const {
    if (!lastChunkVersionByDevice) return -1;
    auto it = lastChunkVersionByDevice->find(cloudDeviceId);
    return it == lastChunkVersionByDevice->end() ? -1 : it->second;
}

}  // namespace KVT::Common
