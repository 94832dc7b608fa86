/*
 * Settles a local value against a cloud one without keeping any state, and hands out callback maps
 * shared by the whole process.
 */
#include "services/cloud/KVTCloudKitUtil.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"

namespace KVT::Common {

std::int32_t KVTCloudKitUtil::GetBestValue(std::int32_t a, std::int32_t b, bool highestIsBest) {
    return highestIsBest ? std::max(a, b) : std::min(a, b);
}

std::uint32_t KVTCloudKitUtil::GetBestValue(std::uint32_t a, std::uint32_t b, bool highestIsBest) {
    return highestIsBest ? std::max(a, b) : std::min(a, b);
}

bool KVTCloudKitUtil::GetChangedBoolValue(bool thisBool, std::string_view key,
                                          const KVTIStorageReader& newDataFromCloud,
                                          const KVTIStorageReader* prevDataFromCloud,
                                          bool defaultValue) {
    const bool cloud = newDataFromCloud.GetBool(key, defaultValue);
    if (prevDataFromCloud != nullptr) {
        const bool prev = prevDataFromCloud->GetBool(key, defaultValue);
        // A key absent from a copy reads as the default. If both sides changed since the previous
        // copy they agree, as a flag has two values, so this order loses no local change.
        if (prev != cloud) return cloud;
        if (thisBool != prev) return thisBool;
    }
    // With a default of false and no previous copy, true on either side wins; with a default of
    // true, false on either side wins.
    if (cloud == defaultValue && thisBool != defaultValue) return thisBool;
    return cloud;
}

// The map is built on the first call and returned by reference, so callers change the one shared
// map.
std::map<int, KVTCloudKitUtil::RecordSaved>& KVTCloudKitUtil::OnRecordSaved() {
    static std::map<int, RecordSaved> callbacks;
    return callbacks;
}

std::map<int, KVTCloudKitUtil::RecordLoaded>& KVTCloudKitUtil::OnRecordLoaded() {
    static std::map<int, RecordLoaded> callbacks;
    return callbacks;
}

std::map<int, KVTCloudKitUtil::RecordDeleted>& KVTCloudKitUtil::OnRecordDeleted() {
    static std::map<int, RecordDeleted> callbacks;
    return callbacks;
}

}  // namespace KVT::Common
