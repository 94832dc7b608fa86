#pragma once
// Where a cloud-save client announces its reads and writes, for an on-screen
// indicator. This game shows none, so every announcement does nothing.
#include <cstdint>
#include <string_view>

namespace KVT::Common {

enum class KVTCloudLoadResult : std::int32_t;

class KVTCloudSaveIndicatorLogic {
public:
    void WillReadDataFromCloud() {}
    void DidAttemptToReadFromCloud(bool /*error*/, KVTCloudLoadResult /*errorCode*/,
                                   std::string_view /*errorInfo*/) {}
    void WillWriteDataToCloud() {}
    void DidAttemptToWriteToCloud(bool /*error*/, std::string_view /*errorInfo*/) {}
};

}  // namespace KVT::Common
