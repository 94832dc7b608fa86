/*
 * Completes reads and writes with an error before the call returns, so a caller's state must be
 * ready before it calls; an empty callback is skipped.
 */
#include "services/cloud/KVTCloudSaveClientAppleCloudKit.h"

#include "foundations/engine_bound/KVTUtilPlatform.h"

namespace KVT::Common {

void KVTCloudSaveClientAppleCloudKit::ReadDataFromCloudServer(OnReadDataCallback onRead) {
    if (onRead) onRead(true, std::string(), CloudLoadResult::UnknownError, std::string());
}

void KVTCloudSaveClientAppleCloudKit::WriteDataToCloudServer(const std::string& /*data*/,
                                                             OnWriteDataCallback onWrite) {
    if (onWrite) onWrite(true, std::string());
}

// Returns a reference into this client, valid no longer than the client itself.
const std::string& KVTCloudSaveClientAppleCloudKit::containerBundleId() const {
    return KVTUtil::IsEnterpriseBuild() ? _containerEnterpriseBundleId : _containerAdhocBundleId;
}

}  // namespace KVT::Common
