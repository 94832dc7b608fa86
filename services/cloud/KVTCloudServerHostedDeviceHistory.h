#pragma once
// This device's id on the server-hosted cloud and the chunk version its
// pending write will get, so that a copy this device wrote itself (also when
// the write's answer was lost) is recognised by the versions the server lists.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Common {

class KVTCloudServerHostedDeviceHistory : public KVTISaveable {
public:
    static constexpr const char* STORAGE_KEY_CLOUD_DEVICE_ID = "DeviceId";
    static constexpr const char* STORAGE_KEY_DEVICE_SUBMITTED_CHUNKVERSION =
        "SubmittedDataChunkVersion";

    explicit KVTCloudServerHostedDeviceHistory(std::string keyPrefix);

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    const std::string& GetUniqueDeviceId() const { return cloudDeviceId; }
    std::int64_t GetSubmittedChunkVersion() const { return submittedChunkVersion; }
    void SetSubmittedChunkVersion(std::int64_t version) { submittedChunkVersion = version; }
    bool HasSubmittedChunkVersion() const { return submittedChunkVersion > 0; }
    void ClearSubmittedData() { submittedChunkVersion = -1; }

    // Reads a load answer's "DeviceVersions": an array of objects with a text
    // "DeviceId" and an integer "Version" of 0 or more. Any bad element
    // rejects the whole list (the earlier answer's list is gone as well).
    bool LoadDeviceVersionsList(const nlohmann::json& data);
    // The version the server lists for this device; -1 when none.
    std::int64_t RetrieveLastSuccessfulChunkVersionOnCloudForThisDevice() const;
    void ClearTemporaryLoadData() { lastChunkVersionByDevice.reset(); }

    const std::string KEY_PREFIX;
    std::string cloudDeviceId;
    std::int64_t submittedChunkVersion = -1;
    std::optional<std::map<std::string, std::int64_t>> lastChunkVersionByDevice;
    // Makes the id of a device that has none (tests fix it).
    std::function<std::string()> makeDeviceId;
};

}  // namespace KVT::Common
